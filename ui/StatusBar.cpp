#include "ui/StatusBar.h"

#include "config/InterfaceConfig.h"
#include "config/WinColor.h"
#include "ui/KeyboardLocks.h"
#include "ui/StatusBarButton.h"

#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolBar>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {
using Sci = QsciScintillaBase;

constexpr int PanelHeight = 22;
constexpr int ButtonHeight = 21;

const char* const ButtonNames[TStatusBar::ButtonCount] = {
    "CaretVisibleButton", "EditorModifiedButton", "ExploreButton", "SyntaxButton", "EncodingButton",
    "MarksButton", "WordwrapButton", "CapsLockButton", "NumLockButton",
};

long Send(const QsciScintilla* editor, unsigned int message, unsigned long wParam = 0, long lParam = 0)
{
    return editor->SendScintilla(message, wParam, lParam);
}

// Characters between two positions. Scintilla's own count steps from one
// character to the next, which on a line of megabytes is felt on every caret
// move; in UTF-8 they are the bytes that do not continue a sequence.
long CountCharacters(const QsciScintilla* editor, long start, long end)
{
    if (end <= start)
        return 0;
    if (Send(editor, Sci::SCI_GETCODEPAGE) != Sci::SC_CP_UTF8)
        return Send(editor, Sci::SCI_COUNTCHARACTERS, start, end);
    const auto* text = reinterpret_cast<const unsigned char*>(
        Send(editor, Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
    const long length = end - start;
    long continuing = 0;
    long i = 0;
    // Eight bytes at a time: a continuation byte has its top bit set and the
    // next one clear.
    for (; i + 8 <= length; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text + i, sizeof word);
        continuing += std::popcount(word & ~(word << 1) & 0x8080808080808080ull);
    }
    for (; i < length; ++i)
        continuing += (text[i] & 0xC0) == 0x80;
    return length - continuing;
}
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
    const int lines = std::max(lineCount, 1);
    if (selectionLength <= 0)
        return {QString::asprintf(" %d : %d / %d ", column, line, lines),
                tr("The caret is in column %1, line %2 of %3. Click this button to make the caret visible.")
                    .arg(column).arg(line).arg(lines)};
    return {QString::asprintf(" %d [%d] : %d / %d ", column, selectionLength, line, lines),
            tr("The caret is in column %1 [%2 selected], line %3 of %4. Click this button to make the caret visible.")
                .arg(column).arg(selectionLength).arg(line).arg(lines)};
}

TStatusBar::TCaption TStatusBar::CaretCaption(const QsciScintilla* editor)
{
    const long position = Send(editor, Sci::SCI_GETCURRENTPOS);
    const long line = Send(editor, Sci::SCI_LINEFROMPOSITION, position);
    const long lineStart = Send(editor, Sci::SCI_POSITIONFROMLINE, line);
    const long column = CountCharacters(editor, lineStart, position) + 1;
    // Counted in place: copying a large selection on every caret move is not.
    long selected = 0;
    const long selections = Send(editor, Sci::SCI_GETSELECTIONS);
    for (long i = 0; i < selections; ++i)
        selected += CountCharacters(editor, Send(editor, Sci::SCI_GETSELECTIONNSTART, i),
                                    Send(editor, Sci::SCI_GETSELECTIONNEND, i));
    return CaretCaption(int(column), int(line + 1), int(Send(editor, Sci::SCI_GETLINECOUNT)),
                        int(std::min<long>(selected, INT_MAX)));
}

QString TStatusBar::SyntaxCaption(const QString& friendlyName)
{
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
    if (remote)
        return tr(" Remote file ");
    return fileExists ? tr(" Explore ") : tr(" Unsaved ");
}

QColor TStatusBar::FillColor(TButton button, const TDocumentState& state)
{
    const TInterfaceConfig::TValues& values = TInterfaceConfig::Values;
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
    SetCaption(EncodingButton, QStringLiteral(" %1 ").arg(encodingName), Hint(EncodingButton));
}

void TStatusBar::ShowDocumentState(const TDocumentState& state)
{
    FState = state;
    if (state.HasDocument)
        SetCaption(EditorModifiedButton, ModifiedCaption(state.Modified), Hint(EditorModifiedButton));
    for (int i = 0; i < ButtonCount; ++i)
        FButtons[i]->SetFillColor(FillColor(static_cast<TButton>(i), state));
}

void TStatusBar::ShowLockKeys(const TKeyboardLocks& locks)
{
    const auto show = [&](TButton button, TKeyboardLocks::TKey key) {
        const std::optional<bool> on = locks.IsOn(key);
        QAction* action = Action(button);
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
