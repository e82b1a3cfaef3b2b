/*
 * Builds, wires and tears down the document manager that fills the main window. The constructor
 * makes the menus first, then the commands classes that fill them, each after the objects it
 * takes, and the plug-in commands last. Most public methods then forward to one of those objects.
 * The manager keeps the list of editor modules and the current one. It reads the current one again
 * from the active editor tab after tab or document changes and then refreshes the displays that
 * follow it. The destructor saves settings and histories, then frees the plug-ins, the forms and
 * the documents in a set order.
 */
#include "app/ManagerModule.h"

#include "app/ActionList.h"
#include "app/AppInstances.h"
#include "app/ChangeMonitor.h"
#include "app/CommandGuard.h"
#include "app/CommandIds.h"
#include "app/ConfigCommands.h"
#include "app/DialogsModule.h"
#include "app/DocumentIndex.h"
#include "app/EditorModule.h"
#include "app/EditorShortcutKeys.h"
#include "app/EncodingCommands.h"
#include "app/FileCommands.h"
#include "app/FileOpener.h"
#include "app/MainForm.h"
#include "app/MenuContainer.h"
#include "options/OptionsCommands.h"
#include "app/RecentFilesCommands.h"
#include "app/RecoveryJournal.h"
#include "app/SessionStore.h"
#include "config/BehaviourConfig.h"
#include "config/EditorConfig.h"
#include "config/GeneralConfig.h"
#include "config/HistoryConfig.h"
#include "config/InterfaceConfig.h"
#include "config/PluginsConfig.h"
#include "output/DocumentPreview.h"
#include "output/ExportCommands.h"
#include "output/LangHelpCommands.h"
#include "output/PrintCommands.h"
#include "plugins/PluginCommands.h"
#include "remote/ProgramLinkCommands.h"
#include "remote/RemoteCommands.h"
#include "search/FilesSearchCommands.h"
#include "search/SearchCommands.h"
#include "syntax/EditorSettings.h"
#include "syntax/Highlighter.h"
#include "syntax/SyntaxCommands.h"
#include "syntax/SyntaxModule.h"
#include "syntax/SyntaxUtils.h"
#include "ui/BookmarkCommands.h"
#include "ui/BookmarkGlyphs.h"
#include "ui/EditorFontCommands.h"
#include "ui/HelpCommands.h"
#include "ui/I18nModule.h"
#include "ui/LanguageMenu.h"
#include "ui/ManagerForm.h"
#include "ui/NavigationCommands.h"
#include "ui/PageControl.h"
#include "ui/ViewCommands.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

namespace {
// Set by the constructor and cleared by the destructor only while it still points at that manager.
TManagerModule* Singleton = nullptr;

// The recent-files list is saved only while recent history is enabled; the other three lists are
// always saved.
void SaveHistories()
{
    THistoryConfig::Save(THistoryConfig::TList::OpenUrls);
    THistoryConfig::Save(THistoryConfig::TList::SearchQueries);
    THistoryConfig::Save(THistoryConfig::TList::ReplaceQueries);
    if (TBehaviourConfig::Values.RecentHistoryEnable)
        THistoryConfig::Save(THistoryConfig::TList::RecentFiles);
}
} // namespace

