/*
 * Builds the window, status-bar and edit commands of the main window, puts them into menus, and
 * keeps them and the status bar in step with the current editor. Actions are registered in the
 * manager's action list, whose update handler runs UpdateActions. Each editor passed to WireEditor
 * refreshes its tab icon, and the status bar when it is current, through its signals. Event
 * filters on the managed form, status bar, tab strip, main form and editor viewports drive
 * maximising, full screen, the auto-hidden main menu and new documents from the empty tab strip.
 * Two timers restore the window title after a status message and poll the keyboard locks.
 */
#include "ui/ViewCommands.h"

#include "app/EncodingCommands.h"
#include "app/FileCommands.h"
#include "app/ActionList.h"
#include "app/CommandIds.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/MenuContainer.h"
#include "app/SysUtils.h"
#include "config/BehaviourConfig.h"
#include "config/EditorConfig.h"
#include "config/InterfaceConfig.h"
#include "syntax/EditorBuffer.h"
#include "syntax/EditorSettings.h"
#include "syntax/Highlighter.h"
#include "syntax/LongLineView.h"
#include "syntax/SyntaxModule.h"
#include "ui/BookmarkGlyphs.h"
#include "ui/I18nModule.h"
#include "ui/ManagerForm.h"
#include "ui/PageControl.h"
#include "ui/StatusBar.h"
#include "ui/TabImages.h"
#include "ui/WindowDragger.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QIcon>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWindow>

#include <functional>

namespace {
// A status message stays in the window title for this long before the program name comes back.
constexpr int StatusMessageMs = 5000;
// Period of KeysStateTimer, which re-reads the lock keys into the status bar.
constexpr int KeysStateMs = 200;

// Freedesktop icon names of the commands that have one.
const std::pair<const char*, const char*> CommandIcons[] = {
    {TCommandIds::NewAction, "document-new"},        {TCommandIds::OpenFileAction, "document-open"},
    {TCommandIds::OpenDirectoryAction, "folder-open"}, {TCommandIds::SaveAction, "document-save"},
    {TCommandIds::SaveAsAction, "document-save-as"}, {TCommandIds::CloseAction, "window-close"},
    {TCommandIds::ExitAction, "application-exit"},   {TCommandIds::OptionsAction, "preferences-system"},
    {TCommandIds::CutAction, "edit-cut"},            {TCommandIds::CopyAction, "edit-copy"},
    {TCommandIds::PasteAction, "edit-paste"},        {TCommandIds::SelectAllAction, "edit-select-all"},
    {TCommandIds::DeleteAction, "edit-delete"},      {TCommandIds::UndoAction, "edit-undo"},
    {TCommandIds::RedoAction, "edit-redo"},          {TCommandIds::FullScreenAction, "view-fullscreen"},
};
// Sees every key press of the program before the widget it is meant for.
class TKeyPreview : public QObject
{
public:
    using THandler = std::function<void(QWidget*, QKeyEvent*)>;

    TKeyPreview(QObject* parent, THandler handler)
        : QObject(parent)
        , FHandler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The object is checked to be a widget before the static cast, and only key presses reach
        // the handler.
        if (event->type() == QEvent::KeyPress && watched->isWidgetType())
            FHandler(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
        // Returning false lets every event go on to its target unchanged.
        return false;
    }

private:
    THandler FHandler;
};
} // namespace

