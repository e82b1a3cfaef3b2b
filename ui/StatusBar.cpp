/*
 * Builds the status bar's nine buttons, one per TButton value, on a borderless tool bar, and keeps
 * their captions, hints and colours current. Menu buttons (syntax, encoding, marks) get their menu
 * through SetMenu. The other buttons are driven by an action given to SetAction, which copies the
 * button's current caption and hint into it, so captions set earlier carry over. From then on,
 * SetCaption writes to that action rather than the button. ShowDocumentState stores the state and
 * recolours every button. ShowLockKeys reflects the keyboard locks on their actions.
 */
#include "ui/StatusBar.h"

#include "config/InterfaceConfig.h"
#include "config/WinColor.h"
#include "syntax/EditorBuffer.h"
#include "ui/KeyboardLocks.h"
#include "ui/StatusBarButton.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolBar>

#include <algorithm>
#include <climits>

namespace {
constexpr int PanelHeight = 22;
constexpr int ButtonHeight = 21;

// Indexed by TButton, so the names must keep the enum's order.
const char* const ButtonNames[TStatusBar::ButtonCount] = {
    "CaretVisibleButton", "EditorModifiedButton", "ExploreButton", "SyntaxButton", "EncodingButton",
    "MarksButton", "WordwrapButton", "CapsLockButton", "NumLockButton",
};
} // namespace