TManagerModule::TManagerModule(TMainForm* mainForm)
    : QObject(mainForm)
    , FMainForm(mainForm)
    , FCommandGuard(new TCommandGuard(this))
    , FMainActions(new TActionList(FCommandGuard, this))
    , FManagerForm(new TManagerForm)
    , FSyntaxModule(new TSyntaxModule(this))
    , FDialogsModule(new TDialogsModule(this))
    , FDocumentIndex(new TDocumentIndex(this))
{
    // Set first, so Instance() already returns this manager while the parts below are built.
    Singleton = this;
    setObjectName(QStringLiteral("ManagerModule"));
    // Before any document, and before the plug-ins, whose calls it marks.
    FRecoveryJournal = new TRecoveryJournal(TGeneralConfig::GetUserConfigDir(), this);
    // Each failed recovery write shows a warning that names the folder and the reason.
    connect(FRecoveryJournal, &TRecoveryJournal::WriteFailed, this, [](const QString& folder, const QString& reason) {
        TI18nModule::Instance()->ShowWarning(
            tr("Unsaved work cannot be kept for recovery after a crash in \"%1\": %2").arg(folder, reason));
    });

    // The menus first, then the commands classes that fill them.
    CreateMenus();
    // The main window takes the menu bar that CreateMenus built.
    FMainForm->setMenuBar(FMainMenu);
    FOptionsCommands = new TOptionsCommands(this);
    OptionsAction = FOptionsCommands->OptionsAction;

    FFileCommands = new TFileCommands(this);
    FFileOpener = new TFileOpener(this);
    FRecentFiles = new TRecentFilesCommands(this);
    FEncodingCommands = new TEncodingCommands(this);
    FViewCommands = new TViewCommands(this, FMainForm);
    // Takes the view commands' MarksPopup, so it must come after them.
    FBookmarkCommands = new TBookmarkCommands(this, FViewCommands->MarksPopup);
    FSearchCommands = new TSearchCommands(this);
    FSyntaxCommands = new TSyntaxCommands(this);
    FNavigationCommands = new TNavigationCommands(this);
    FHelpCommands = new THelpCommands(this);
    new TEditorFontCommands(this);
    new TLanguageMenu(this);
    // Takes the file commands, so it comes after them.
    FChangeMonitor = new TChangeMonitor(this, FFileCommands);
    FPrintCommands = new TPrintCommands(this);
    FExportCommands = new TExportCommands(this);
    FRemoteCommands = new TRemoteCommands(this);
    FProgramLinks = new TProgramLinkCommands(this);
    FLangHelpCommands = new TLangHelpCommands(this);
    FDocumentPreview = new TDocumentPreview(this);
    FFilesSearchCommands = new TFilesSearchCommands(this);
    FConfigCommands = new TConfigCommands(this);

    FMainForm->setCentralWidget(FManagerForm);
    FManagerForm->show();
    WireTabs();
    // Focus given to the main window passes on to the manager form.
    FMainForm->setFocusProxy(FManagerForm);

    // Uses the recent-files commands and the change monitor, so it runs only after both exist. The
    // main form starts the plug-ins later, through PluginCommands().
    ApplyBehaviourSettings();
    FPluginCommands = new TPluginCommands(this);
    SetStatusMessage(tr("At your service!"));
}

TManagerModule::~TManagerModule()
{
    // Set first: while it is set, EnsureDocument makes no new document.
    FClosingProgram = true;
    SetStatusMessage(tr("See you later!"));
    FMainForm->StorePlacement(FInFullScreen);
    TInterfaceConfig::SaveConfig();
    SaveHistories();
    // Cleared before the save, so the next run is not a first run.
    TBehaviourConfig::Values.FirstRun = false;
    TBehaviourConfig::SaveConfig();
    TPluginsConfig::SaveConfig();
    // The plug-in commands go before any form or document is deleted.
    delete std::exchange(FPluginCommands, nullptr);

    // Nothing may react to the tabs while they go, nor to the events their
    // going sends: commands watching the whole program's events read the
    // forms deleted below.
    for (QObject* object : findChildren<QObject*>())
        qApp->removeEventFilter(object);
    FManagerForm->EditorTabs->disconnect(this);
    FManagerForm->EditorTabs->TabBar()->disconnect(this);
    FManagerForm->UserTabs->TabBar()->disconnect(this);

    delete FManagerForm;
    delete FDialogsModule;
    // Cleared before the modules are deleted, so it never points at a freed one.
    FCurrentModule = nullptr;
    // The list is emptied first, so no module being deleted can still be found in it.
    qDeleteAll(std::exchange(FEditorModules, {}));
    delete FSyntaxModule;
    // The main form outlives the manager, so the main actions are taken off it.
    for (QAction* action : FMainActions->Actions())
        FMainForm->removeAction(action);
    if (Singleton == this)
        Singleton = nullptr;
}

TManagerModule* TManagerModule::Instance()
{
    return Singleton;
}