TViewCommands::TViewCommands(TManagerModule* manager, TMainForm* mainForm)
    : QObject(manager)
    , FManager(manager)
    , FMainForm(mainForm)
    , FStatusBar(new TStatusBar)
{
    // Actions come before menus because CreateMenus places them, and CreateMenus creates
    // SyntaxPopup and MarksPopup. The status bar is handed both further down.
    CreateActions();
    CreateMenus();

    FStatusBar->setObjectName(QStringLiteral("StatusBarPanel"));
    manager->ManagerForm()->layout()->addWidget(FStatusBar);
    FStatusBar->SetAction(TStatusBar::CaretVisibleButton, CaretVisibleAction);
    FStatusBar->SetAction(TStatusBar::EditorModifiedButton, EditorModifiedAction);
    FStatusBar->SetAction(TStatusBar::ExploreButton, ExploreAction);
    FStatusBar->SetAction(TStatusBar::WordwrapButton, WordwrapAction);
    FStatusBar->SetAction(TStatusBar::CapsLockButton, CapsLockAction);
    FStatusBar->SetAction(TStatusBar::NumLockButton, NumLockAction);
    FStatusBar->SetMenu(TStatusBar::SyntaxButton, SyntaxPopup);
    // The encoding popup belongs to the manager's encoding commands, which must already exist when
    // this runs.
    FStatusBar->SetMenu(TStatusBar::EncodingButton, manager->EncodingCommands()->EncodingPopup);
    FStatusBar->SetMenu(TStatusBar::MarksButton, MarksPopup);

    StatusTimer.setInterval(StatusMessageMs);
    StatusTimer.setSingleShot(true);
    // When the single shot fires, the title goes back to the program name, ending the status
    // message.
    connect(&StatusTimer, &QTimer::timeout, this, [this] { FMainForm->setWindowTitle(tr("Tovel Editor")); });
    KeysStateTimer.setInterval(KeysStateMs);
    connect(&KeysStateTimer, &QTimer::timeout, this, &TViewCommands::KeysStateTimerTimer);
    KeysStateTimer.start();
    // Called once directly so the lock buttons are right before the first tick.
    KeysStateTimerTimer();

    // The body of the tabbed area, the empty tab strip and the status bar
    // move the window; a double click there maximises it.
    new TWindowDragger([] { return TInterfaceConfig::Values.EnhanceControls; },
                       [this](QObject* watched, QMouseEvent* press) { return IsWindowBody(watched, press); }, this);
    // This object's eventFilter handles these four objects, plus every editor viewport added by
    // WireEditor.
    manager->ManagerForm()->installEventFilter(this);
    FStatusBar->installEventFilter(this);
    manager->ManagerForm()->EditorTabs->TabBar()->installEventFilter(this);
    FMainForm->installEventFilter(this);
    // The tabbed area sees keys before the control that has the focus.
    qApp->installEventFilter(new TKeyPreview(this, [this](QWidget* widget, QKeyEvent* key) {
        const auto& settings = TInterfaceConfig::Values;
        // Alt brings back an auto-hidden main menu.
        if (widget->window() == FMainForm && key->key() == Qt::Key_Alt && settings.ShowMainMenu
            && settings.AutohideMainMenu)
            ShowMainMenu(true);
    }));

    // Asked once per change: asking the clipboard on every idle update would
    // wait for its owner, another program, each time.
    const auto clipboardChanged = [this] { FClipboardHasText = !QApplication::clipboard()->text().isEmpty(); };
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, clipboardChanged);
    // Read once at start so that Paste is right before the first clipboard change.
    clipboardChanged();

    ApplyInterfaceSettings();
    // Texts made from formats follow a change of language.
    if (TI18nModule* i18n = TI18nModule::Instance())
        connect(i18n, &TI18nModule::LanguageChanged, this, &TViewCommands::LanguageChanged);
}