TStatusBar::TStatusBar(QWidget* parent)
    : QWidget(parent)
    , FToolBar(new QToolBar(this))
{
    setObjectName(QStringLiteral("StatusBarPanel"));
    setFixedHeight(PanelHeight);
    FToolBar->setObjectName(QStringLiteral("StatusBarToolBar"));
    FToolBar->setMovable(false);
    FToolBar->setFloatable(false);
    FToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FToolBar->setContentsMargins(0, 0, 0, 0);
    FToolBar->layout()->setSpacing(0);
    FToolBar->setStyleSheet(QStringLiteral("QToolBar { border: 0px; padding: 0px; }"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FToolBar);

    for (int i = 0; i < ButtonCount; ++i) {
        const auto kind = static_cast<TButton>(i);
        auto* button = new TStatusBarButton(FToolBar);
        button->setObjectName(QLatin1String(ButtonNames[i]));
        button->setFixedHeight(ButtonHeight);
        button->setText(InitialCaption(kind));
        button->setToolTip(Hint(kind));
        // Only the three menu buttons open their menu on a plain press.
        if (HasMenu(kind))
            button->setPopupMode(QToolButton::InstantPopup);
        FToolBar->addWidget(button);
        FButtons[i] = button;
    }
    // The caret hint goes with its caption.
    Button(CaretVisibleButton)->setToolTip(CaretCaption(1, 1, 1, 0).Hint);
}

QString TStatusBar::InitialCaption(TButton button)
{
    switch (button) {
    case CaretVisibleButton:
        return CaretCaption(1, 1, 1, 0).Caption;
    case EditorModifiedButton:
        return ModifiedCaption(false);
    case ExploreButton:
        return tr(" Unsaved ");
    case SyntaxButton:
        return tr(" Plain text ");
    case EncodingButton:
        return QStringLiteral(" UTF-8 (NB) ");
    case MarksButton:
        return tr(" Marks ");
    case WordwrapButton:
        return tr(" Wordwrap ");
    case CapsLockButton:
        return tr(" Caps. lock ");
    case NumLockButton:
        return tr(" Num. lock ");
    }
    // Reached only for a value outside the enum.
    return QString();
}

QString TStatusBar::Hint(TButton button)
{
    switch (button) {
    case CaretVisibleButton:
        return CaretCaption(1, 1, 1, 0).Hint;
    case EditorModifiedButton:
        return tr("Here you can view if the current editor has been modified or not. If modified click in this button to save the current editor contents.");
    case ExploreButton:
        return tr("Click on this button to alternativelly save the current document (if unsaved) or explore the current document directory.");
    case SyntaxButton:
        return tr("You can see here the current editor established language syntax. Click in this button to show the syntax menu.");
    case EncodingButton:
        return tr("Here you can view the current editor codification. Click in this button to show the codification menu.");
    case MarksButton:
        return tr("Click in this button to show the editor bookmarks menu.");
    case WordwrapButton:
        return tr("Click on this button to alternatively wordwrap in the current editor.");
    case CapsLockButton:
        return tr("Click in this button to alternativelly activate or deactivate the keyboard Caps. lock.");
    case NumLockButton:
        return tr("Click in this button to alternativelly activate or deactivate the keyboard Num. lock.");
    }
    return QString();
}

bool TStatusBar::HasMenu(TButton button)
{
    return button == SyntaxButton || button == EncodingButton || button == MarksButton;
}

QAction* TStatusBar::Action(TButton button) const
{
    // Menu buttons never report an action, so SetCaption writes their texts to the button itself.
    return HasMenu(button) ? nullptr : Button(button)->defaultAction();
}

void TStatusBar::SetAction(TButton button, QAction* action)
{
    Q_ASSERT(!HasMenu(button));
    TStatusBarButton* target = Button(button);
    if (action) {
        // The button shows the action's icon text, which would lose the
        // spaces that pad the captions.
        action->setText(target->text());
        action->setIconText(target->text());
        action->setToolTip(target->toolTip());
    }
    target->setDefaultAction(action);
}

void TStatusBar::SetMenu(TButton button, QMenu* menu)
{
    Q_ASSERT(HasMenu(button));
    Button(button)->setMenu(menu);
}

TStatusBar::TCaption TStatusBar::CaretCaption(int column, int line, int lineCount, int selectionLength)
{
    // A buffer that reports no lines still shows "of 1".
    const int lines = std::max(lineCount, 1);
    if (selectionLength <= 0)
        return {QString::asprintf(" %d : %d / %d ", column, line, lines),
                tr("The caret is in column %1, line %2 of %3. Click this button to make the caret visible.")
                    .arg(column).arg(line).arg(lines)};
    // CaretCaption(5, 3, 10, 0) gives " 5 : 3 / 10 ". With 7 selected characters it gives " 5 [7]
    // : 3 / 10 ".
    return {QString::asprintf(" %d [%d] : %d / %d ", column, selectionLength, line, lines),
            tr("The caret is in column %1 [%2 selected], line %3 of %4. Click this button to make the caret visible.")
                .arg(column).arg(selectionLength).arg(line).arg(lines)};
}

TStatusBar::TCaption TStatusBar::CaretCaption(QsciScintilla* editor)
{
    const TEditorBuffer buffer(editor);
    const long position = buffer.Caret();
    const long line = buffer.LineOf(position);
    // The column is CharacterCount of the span from the line's start to the caret, plus one, so a
    // caret at the line start is column 1.
    const long column = buffer.CharacterCount({buffer.LineStart(line), position}) + 1;
    // Counted in place: copying a large selection on every caret move is not.
    long selected = 0;
    const int selections = buffer.SelectionCount();
    for (int i = 0; i < selections; ++i)
        selected += buffer.CharacterCount(buffer.SelectedRange(i));
    // The line from LineOf is shown plus one. A selection total above INT_MAX is shown as INT_MAX
    // rather than overflowing the int.
    return CaretCaption(int(column), int(line + 1), int(buffer.LineCount()), int(std::min<long>(selected, INT_MAX)));
}

QString TStatusBar::SyntaxCaption(const QString& friendlyName)
{
    // Only the exact name "Plain Text" gets the translated caption. Every other syntax name is
    // shown as it is, padded with spaces.
    if (friendlyName == QLatin1String("Plain Text"))
        return tr(" Plain text ");
    return QStringLiteral(" %1 ").arg(friendlyName);
}

QString TStatusBar::ModifiedCaption(bool modified)
{
    return modified ? tr(" Modified ") : tr(" Unmodified ");
}

QString TStatusBar::ExploreCaption(bool remote, bool fileExists)
{
    // A remote file shows " Remote file " whether it exists or not.
    if (remote)
        return tr(" Remote file ");
    return fileExists ? tr(" Explore ") : tr(" Unsaved ");
}

QColor TStatusBar::FillColor(TButton button, const TDocumentState& state)
{
    const TInterfaceConfig::TValues& values = TInterfaceConfig::Values;
    // Returns an invalid QColor when coloured status bars are off or no document is open. Only the
    // modified and the unsaved buttons ever get a real colour.
    if (!values.StatusbarUseColors || !state.HasDocument)
        return QColor();
    if (button == EditorModifiedButton && state.Modified)
        return TWinColor::ToQColor(values.StatusbarModifiedBgColor);
    if (button == ExploreButton && state.Unsaved)
        return TWinColor::ToQColor(values.StatusbarUnsavedBgColor);
    return QColor();
}

void TStatusBar::SetCaption(TButton button, const QString& caption, const QString& hint)
{
    // A button with a default action shows the action's texts, and a text set on the button itself
    // would be overwritten when the action next changes. So the action is the one updated.
    if (QAction* action = Action(button)) {
        action->setText(caption);
        action->setIconText(caption);
        action->setToolTip(hint);
    } else {
        Button(button)->setText(caption);
        Button(button)->setToolTip(hint);
    }
}

void TStatusBar::ShowCaret(const TCaption& caption)
{
    SetCaption(CaretVisibleButton, caption.Caption, caption.Hint);
}

void TStatusBar::ShowSyntax(const QString& friendlyName)
{
    SetCaption(SyntaxButton, SyntaxCaption(friendlyName), Hint(SyntaxButton));
}

void TStatusBar::ShowEncoding(const QString& encodingName)
{
    // Encoding names are shown untranslated, padded like the other captions.
    SetCaption(EncodingButton, QStringLiteral(" %1 ").arg(encodingName), Hint(EncodingButton));
}

void TStatusBar::ShowDocumentState(const TDocumentState& state)
{
    FState = state;
    // Without a document, the modified caption keeps its last text, while every button gets an
    // invalid colour.
    if (state.HasDocument)
        SetCaption(EditorModifiedButton, ModifiedCaption(state.Modified), Hint(EditorModifiedButton));
    for (int i = 0; i < ButtonCount; ++i)
        FButtons[i]->SetFillColor(FillColor(static_cast<TButton>(i), state));
}

void TStatusBar::ShowLockKeys(const TKeyboardLocks& locks)
{
    // A lock whose state is unknown disables and unchecks its action. Any reason the locks give is
    // added to the hint on its own line.
    const auto show = [&](TButton button, TKeyboardLocks::TKey key) {
        const std::optional<bool> on = locks.IsOn(key);
        QAction* action = Action(button);
        // A lock button that has no action yet is left untouched.
        if (!action)
            return;
        action->setEnabled(on.has_value());
        action->setChecked(on.value_or(false));
        const QString reason = locks.UnavailableReason(key);
        action->setToolTip(reason.isEmpty() ? Hint(button) : Hint(button) + u'\n' + reason);
    };
    show(CapsLockButton, TKeyboardLocks::CapsLock);
    show(NumLockButton, TKeyboardLocks::NumLock);
}