void TManagerModule::CreateMenus()
{
    using namespace TMenuIds;
    FMainMenu = new QMenuBar;
    FMainMenu->setObjectName(QStringLiteral("MainMenu"));
    TMenuContainer* mainMenu = FMainActions->AddMenuContainer(
        TMenuIds::MainMenu, FMainMenu,
        {MainFile, MainEdit, MainSearch, MainFormat, MainView, MainTools, MainPlugins, MainHelp}, false);
    // `menu` adds a titled submenu to the main bar under `group` and registers a container for its
    // own groups. `popup` makes a context menu owned by the main form and named by its id.
    const auto menu = [&](const char* id, const QString& title, const char* group, const QStringList& groups) {
        return FMainActions->AddMenuContainer(id, mainMenu->AddMenu(group, title, QString::fromLatin1(id)), groups);
    };
    const auto popup = [&](const char* id, const QStringList& groups) {
        auto* popupMenu = new QMenu(FMainForm);
        popupMenu->setObjectName(QString::fromLatin1(id));
        return FMainActions->AddMenuContainer(id, popupMenu, groups)->Menu();
    };

    FileMenu = menu(File, tr("F&ile"), MainFile, {FileOpen, FileSave, FilePrint, FileExport, FileClose, FileExit})->Menu();
    EditMenu = menu(Edit, tr("&Edit"), MainEdit, {EditUndo, EditClipboard, EditMarksMenu, EditRun, EditOptions, EditHelp})->Menu();
    const QStringList searchGroups{SearchRapid, SearchAdvanced, SearchResults, SearchFiles};
    // The Search and Help containers keep no field; a container is found by its id, as
    // MenuContainer finds the editor menu below.
    menu(TMenuIds::Search, tr("Se&arch"), MainSearch, searchGroups);
    FormatMenu = menu(Format, tr("For&mat"), MainFormat, {FormatWrap, FormatFont, FormatEncoding, FormatSyntax})->Menu();
    menu(Help, tr("&Help"), MainHelp, {HelpGuide, HelpWeb, HelpUpdate, HelpAbout});
    TabsPopup = popup(TMenuIds::TabsPopup, {TabsClose, TabsOpen, TabsPrint, TabsExport, TabsPlugins});
    EditorPopup = popup(TMenuIds::EditorPopup, {EditorUndo, EditorClipboard, EditorSearchGroup, EditorMarksMenu,
                                                EditorEncoding, EditorSyntax, EditorRun, EditorHelp, EditorPlugins});
    // The editor's Search submenu has the groups of the main one.
    FMainActions->AddMenuContainer(EditorSearch,
                                   FMainActions->MenuContainer(TMenuIds::EditorPopup)
                                       ->AddMenu(EditorSearchGroup, tr("Search"), QString::fromLatin1(EditorSearch)),
                                   searchGroups);
    UserTabsPopup = popup(TMenuIds::UserTabsPopup, {UserTabsClose});
    ProgramPopup = popup(TMenuIds::ProgramPopup, {ProgramWindow, ProgramPanels, ProgramTabs, ProgramOptions, ProgramHelp,
                                                  ProgramAbout, ProgramUpdate, ProgramPlugins});
}

void TManagerModule::WireTabs()
{
    TPageControl* editorTabs = FManagerForm->EditorTabs;
    // Both a change of tab and a moved tab make the manager read the current document again from
    // the active tab.
    connect(editorTabs, &QTabWidget::currentChanged, this, &TManagerModule::SetCurrentEditorFromActiveTab);
    connect(editorTabs->TabBar(), &QTabBar::tabMoved, this, &TManagerModule::SetCurrentEditorFromActiveTab);
    connect(editorTabs->TabBar(), &TTabBar::TabPressed, this, &TManagerModule::EditorTabsPressed);
    // The press already made the clicked tab's document current.
    connect(editorTabs->TabBar(), &TTabBar::TabMiddleReleased, this, [this] {
        if (FFileCommands->CloseAction->isEnabled())
            FFileCommands->CloseAction->trigger();
    });

    // The strips open their menus on the press; a second menu would follow on release.
    editorTabs->TabBar()->setContextMenuPolicy(Qt::PreventContextMenu);
    // A right-click on the manager form itself shows the program menu.
    FManagerForm->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FManagerForm, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { ShowPopup(ProgramPopup, FManagerForm->mapToGlobal(pos)); });

    TPageControl* userTabs = FManagerForm->UserTabs;
    userTabs->TabBar()->setContextMenuPolicy(Qt::PreventContextMenu);
    connect(userTabs->TabBar(), &TTabBar::TabPressed, this, &TManagerModule::UserTabsPressed);
    connect(userTabs->TabBar(), &TTabBar::TabMiddleReleased, this, [this] { FFileCommands->CloseCurrentTabAction->trigger(); });
}