void TViewCommands::CreateActions()
{
    TActionList* actions = FManager->MainActions();
    // Each action is registered by id and category and made checkable when asked. It is also added
    // to the main form, which makes its shortcut active in that window whether or not a menu shows
    // it.
    const auto add = [&](const char* id, const char* category, const QString& caption, const QKeySequence& key,
                         TActionList::THandler execute, bool checkable = false) {
        QAction* action = actions->Add(QString::fromLatin1(id), QString::fromLatin1(category), caption, key,
                                       std::move(execute));
        action->setCheckable(checkable);
        FMainForm->addAction(action);
        return action;
    };

    CaretVisibleAction = add(TCommandIds::CaretVisibleAction, "Status bar", TStatusBar::InitialCaption(TStatusBar::CaretVisibleButton), {},
                             [this] {
                                 if (QsciScintilla* editor = CurrentEditor())
                                     editor->ensureCursorVisible();
                             });
    // The modified button saves only when the current document is modified; otherwise a click does
    // nothing.
    EditorModifiedAction = add(TCommandIds::EditorModifiedAction, "Status bar", TStatusBar::ModifiedCaption(false), {}, [this] {
        if (FManager->CurrentModule() && FManager->CurrentModule()->IsModified())
            FManager->FileCommands()->SaveAction->trigger();
    });
    // For an existing local file, the click passes its path to TSysUtils::ExploreFile. Otherwise,
    // for remote files and documents not yet on disk, it triggers Save when Save is enabled.
    ExploreAction = add(TCommandIds::ExploreAction, "Status bar", TStatusBar::ExploreCaption(false, false), {}, [this] {
        TEditorModule* module = FManager->CurrentModule();
        if (module && !module->IsRemoteFile() && QFileInfo(module->FilePath()).isFile())
            TSysUtils::ExploreFile(module->FilePath());
        else if (FManager->FileCommands()->SaveAction->isEnabled())
            FManager->FileCommands()->SaveAction->trigger();
    });
    // Both wrap actions call SetWordwrap, which checks both of them, so the status-bar button and
    // the Format menu item stay alike.
    WordwrapAction = add(TCommandIds::WordwrapAction, "Status bar", TStatusBar::InitialCaption(TStatusBar::WordwrapButton), {},
                         [this] { SetWordwrap(WordwrapAction->isChecked()); }, true);
    CapsLockAction = add(TCommandIds::CapsLockAction, "Status bar", TStatusBar::InitialCaption(TStatusBar::CapsLockButton), {}, [this] {
        // Toggling a lock re-reads the locks at once instead of waiting up to one timer period.
        FLocks.Toggle(TKeyboardLocks::CapsLock);
        KeysStateTimerTimer();
    }, true);
    NumLockAction = add(TCommandIds::NumLockAction, "Status bar", TStatusBar::InitialCaption(TStatusBar::NumLockButton), {}, [this] {
        FLocks.Toggle(TKeyboardLocks::NumLock);
        KeysStateTimerTimer();
    }, true);

    FullScreenAction = add(TCommandIds::FullScreenAction, "View", tr("Full screen"), QKeySequence(Qt::Key_F11), [this] {
        // The handler decides from the manager's flag, not from the toggled check; EnterFullScreen
        // and LeaveFullScreen then set the check themselves.
        if (FManager->InFullScreen())
            LeaveFullScreen();
        else
            EnterFullScreen();
    }, true);
    OnTopAction = add(TCommandIds::OnTopAction, "View", tr("Stay on top"), QKeySequence(Qt::Key_F10), [this] {
        // Changing a window flag hides the window, so it has to be shown again.
        FMainForm->setWindowFlag(Qt::WindowStaysOnTopHint, OnTopAction->isChecked());
        FMainForm->show();
    }, true);
    MainMenuAction = add(TCommandIds::MainMenuAction, "View", tr("Main menu"), QKeySequence(Qt::Key_F8), [this] {
        ShowMainMenu(MainMenuAction->isChecked());
        // The saved setting is taken from the menu's actual visibility after the change.
        TInterfaceConfig::Values.ShowMainMenu = FManager->MainMenu()->isVisible();
        TInterfaceConfig::SaveConfig();
    }, true);
    StatusBarAction = add(TCommandIds::StatusBarAction, "View", tr("Statusbar"), QKeySequence(Qt::Key_F7), [this] {
        FStatusBar->setVisible(StatusBarAction->isChecked());
        // The bar is refreshed on every toggle, and the new visibility is saved.
        UpdateStatusBar();
        TInterfaceConfig::Values.StatusbarVisible = StatusBarAction->isChecked();
        TInterfaceConfig::SaveConfig();
    }, true);
    MenuWordwrapAction = add(TCommandIds::MenuWordwrapAction, "Format", tr("Wordwrap"), QKeySequence(Qt::CTRL | Qt::Key_W),
                             [this] { SetWordwrap(MenuWordwrapAction->isChecked()); }, true);

    CutAction = add(TCommandIds::CutAction, "Edit", tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X), [this] {
        // Cut, Copy and Paste go to a focused rapid box first, and to the current editor only when
        // no box has focus.
        if (QLineEdit* box = FocusedRapidBox())
            box->cut();
        else if (QsciScintilla* editor = CurrentEditor())
            editor->cut();
    });
    CopyAction = add(TCommandIds::CopyAction, "Edit", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), [this] {
        if (QLineEdit* box = FocusedRapidBox())
            box->copy();
        else if (QsciScintilla* editor = CurrentEditor())
            editor->copy();
    });
    PasteAction = add(TCommandIds::PasteAction, "Edit", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), [this] {
        if (QLineEdit* box = FocusedRapidBox())
            box->paste();
        else if (QsciScintilla* editor = CurrentEditor())
            editor->paste();
    });
    SelectAllAction = add(TCommandIds::SelectAllAction, "Edit", tr("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A), [this] {
        if (QsciScintilla* editor = CurrentEditor())
            editor->selectAll();
    });
    DeleteAction = add(TCommandIds::DeleteAction, "Edit", tr("Delete"), QKeySequence(Qt::Key_Delete), [this] {
        // Delete goes through TEditorBuffer rather than a QsciScintilla call.
        if (QsciScintilla* editor = CurrentEditor())
            TEditorBuffer(editor).DeleteForward();
    });
    // Undo and Redo run through RunWithHighlighterOff, so the highlighter is disabled while the
    // text changes.
    UndoAction = add(TCommandIds::UndoAction, "Edit", tr("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                     [this] { RunWithHighlighterOff(&QsciScintilla::undo); });
    RedoAction = add(TCommandIds::RedoAction, "Edit", tr("Redo"), QKeySequence(Qt::CTRL | Qt::Key_Y),
                     [this] { RunWithHighlighterOff(&QsciScintilla::redo); });

    ApplyHints();
    // Enabled states are not set here; the action list's update handler recomputes them through
    // UpdateActions.
    actions->AddUpdateHandler([this] { UpdateActions(); });
}

void TViewCommands::ApplyHints()
{
    // Each hint is written as tooltip|status tip. For example, "Paste|Inserts Clipboard contents"
    // gives the tooltip "Paste" and the status tip "Inserts Clipboard contents".
    const std::pair<QAction*, QString> hints[] = {
        {CutAction, tr("Cut|Cuts the selection and puts it on the Clipboard")},
        {CopyAction, tr("Copy|Copies the selection and puts it on the Clipboard")},
        {PasteAction, tr("Paste|Inserts Clipboard contents")},
        {SelectAllAction, tr("Select All|Selects the entire document")},
        {DeleteAction, tr("Delete|Delete the cursor char or the selected text if any.")},
    };
    for (const auto& [action, hint] : hints) {
        // section(u'|', 1) takes everything after the first bar, so a status tip may itself
        // contain bars.
        action->setToolTip(hint.section(u'|', 0, 0));
        action->setStatusTip(hint.section(u'|', 1));
    }
}

void TViewCommands::LanguageChanged()
{
    ApplyHints();
    UpdateStatusBar();
    UpdateActions();
    // While a status message is still showing, the title is left alone; the timer will restore the
    // translated name.
    if (!StatusTimer.isActive())
        FMainForm->setWindowTitle(tr("Tovel Editor"));
}

void TViewCommands::CreateMenus()
{
    using namespace TMenuIds;
    TActionList* actions = FManager->MainActions();
    // The View menu is added under the main menu with three groups, and this object fills only the
    // window and panels groups.
    TMenuContainer* view = actions->AddMenuContainer(
        TMenuIds::View, actions->MenuContainer(MainMenu)->AddMenu(MainView, tr("&View"), QStringLiteral("ViewMenu")),
        {ViewWindow, ViewPanels, ViewTabs});
    view->AddActions(ViewWindow, {FullScreenAction, OnTopAction});
    view->AddActions(ViewPanels, {MainMenuAction, StatusBarAction});
    ViewMenu = view->Menu();

    TMenuContainer* program = actions->MenuContainer(TMenuIds::ProgramPopup);
    // The program popup gets the same four window and panel actions as the View menu.
    program->AddActions(ProgramWindow, {FullScreenAction, OnTopAction});
    program->AddActions(ProgramPanels, {MainMenuAction, StatusBarAction});

    const QList<QAction*> undo{UndoAction, RedoAction};
    const QList<QAction*> clipboard{CutAction, CopyAction, PasteAction, DeleteAction, SelectAllAction};
    // The same undo and clipboard lists go to both the Edit menu and the editor's popup.
    actions->MenuContainer(Edit)->AddActions(EditUndo, undo);
    actions->MenuContainer(Edit)->AddActions(EditClipboard, clipboard);
    actions->MenuContainer(TMenuIds::EditorPopup)->AddActions(EditorUndo, undo);
    actions->MenuContainer(TMenuIds::EditorPopup)->AddActions(EditorClipboard, clipboard);
    actions->MenuContainer(Format)->AddAction(FormatWrap, MenuWordwrapAction);

    // The syntax and marks popups start empty and are owned by the main form; the constructor
    // hands them to the status bar.
    SyntaxPopup = new QMenu(FMainForm);
    SyntaxPopup->setObjectName(QStringLiteral("SyntaxPopup"));
    MarksPopup = new QMenu(FMainForm);
    MarksPopup->setObjectName(QStringLiteral("MarksPopup"));
}

QsciScintilla* TViewCommands::CurrentEditor() const
{
    return FManager->CurrentModule() ? FManager->CurrentModule()->Editor() : nullptr;
}

void TViewCommands::UpdateActions()
{
    QsciScintilla* editor = CurrentEditor();
    // A focused rapid box on its own enables Cut, Copy and Paste, whatever the editor holds.
    const bool box = FocusedRapidBox() != nullptr;
    const bool selected = editor && editor->hasSelectedText();
    const bool writable = editor && !editor->isReadOnly();
    CaretVisibleAction->setEnabled(editor);
    WordwrapAction->setEnabled(editor);
    MenuWordwrapAction->setEnabled(editor);
    // Cut needs a selection in a writable editor; Copy needs only a selection.
    CutAction->setEnabled(box || (selected && writable));
    CopyAction->setEnabled(box || selected);
    // FClipboardHasText is the cached answer from the clipboard's change signal, so no clipboard
    // query happens here.
    PasteAction->setEnabled(FClipboardHasText
                            && (box || (editor && TEditorBuffer(editor).CanPaste())));
    SelectAllAction->setEnabled(editor && editor->length() > 0);
    DeleteAction->setEnabled(writable);
    UndoAction->setEnabled(editor && editor->isUndoAvailable());
    RedoAction->setEnabled(editor && editor->isRedoAvailable());
    MainMenuAction->setChecked(FManager->MainMenu()->isVisible());

    // With no current document, the explore caption keeps its last text.
    if (TEditorModule* module = FManager->CurrentModule()) {
        const QString caption = TStatusBar::ExploreCaption(module->IsRemoteFile(), QFileInfo(module->FilePath()).isFile());
        ExploreAction->setText(caption);
        ExploreAction->setIconText(caption);
    }
}

void TViewCommands::WireEditor(TEditorModule* module)
{
    QsciScintilla* editor = module->Editor();
    TEditorSettings::ApplyEditorSettings(editor);
    TBookmarkGlyphs::Install(editor, TEditorConfig::Values.GutterVisible);
    // The refresh ignores signals from editors that are not current, and all signals while the
    // program closes.
    const auto refresh = [this, module] {
        if (!FManager->ClosingProgram() && FManager->CurrentModule() == module)
            UpdateStatusBar();
    };
    // Every document's tab shows whether it is modified, current or not.
    connect(editor, &QsciScintilla::modificationChanged, this, [this, module] { ShowTabImage(module); });
    ShowTabImage(module);
    connect(editor, &QsciScintilla::cursorPositionChanged, this, refresh);
    connect(editor, &QsciScintilla::selectionChanged, this, refresh);
    // modificationChanged is connected twice: once for this editor's tab image, and once for the
    // status bar when it is current.
    connect(editor, &QsciScintilla::modificationChanged, this, refresh);
    connect(editor, &QsciScintilla::linesChanged, this, refresh);
    // The viewport gets this object's filter, so a press in the editor can hide an auto-hidden
    // main menu.
    editor->viewport()->installEventFilter(this);
}

void TViewCommands::UpdateStatusBar()
{
    TEditorModule* module = FManager->CurrentModule();
    if (!module) {
        // The default state has HasDocument false, which ShowDocumentState uses to clear the
        // button colours.
        FStatusBar->ShowDocumentState({});
        return;
    }
    // Kept up to date while hidden too: the checks and the tab image follow
    // the editor, and the bar is right the moment it shows again.
    QsciScintilla* editor = module->Editor();
    FStatusBar->ShowCaret(TStatusBar::CaretCaption(editor));
    const THighlighter* highlighter = TSyntaxModule::HighlighterOf(editor);
    // An editor without a highlighter is shown as Plain Text.
    FStatusBar->ShowSyntax(highlighter ? highlighter->FriendlyName() : QStringLiteral("Plain Text"));
    FStatusBar->ShowDocumentState(
        {true, module->IsModified(), !module->IsRemoteFile() && module->FilePath().isEmpty()});
    ShowTabImage(module);
    EditorModifiedAction->setText(TStatusBar::ModifiedCaption(module->IsModified()));
    EditorModifiedAction->setIconText(EditorModifiedAction->text());
    // Any wrap mode other than WrapNone counts as wrapped for both checks.
    const bool wraps = editor->wrapMode() != QsciScintilla::WrapNone;
    WordwrapAction->setChecked(wraps);
    MenuWordwrapAction->setChecked(wraps);
}

void TViewCommands::ShowTabImage(TEditorModule* module)
{
    QTabWidget* tabs = FManager->ManagerForm()->EditorTabs;
    const int index = tabs->indexOf(module->Tab());
    // A module whose tab is not in the tab widget gets no icon.
    if (index >= 0)
        tabs->setTabIcon(index, TInterfaceConfig::Values.ProgramIconsShow ? TTabImages::Document(module->IsModified())
                                                                            : QIcon());
}

void TViewCommands::ShowEncoding(const QString& name)
{
    FStatusBar->ShowEncoding(name);
}

void TViewCommands::SetWordwrap(bool wrap)
{
    WordwrapAction->setChecked(wrap);
    MenuWordwrapAction->setChecked(wrap);
    // Both checks are set first; with no current editor, only the checks change.
    if (QsciScintilla* editor = CurrentEditor())
        TLongLineView::SetWrapMode(editor, wrap ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
}

void TViewCommands::RunWithHighlighterOff(void (QsciScintilla::*command)())
{
    QsciScintilla* editor = CurrentEditor();
    if (!editor)
        return;
    // The highlighter is enabled again after the command; an editor without one just runs the
    // command.
    THighlighter* highlighter = TSyntaxModule::HighlighterOf(editor);
    if (highlighter)
        highlighter->SetEnabled(false);
    (editor->*command)();
    if (highlighter)
        highlighter->SetEnabled(true);
}

void TViewCommands::SetStatusMessage(const QString& message)
{
    StatusTimer.stop();
    // The message, padded with a space on each side, replaces the window title. Restarting the
    // timer gives each new message the full five seconds.
    FMainForm->setWindowTitle(QStringLiteral(" %1 ").arg(message));
    StatusTimer.start();
}

void TViewCommands::KeysStateTimerTimer()
{
    FStatusBar->ShowLockKeys(FLocks);
}

void TViewCommands::ShowMainMenu(bool show)
{
    // The checked state follows the requested visibility, so F8 and the Alt key preview leave the
    // action and the menu alike.
    FManager->MainMenu()->setVisible(show);
    MainMenuAction->setChecked(show);
}

void TViewCommands::ApplyProgramIcons(bool show)
{
    // The desktop's theme may lack any of these (a bare X session names
    // "hicolor", which has none): our own theme, built in, fills the gaps.
    // The library is static, so its resources register only when asked.
    Q_INIT_RESOURCE(TovelIcons);
    const QString ownThemes = QStringLiteral(":/icons");
    // The path is appended only once, so repeated calls do not grow the search list.
    if (!QIcon::themeSearchPaths().contains(ownThemes))
        QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << ownThemes);
    QIcon::setFallbackThemeName(QStringLiteral("tovel"));
    // A theme name already set is kept; Adwaita is only the default when none is set.
    if (QIcon::themeName().isEmpty())
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    // Listed ids missing from the action list are skipped. With icons off, each found action loses
    // its icon and shows none in menus.
    for (const auto& [name, icon] : CommandIcons)
        if (QAction* action = FManager->MainActions()->Find(QString::fromLatin1(name))) {
            action->setIcon(show ? QIcon::fromTheme(QString::fromLatin1(icon)) : QIcon());
            action->setIconVisibleInMenu(show);
        }
}

void TViewCommands::ApplyInterfaceSettings()
{
    const auto& settings = TInterfaceConfig::Values;
    ApplyProgramIcons(settings.ProgramIconsShow);
    // Tab icons are redrawn for every open document, so switching ProgramIconsShow takes effect on
    // all tabs.
    for (TEditorModule* module : FManager->EditorModules())
        ShowTabImage(module);
    MainMenuAction->setChecked(settings.ShowMainMenu);
    StatusBarAction->setChecked(settings.StatusbarVisible);
    FStatusBar->setVisible(settings.StatusbarVisible);
    // In full screen the menu stays as EnterFullScreen left it; LeaveFullScreen applies the
    // setting later.
    if (!FManager->InFullScreen())
        ShowMainMenu(settings.ShowMainMenu && !settings.AutohideMainMenu);
}

void TViewCommands::EnterFullScreen()
{
    FMainForm->move(0, 0);
    ShowMainMenu(false);
    // IsWindowBody, the double-click branch and the F11 handler all read this manager flag.
    FManager->SetInFullScreen(true);
    FullScreenAction->setChecked(true);
    FMainForm->showFullScreen();
}

void TViewCommands::LeaveFullScreen()
{
    FManager->SetInFullScreen(false);
    FullScreenAction->setChecked(false);
    FMainForm->showNormal();
    // The stored placement, not the one from before full screen.
    const auto& settings = TInterfaceConfig::Values;
    FMainForm->move(settings.Left, settings.Top);
    FMainForm->resize(settings.Width, settings.Height);
    // The menu follows the settings again, staying hidden when auto-hide is on.
    ShowMainMenu(settings.ShowMainMenu && !settings.AutohideMainMenu);
}

void TViewCommands::RegisterRapidBox(QLineEdit* box)
{
    // Boxes are held through QPointer, so a destroyed box is skipped by FocusedRapidBox instead of
    // being removed.
    FRapidBoxes.append(box);
}

QLineEdit* TViewCommands::FocusedRapidBox() const
{
    // The first registered box that has focus wins.
    for (const QPointer<QLineEdit>& box : FRapidBoxes)
        if (box && box->hasFocus())
            return box;
    return nullptr;
}

bool TViewCommands::IsWindowBody(QObject* watched, QMouseEvent* press) const
{
    // Nothing counts as window body in full screen, so the window is never dragged there.
    if (FManager->InFullScreen())
        return false;
    // On the tab strip only a press outside every tab counts; tabAt returns -1 there, for example
    // to the right of the last tab.
    if (auto* tabBar = qobject_cast<TTabBar*>(watched); tabBar == FManager->ManagerForm()->EditorTabs->TabBar())
        return tabBar->tabAt(press->position().toPoint()) < 0;
    return watched == FManager->ManagerForm() || watched == FStatusBar || watched == FMainForm;
}

bool TViewCommands::eventFilter(QObject* watched, QEvent* event)
{
    const auto& settings = TInterfaceConfig::Values;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A click in an editor hides an auto-hidden main menu again.
        if (auto* editorViewport = qobject_cast<QWidget*>(watched);
            editorViewport && qobject_cast<QsciScintilla*>(editorViewport->parentWidget()) && settings.AutohideMainMenu
            && FManager->MainMenu()->isVisible())
            ShowMainMenu(false);
        break;
    case QEvent::MouseButtonDblClick:
        // Double clicks on the main form itself or inside an editor are ignored. Elsewhere they
        // leave full screen, restore a maximised window, or maximise it.
        if (watched != FMainForm && settings.EnhanceControls && !qobject_cast<QsciScintilla*>(watched->parent())) {
            if (FManager->InFullScreen())
                LeaveFullScreen();
            else if (FMainForm->isMaximized())
                FMainForm->showNormal();
            else {
                // Marks this maximise as the program's own, so the WindowStateChange branch does
                // not turn it into full screen.
                FMaximizingByProgram = true;
                FMainForm->showMaximized();
            }
        }
        break;
    case QEvent::WindowStateChange:
        // Maximising by the user's window command goes to full screen when
        // configured; our own maximising does not.
        if (watched == FMainForm && FMainForm->isMaximized()
            && !(static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMaximized)) {
            // std::exchange reads and clears the flag in one step, so only the maximise that
            // follows a double click is exempt.
            if (!std::exchange(FMaximizingByProgram, false) && TBehaviourConfig::Values.FullScreenWhenMaximize
                && !FManager->InFullScreen())
                EnterFullScreen();
        }
        break;
    case QEvent::MouseButtonRelease: {
        // A middle click on the empty strip beside the tabs makes a new document.
        auto* tabBar = qobject_cast<TTabBar*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A new document is made only when the New action is enabled.
        if (tabBar && mouse->button() == Qt::MiddleButton && tabBar->tabAt(mouse->position().toPoint()) < 0
            && FManager->FileCommands()->NewAction->isEnabled())
            FManager->FileCommands()->NewAction->trigger();
        break;
    }
    default:
        break;
    }
    // The filter never consumes an event; each one goes on to its target.
    return QObject::eventFilter(watched, event);
}