void TManagerModule::ShowPopup(QMenu* menu, const QPoint& globalPos)
{
    // The actions are refreshed first, so the menu shows the current document's state. A menu with
    // nothing in it is not shown.
    FMainActions->UpdateActions();
    if (!menu->isEmpty())
        menu->popup(globalPos);
}

void TManagerModule::EditorTabsPressed(int index, Qt::MouseButton button, const QPoint& globalPos)
{
    // Any press first makes the pressed tab's document current. A right press on a tab shows the
    // tabs menu; on the empty strip (index below 0) it shows the program menu.
    SetCurrentEditorFromActiveTab();
    if (button == Qt::RightButton)
        ShowPopup(index >= 0 ? TabsPopup : ProgramPopup, globalPos);
}

void TManagerModule::UserTabsPressed(int index, Qt::MouseButton button, const QPoint& globalPos)
{
    // Only a right press on an actual tab shows a menu.
    if (index >= 0 && button == Qt::RightButton)
        ShowPopup(UserTabsPopup, globalPos);
}

// Documents -------------------------------------------------------------------

TEditorModule* TManagerModule::CreateNewEditor()
{
    // Numbers the captions "New 1", "New 2" and so on. DropLoneBlankDocument and EnsureDocument
    // reset the counter to 0, so numbering starts over.
    ++FCreationCount;
    TEditorModule* module = CreateEditor();
    module->SetCaption(tr("New %1").arg(FCreationCount));
    return module;
}

TEditorModule* TManagerModule::CreateEditor()
{
    auto* module = new TEditorModule(FManagerForm->EditorTabs, this);
    QsciScintilla* editor = module->Editor();
    // Lets eventFilter handle file drops on this editor.
    editor->viewport()->installEventFilter(this);
    TEditorShortcutKeys::Install(editor, FMainActions);
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(editor, &QWidget::customContextMenuRequested, this,
            [this, editor](const QPoint& pos) { ShowPopup(EditorPopup, editor->mapToGlobal(pos)); });
    FViewCommands->WireEditor(module);
    FSearchCommands->WireEditor(module);
    FSyntaxCommands->WireEditor(module);
    FRecoveryJournal->Watch(module);
    AttachDefaultHighlighter(module);
    FEditorModules.append(module);
    FDocumentIndex->Add(module);
    // The new module is made current directly rather than through the tab strip, and every display
    // that follows the current document is then refreshed.
    FCurrentModule = module;
    FSyntaxCommands->CurrentChanged();
    if (editor->isVisible())
        editor->setFocus();
    FEncodingCommands->UpdateEncodingDisplay();
    FViewCommands->UpdateStatusBar();
    UpdateEditorPreview();
    FNavigationCommands->DocumentCreated();
    FMainActions->UpdateActions();
    return module;
}

void TManagerModule::AttachDefaultHighlighter(TEditorModule* module)
{
    // Looks up the configured default syntax by its friendly name. If no highlighter has that
    // name, plain text is used.
    THighlighter* highlighter =
        TSyntaxUtils::GetHighlighterByFriendlyName(*FSyntaxModule, TBehaviourConfig::Values.DefaultSyntax);
    if (!highlighter)
        highlighter = FSyntaxModule->Highlighter(QStringLiteral("PlainText"));
    TSyntaxModule::Attach(module->Editor(), highlighter);
}

void TManagerModule::SetCurrentEditorFromActiveTab()
{
    // Null when the index finds no document for the active page.
    FCurrentModule = FDocumentIndex->ByPage(FManagerForm->EditorTabs->currentWidget());
    FSyntaxCommands->CurrentChanged();
    if (FCurrentModule) {
        // A batch of files keeps its highlighters off until each is shown.
        if (THighlighter* highlighter = TSyntaxModule::HighlighterOf(FCurrentModule->Editor());
            highlighter && !highlighter->Enabled())
            highlighter->SetEnabled(true);
        if (FCurrentModule->Editor()->isVisible())
            FCurrentModule->Editor()->setFocus();
    }
    FEncodingCommands->UpdateEncodingDisplay();
    FViewCommands->UpdateStatusBar();
    UpdateEditorPreview();
    FNavigationCommands->RefreshBrotherFiles(false);
    FMainActions->UpdateActions();
}

void TManagerModule::SetStatusMessage(const QString& message)
{
    FViewCommands->SetStatusMessage(message);
}

void TManagerModule::ApplySettings()
{
    // Both wordwrap actions are set from the same setting.
    FViewCommands->WordwrapAction->setChecked(TEditorConfig::Values.Wordwrap);
    FViewCommands->MenuWordwrapAction->setChecked(TEditorConfig::Values.Wordwrap);
    FViewCommands->ApplyInterfaceSettings();
    FBookmarkCommands->ApplyProgramIcons(TInterfaceConfig::Values.ProgramIconsShow);
    ApplyBehaviourSettings();
    ApplyEditorSettingsToAll();
    FSyntaxCommands->ApplySettings();
    FViewCommands->UpdateStatusBar();
}

void TManagerModule::ApplyEditorSettingsToAll()
{
    // Applies to every open document, gutter glyphs included.
    for (TEditorModule* module : std::as_const(FEditorModules)) {
        TEditorSettings::ApplyEditorSettings(module->Editor());
        TBookmarkGlyphs::Install(module->Editor(), TEditorConfig::Values.GutterVisible);
    }
}

TEditorModule* TManagerModule::FindEditor(const QString& filePath) const
{
    return FDocumentIndex->ByPath(filePath);
}

void TManagerModule::ActivateEditor(TEditorModule* module)
{
    // QTabWidget emits no currentChanged when the page is already current, so the refresh is
    // called explicitly. When the signal does fire, the refresh runs twice.
    FManagerForm->EditorTabs->setCurrentWidget(module->Tab());
    SetCurrentEditorFromActiveTab();
}

void TManagerModule::RemoveEditor(TEditorModule* module)
{
    // The module is taken out of the list and cleared as current before the delete. The current
    // document is then read again from whichever tab is active.
    FEditorModules.removeOne(module);
    if (FCurrentModule == module)
        FCurrentModule = nullptr;
    delete module;
    SetCurrentEditorFromActiveTab();
}

// Called before the clipboard document is made, so an untouched blank start document is replaced.
// The counter resets, so the next new document is "New 1".
void TManagerModule::DropLoneBlankDocument()
{
    // Only what closing would drop without a question: a file the user
    // emptied is an edit like any other.
    if (FEditorModules.size() == 1 && FEditorModules.first()->IsBlank() && !TFileCommands::NeedsQuestion(FEditorModules.first())) {
        RemoveEditor(FEditorModules.first());
        FCreationCount = 0;
    }
}

void TManagerModule::EnsureDocument()
{
    if (!FEditorModules.isEmpty())
        return;
    // With no document left, the next new one is "New 1". While the program closes, no document is
    // made.
    FCreationCount = 0;
    if (!FClosingProgram)
        CreateNewEditor();
}

bool TManagerModule::eventFilter(QObject* watched, QEvent* event)
{
    // Files dropped on an editor open like files dropped on the window.
    const auto type = event->type();
    // Other events, and drags without URLs, go on to the editor, which handles text drags itself.
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    // Drag-enter and drag-move events derive from QDropEvent, so the cast holds for all three
    // event types.
    auto* drop = static_cast<QDropEvent*>(event);
    if (!drop->mimeData()->hasUrls())
        return QObject::eventFilter(watched, event);
    // Accepting the enter and move events lets the drop happen. Returning true keeps the editor
    // from handling the same event.
    drop->acceptProposedAction();
    if (type == QEvent::Drop)
        OpenDropped(*drop->mimeData());
    return true;
}

void TManagerModule::OpenDropped(const QMimeData& data)
{
    QStringList paths;
    // Only local files are kept. The paths are copied into the deferred call, so the drop's data
    // need not outlive the event.
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    // A drop may arrive while a question of a running command is up.
    FCommandGuard->WhenIdle([this, paths] { OpenFiles(paths); });
}

// Start-up sources ------------------------------------------------------------

void TManagerModule::CreateFromFirstRun()
{
    // The history is shown only on a first run, and only when its file exists.
    if (TBehaviourConfig::Values.FirstRun && QFileInfo(THelpCommands::HistoryFilePath()).isFile())
        FHelpCommands->ShowHistory();
}

void TManagerModule::CreateFromClipboard()
{
    if (!TBehaviourConfig::Values.NewEditorFromClipboard)
        return;
    const QString text = QApplication::clipboard()->text();
    // A clipboard holding only whitespace makes no document.
    if (text.trimmed().isEmpty())
        return;
    // An untouched blank document is dropped, so the clipboard document takes its place.
    DropLoneBlankDocument();
    TEditorModule* module = CreateEditor();
    module->SetCaption(tr("Clipboard"));
    module->SetText(text);
}

void TManagerModule::CreateFromCommandLine(const QStringList& commandLine)
{
    FFileOpener->OpenCommandLine(commandLine);
}

void TManagerModule::CreateFromNewInstance(const QStringList& parameters)
{
    // Forwarded command lines go through the same opener as the start-up one.
    FFileOpener->OpenCommandLine(parameters);
}

// The named entry points of the parts the manager wires together ---------------

QStringList TManagerModule::OpenFiles(const QStringList& files, const TTextEncoding* encoding)
{
    return FFileOpener->OpenFiles(files, encoding);
}

void TManagerModule::OpenFile(const QString& filePath)
{
    FFileOpener->OpenFile(filePath);
}

bool TManagerModule::OpeningFiles() const
{
    return FFileOpener->OpeningFiles();
}

bool TManagerModule::CancelOpenFiles() const
{
    return FFileOpener->CancelOpenFiles();
}

void TManagerModule::SetCancelOpenFiles(bool cancel)
{
    FFileOpener->SetCancelOpenFiles(cancel);
}

bool TManagerModule::CloseAll()
{
    return FFileCommands->CloseAll();
}

void TManagerModule::UpdateEncodingDisplay()
{
    FEncodingCommands->UpdateEncodingDisplay();
}

void TManagerModule::UpdateEditorPreview()
{
    // Documents made while the manager builds itself come before the preview.
    if (FDocumentPreview)
        FDocumentPreview->UpdateEditorPreview();
}

QString TManagerModule::EncodingCaption() const
{
    return FEncodingCommands->EncodingCaption();
}

QString TManagerModule::CheckedEncodingName(int menu) const
{
    return FEncodingCommands->CheckedEncodingName(menu);
}

void TManagerModule::CreateFromSessionFiles()
{
    TSessionStore::Restore(*this);
}

void TManagerModule::UpdateTabsPopupFilesRecentMenu()
{
    FRecentFiles->UpdateTabsPopupFilesRecentMenu();
}

void TManagerModule::ExternalTimerTimer()
{
    FChangeMonitor->ExternalTimerTimer();
}

void TManagerModule::AutosaveTimerTimer()
{
    FChangeMonitor->AutosaveTimerTimer();
}

void TManagerModule::ApplyBehaviourSettings()
{
    // Run by the constructor and by ApplySettings, so a settings change reaches instance reuse,
    // the recent-files menu and the timers.
    FMainForm->Instances()->SetActive(TBehaviourConfig::Values.ReuseInstance);
    THistoryConfig::ResetDisabled();
    UpdateTabsPopupFilesRecentMenu();
    FChangeMonitor->EnableTimers();
}
