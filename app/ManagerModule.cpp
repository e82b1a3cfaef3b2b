#include "app/ManagerModule.h"

#include "app/ActionList.h"
#include "app/AppInstances.h"
#include "app/DialogsModule.h"
#include "app/EditorModule.h"
#include "app/EncodingMenu.h"
#include "app/Encodings.h"
#include "app/MainForm.h"
#include "app/OpenFilesProgressForm.h"
#include "app/RecentFilesMenu.h"
#include "app/SysUtils.h"
#include "config/BehaviourConfig.h"
#include "config/EditorConfig.h"
#include "config/ExtensionsConfig.h"
#include "config/HistoryConfig.h"
#include "config/InterfaceConfig.h"
#include "config/SessionConfig.h"
#include "syntax/EditorSettings.h"
#include "syntax/Highlighter.h"
#include "syntax/HighlighterChooser.h"
#include "syntax/LongLineView.h"
#include "syntax/SyntaxModule.h"
#include "syntax/SyntaxUtils.h"
#include "ui/BookmarkGlyphs.h"
#include "ui/I18nModule.h"
#include "ui/ManagerForm.h"
#include "ui/PageControl.h"
#include "ui/TaskBarProgressBar.h"
#include "ui/ViewCommands.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QUrl>

#include <cmath>

namespace {
TManagerModule* Singleton = nullptr;

QString DocsDirectory()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Docs");
}

QString FileName(const QString& path)
{
    return QFileInfo(path).fileName();
}
} // namespace

TManagerModule::TManagerModule(TMainForm* mainForm)
    : QObject(mainForm)
    , FMainForm(mainForm)
    , FMainActions(new TActionList(this))
    , FManagerForm(new TManagerForm)
    , FSyntaxModule(new TSyntaxModule(this))
    , FDialogsModule(new TDialogsModule(this))
{
    Singleton = this;
    setObjectName(QStringLiteral("ManagerModule"));

    CreateActions();
    CreateMenus();
    CreateRecentFilesMenus();
    FMainForm->setMenuBar(FMainMenu);
    FViewCommands = new TViewCommands(this, FMainForm);

    FMainForm->setCentralWidget(FManagerForm);
    FManagerForm->show();
    WireTabs();
    FMainForm->setFocusProxy(FManagerForm);

    CreateTimers();
    SetStatusMessage(tr("At your service!"));
}

TManagerModule::~TManagerModule()
{
    FClosingProgram = true;
    SetStatusMessage(tr("See you later!"));
    FMainForm->StorePlacement(FInFullScreen);
    TInterfaceConfig::SaveConfig();
    SaveHistories();
    TBehaviourConfig::Values.FirstRun = false;
    TBehaviourConfig::SaveConfig();

    // Nothing may react to the tabs while they go.
    FManagerForm->EditorTabs->disconnect(this);
    FManagerForm->EditorTabs->TabBar()->disconnect(this);
    FManagerForm->UserTabs->TabBar()->disconnect(this);

    delete FManagerForm;
    delete FDialogsModule;
    FCurrentModule = nullptr;
    qDeleteAll(std::exchange(FEditorModules, {}));
    delete FSyntaxModule;
    for (QAction* action : FMainActions->Actions())
        FMainForm->removeAction(action);
    if (Singleton == this)
        Singleton = nullptr;
}

TManagerModule* TManagerModule::Instance()
{
    return Singleton;
}

void TManagerModule::CreateActions()
{
    const auto add = [this](const char* name, const char* category, const QString& caption,
                            const QKeySequence& shortcut, TActionList::THandler execute) {
        return FMainActions->Add(QString::fromLatin1(name), QString::fromLatin1(category), caption, shortcut,
                                 std::move(execute));
    };
    NewAction = add("NewAction", "File", tr("New"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { NewActionExecute(); });
    OpenFileAction = add("OpenFileAction", "File", tr("Open file"), QKeySequence(Qt::CTRL | Qt::Key_O),
                         [this] { OpenFileActionExecute(); });
    OpenDirectoryAction = add("OpenDirectoryAction", "File", tr("Open directory"), QKeySequence(Qt::ALT | Qt::Key_D),
                              [this] { OpenDirectoryActionExecute(); });
    SaveAction = add("SaveAction", "File", tr("Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
                     [this] { SaveActionExecute(); });
    SaveAsAction = add("SaveAsAction", "File", tr("Save as..."), QKeySequence(Qt::ALT | Qt::Key_S),
                       [this] { SaveAsActionExecute(); });
    SaveAllAction = add("SaveAllAction", "File", tr("Save all"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S),
                        [this] { SaveAllActionExecute(); });
    CloseAction = add("CloseAction", "File", tr("Close"), QKeySequence(Qt::ALT | Qt::Key_C),
                      [this] { CloseActionExecute(); });
    CloseAllAction = add("CloseAllAction", "File", tr("Close all"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C),
                         [this] { CloseAllActionExecute(); });
    // Ctrl+O is "Open file"'s; a second owner would leave the key to neither.
    CloseOthersAction = add("CloseOthersAction", "File", tr("Close others"), QKeySequence(),
                            [this] { CloseOthersActionExecute(); });
    CloseCurrentTabAction = add("CloseCurrentTabAction", "File", tr("Close"), QKeySequence(),
                                [this] { CloseCurrentTabActionExecute(); });
    CloseAllTabsAction = add("CloseAllTabsAction", "File", tr("Close all"), QKeySequence(),
                             [this] { CloseAllTabsActionExecute(); });
    // Enabled once there is an options dialog to show.
    OptionsAction = add("OptionsAction", "Edit", tr("Options"), QKeySequence(Qt::Key_F12), {});
    OptionsAction->setEnabled(false);
    ExitAction = add("ExitAction", "File", tr("Exit"), QKeySequence(Qt::ALT | Qt::Key_4),
                     [this] { ExitActionExecute(); });

    FMainActions->AddUpdateHandler([this] { ActionsUpdate(); });
    // The window holds the actions so their shortcuts work with the menu hidden.
    FMainForm->addActions(FMainActions->Actions());
}

void TManagerModule::ActionsUpdate()
{
    const bool hasCurrent = FCurrentModule != nullptr;
    const bool several = FEditorModules.size() > 1;
    const bool hasBottomTab = FManagerForm->UserTabs->count() > 0;
    for (QAction* action : {SaveAction, SaveAsAction, SaveAllAction, CloseAction})
        action->setEnabled(hasCurrent);
    CloseAllAction->setEnabled(several);
    CloseOthersAction->setEnabled(several);
    CloseCurrentTabAction->setEnabled(hasBottomTab);
    CloseAllTabsAction->setEnabled(hasBottomTab);
}

void TManagerModule::CreateMenus()
{
    FMainMenu = new QMenuBar;
    FMainMenu->setObjectName(QStringLiteral("MainMenu"));

    const auto menu = [](QMenu* parent, const QString& title, const char* name) {
        QMenu* child = parent->addMenu(title);
        child->setObjectName(QString::fromLatin1(name));
        return child;
    };
    const auto openFileAsMenu = [&](QMenu* parent, const char* name) {
        auto* encodings = new TEncodingMenu(menu(parent, tr("Open file as..."), name), false);
        connect(encodings, &TEncodingMenu::Chosen, this, &TManagerModule::OpenFileAsExecute);
    };
    const auto encodingMenu = [&](QMenu* target) {
        auto* encodings = new TEncodingMenu(target, true);
        connect(encodings, &TEncodingMenu::Chosen, this, &TManagerModule::SetEncodingFromMenu);
        EncodingMenus.append(encodings);
    };

    FileMenu = FMainMenu->addMenu(tr("&File"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    FileMenu->addAction(NewAction);
    FileMenu->addAction(OpenFileAction);
    openFileAsMenu(FileMenu, "MenuOpenFileAsMenu");
    FileMenu->addAction(OpenDirectoryAction);
    FileMenu->addSeparator();
    FileMenu->addActions({SaveAction, SaveAsAction, SaveAllAction});
    FileMenu->addSeparator();
    FileMenu->addActions({CloseAction, CloseAllAction, CloseOthersAction});
    FileMenu->addSeparator();
    FileMenu->addAction(ExitAction);

    EditMenu = FMainMenu->addMenu(tr("&Edit"));
    EditMenu->setObjectName(QStringLiteral("EditMenu"));
    EditMenu->addAction(OptionsAction);

    FormatMenu = FMainMenu->addMenu(tr("F&ormat"));
    FormatMenu->setObjectName(QStringLiteral("FormatMenu"));
    encodingMenu(menu(FormatMenu, tr("Encoding"), "MenuEncodingMenu"));

    TabsPopup = new QMenu(FMainForm);
    TabsPopup->setObjectName(QStringLiteral("TabsPopup"));
    TabsPopup->addActions({CloseAction, CloseAllAction, CloseOthersAction});
    TabsPopup->addSeparator();
    openFileAsMenu(TabsPopup, "OpenFileAsMenu");

    EditorPopup = new QMenu(FMainForm);
    EditorPopup->setObjectName(QStringLiteral("EditorPopup"));
    encodingMenu(menu(EditorPopup, tr("Encoding"), "EncodingMenu"));

    EncodingPopup = new QMenu(FMainForm);
    EncodingPopup->setObjectName(QStringLiteral("EncodingPopup"));
    encodingMenu(EncodingPopup);

    UserTabsPopup = new QMenu(FMainForm);
    UserTabsPopup->setObjectName(QStringLiteral("UserTabsPopup"));
    UserTabsPopup->addActions({CloseCurrentTabAction, CloseAllTabsAction});

    for (QMenu* watched : {FileMenu, EditMenu, FormatMenu, TabsPopup, UserTabsPopup, EditorPopup, EncodingPopup})
        FMainActions->WatchMenu(watched);
}

void TManagerModule::WireTabs()
{
    TPageControl* editorTabs = FManagerForm->EditorTabs;
    connect(editorTabs, &QTabWidget::currentChanged, this, &TManagerModule::SetCurrentEditorFromActiveTab);
    connect(editorTabs->TabBar(), &QTabBar::tabMoved, this, &TManagerModule::SetCurrentEditorFromActiveTab);
    connect(editorTabs->TabBar(), &TTabBar::TabPressed, this, &TManagerModule::EditorTabsPressed);
    // The press already made the clicked tab's document current.
    connect(editorTabs->TabBar(), &TTabBar::TabMiddleReleased, this, [this] {
        if (CloseAction->isEnabled())
            CloseAction->trigger();
    });

    TPageControl* userTabs = FManagerForm->UserTabs;
    connect(userTabs->TabBar(), &TTabBar::TabPressed, this, &TManagerModule::UserTabsPressed);
    connect(userTabs->TabBar(), &TTabBar::TabMiddleReleased, this, [this] { CloseCurrentTabActionExecute(); });
}

void TManagerModule::ShowPopup(QMenu* menu, const QPoint& globalPos)
{
    FMainActions->UpdateActions();
    if (!menu->isEmpty())
        menu->popup(globalPos);
}

void TManagerModule::EditorTabsPressed(int index, Qt::MouseButton button, const QPoint& globalPos)
{
    SetCurrentEditorFromActiveTab();
    if (index >= 0 && button == Qt::RightButton)
        ShowPopup(TabsPopup, globalPos);
}

void TManagerModule::UserTabsPressed(int index, Qt::MouseButton button, const QPoint& globalPos)
{
    if (index >= 0 && button == Qt::RightButton)
        ShowPopup(UserTabsPopup, globalPos);
}

// Documents -------------------------------------------------------------------

TEditorModule* TManagerModule::CreateNewEditor()
{
    ++FCreationCount;
    TEditorModule* module = CreateEditor();
    module->SetCaption(tr("New %1").arg(FCreationCount));
    return module;
}

TEditorModule* TManagerModule::CreateEditor()
{
    auto* module = new TEditorModule(FManagerForm->EditorTabs, this);
    QsciScintilla* editor = module->Editor();
    editor->viewport()->installEventFilter(this);
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(editor, &QWidget::customContextMenuRequested, this,
            [this, editor](const QPoint& pos) { ShowPopup(EditorPopup, editor->mapToGlobal(pos)); });
    FViewCommands->WireEditor(module);
    AttachDefaultHighlighter(module);
    FEditorModules.append(module);
    FCurrentModule = module;
    if (editor->isVisible())
        editor->setFocus();
    UpdateEncodingDisplay();
    FViewCommands->UpdateStatusBar();
    FMainActions->UpdateActions();
    return module;
}

void TManagerModule::AttachDefaultHighlighter(TEditorModule* module)
{
    THighlighter* highlighter =
        TSyntaxUtils::GetHighlighterByFriendlyName(*FSyntaxModule, TBehaviourConfig::Values.DefaultSyntax);
    if (!highlighter)
        highlighter = FSyntaxModule->Highlighter(QStringLiteral("PlainText"));
    TSyntaxModule::Attach(module->Editor(), highlighter);
}

void TManagerModule::SetCurrentEditorFromActiveTab()
{
    FCurrentModule = nullptr;
    const QWidget* activePage = FManagerForm->EditorTabs->currentWidget();
    for (TEditorModule* module : std::as_const(FEditorModules)) {
        if (module->Tab() == activePage) {
            FCurrentModule = module;
            break;
        }
    }
    if (FCurrentModule) {
        // A batch of files keeps its highlighters off until each is shown.
        if (THighlighter* highlighter = TSyntaxModule::HighlighterOf(FCurrentModule->Editor());
            highlighter && !highlighter->Enabled())
            highlighter->SetEnabled(true);
        if (FCurrentModule->Editor()->isVisible())
            FCurrentModule->Editor()->setFocus();
    }
    UpdateEncodingDisplay();
    FViewCommands->UpdateStatusBar();
    FMainActions->UpdateActions();
}

void TManagerModule::SetStatusMessage(const QString& message)
{
    FViewCommands->SetStatusMessage(message);
}

void TManagerModule::ApplySettings()
{
    FViewCommands->WordwrapAction->setChecked(TEditorConfig::Values.Wordwrap);
    FViewCommands->MenuWordwrapAction->setChecked(TEditorConfig::Values.Wordwrap);
    FViewCommands->ApplyInterfaceSettings();
    ApplyBehaviourSettings();
    ApplyEditorSettingsToAll();
    FViewCommands->UpdateStatusBar();
}

void TManagerModule::ApplyEditorSettingsToAll()
{
    for (TEditorModule* module : std::as_const(FEditorModules)) {
        TEditorSettings::ApplyEditorSettings(module->Editor());
        TBookmarkGlyphs::Install(module->Editor(), TEditorConfig::Values.GutterVisible);
    }
}

TEditorModule* TManagerModule::FindEditor(const QString& filePath) const
{
    if (filePath.isEmpty())
        return nullptr;
    for (TEditorModule* module : FEditorModules)
        if (module->FilePath() == filePath)
            return module;
    return nullptr;
}

void TManagerModule::ActivateEditor(TEditorModule* module)
{
    FManagerForm->EditorTabs->setCurrentWidget(module->Tab());
    SetCurrentEditorFromActiveTab();
}

void TManagerModule::RemoveEditor(TEditorModule* module)
{
    FEditorModules.removeOne(module);
    if (FCurrentModule == module)
        FCurrentModule = nullptr;
    delete module;
    SetCurrentEditorFromActiveTab();
}

void TManagerModule::DropLoneBlankDocument()
{
    if (FEditorModules.size() == 1 && FEditorModules.first()->IsBlank()) {
        RemoveEditor(FEditorModules.first());
        FCreationCount = 0;
    }
}

void TManagerModule::EnsureDocument()
{
    if (!FEditorModules.isEmpty())
        return;
    FCreationCount = 0;
    if (!FClosingProgram)
        CreateNewEditor();
}

bool TManagerModule::eventFilter(QObject* watched, QEvent* event)
{
    // Files dropped on an editor open like files dropped on the window.
    const auto type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    if (!drop->mimeData()->hasUrls())
        return QObject::eventFilter(watched, event);
    drop->acceptProposedAction();
    if (type == QEvent::Drop) {
        QStringList paths;
        for (const QUrl& url : drop->mimeData()->urls())
            if (url.isLocalFile())
                paths.append(url.toLocalFile());
        OpenFiles(paths);
    }
    return true;
}

// Start-up sources ------------------------------------------------------------

void TManagerModule::CreateFromFirstRun()
{
    if (!TBehaviourConfig::Values.FirstRun)
        return;
    const QString historyPath = DocsDirectory() + QStringLiteral("/History.txt");
    if (!QFileInfo(historyPath).isFile())
        return;
    TEditorModule* module = CreateEditor();
    module->SetCaption(tr("Tovel Editor history"));
    QString error;
    // The history keeps no path, so saving it asks for a name.
    if (module->LoadFromFile(historyPath, nullptr, &error))
        module->SetLastFileSize(-1);
    else
        RemoveEditor(module);
}

void TManagerModule::CreateFromClipboard()
{
    if (!TBehaviourConfig::Values.NewEditorFromClipboard)
        return;
    const QString text = QApplication::clipboard()->text();
    if (text.trimmed().isEmpty())
        return;
    DropLoneBlankDocument();
    TEditorModule* module = CreateEditor();
    module->SetCaption(tr("Clipboard"));
    module->SetText(text);
}

void TManagerModule::CreateFromCommandLine(const QStringList& commandLine)
{
    if (commandLine.size() > 1)
        OpenFiles(commandLine.mid(1));
}

void TManagerModule::CreateFromNewInstance(const QStringList& parameters)
{
    if (parameters.size() > 1)
        OpenFiles(parameters.mid(1));
}

// Opening ---------------------------------------------------------------------

void TManagerModule::OpenFile(const QString& filePath)
{
    if (QFileInfo(filePath).isFile())
        OpenFiles({filePath});
}

void TManagerModule::OpenDirectory(const QString& directory)
{
    if (!QFileInfo(directory).isDir())
        return;
    const QStringList files = TSysUtils::GetDirectoryFiles(directory, false);
    if (!files.isEmpty())
        OpenFiles(files);
}

QStringList TManagerModule::ExpandAndFilter(const QStringList& files) const
{
    QStringList expanded;
    for (const QString& entry : files) {
        if (QFileInfo(entry).isDir())
            expanded += TSysUtils::GetDirectoryFiles(entry, false);
        else
            expanded.append(entry.isEmpty() ? entry : QFileInfo(entry).absoluteFilePath());
    }
    return TExtensionsConfig::RemoveExcludedFiles(expanded);
}

bool TManagerModule::ConfirmManyFiles(int count)
{
    if (count <= TBehaviourConfig::Values.LargerFilesConfirm)
        return true;
    SetOpeningLayoutHidden(true);
    const bool confirmed = TI18nModule::Instance()->Confirm(tr("Do you want to open %1 files now?").arg(count));
    SetOpeningLayoutHidden(false);
    return confirmed;
}

void TManagerModule::SetOpeningLayoutHidden(bool hidden)
{
    if (!hidden && FClosingProgram)
        return;
    FManagerForm->setVisible(!hidden);
    FMainMenu->setVisible(!hidden && TInterfaceConfig::Values.ShowMainMenu
                          && !TInterfaceConfig::Values.AutohideMainMenu);
}

QStringList TManagerModule::OpenFiles(const QStringList& files, const TTextEncoding* encoding)
{
    const QStringList entries = ExpandAndFilter(files);
    const int total = int(entries.size());
    if (!ConfirmManyFiles(total)) {
        EnsureDocument();
        SetCurrentEditorFromActiveTab();
        return entries;
    }

    FOpeningFiles = true;
    FCancelOpenFiles = false;
    DropLoneBlankDocument();
    TOpenFilesProgressForm progress(FMainForm);
    connect(&progress, &TOpenFilesProgressForm::CancelClicked, this, [this, &progress] {
        FCancelOpenFiles = true;
        progress.close();
    });
    TTaskBarProgressBar taskbarProgress(FMainForm);
    const bool showProgress = total > 4;
    if (showProgress) {
        SetOpeningLayoutHidden(true);
        taskbarProgress.SetStyle(TTaskBarProgressStyle::Normal);
        taskbarProgress.SetMax(total);
        taskbarProgress.SetVisible(true);
        progress.ProgressBar->setMaximum(total);
        progress.show();
    }

    bool endRun = false;
    int count = 0;
    // From the last to the first: the first path gets the last tab and ends current.
    for (auto it = entries.crbegin(); it != entries.crend() && !endRun; ++it) {
        ++count;
        if (showProgress) {
            taskbarProgress.SetProgress(count);
            progress.SetProgress(count, total);
            QCoreApplication::processEvents();
        }
        if (!OpenEntry(*it, encoding, &endRun))
            break;
        if (FCancelOpenFiles)
            break;
    }
    if (!endRun)
        EnsureDocument();

    FOpeningFiles = false;
    SetOpeningLayoutHidden(false);
    SetCurrentEditorFromActiveTab();
    UpdateTabsPopupFilesRecentMenu();
    return entries;
}

bool TManagerModule::OpenEntry(QString path, const TTextEncoding* encoding, bool* endRun)
{
    if (QFileInfo(path).suffix().toLower() == QStringLiteral("lnk")) {
        const QString target = TSysUtils::GetLnkFilePath(path);
        if (!target.isEmpty() && QFileInfo(target).isDir()) {
            OpenDirectory(target);
            EnsureDocument();
            *endRun = true;
            return false;
        }
        if (!target.isEmpty() && QFileInfo(target).isFile())
            path = target;
    }

    if (TEditorModule* open = FindEditor(path)) {
        ActivateEditor(open);
        return true;
    }
    const QFileInfo info(path);
    if (!info.isFile())
        return true;

    const qint64 bigFileBytes = qint64(TBehaviourConfig::Values.BigFilesConfirmation) * 1048576;
    if (info.size() > bigFileBytes) {
        const auto megabytes = qint64(std::nearbyint(double(info.size()) / 1024 / 1024));
        if (!TI18nModule::Instance()->Confirm(
                tr("Do you want to open this %1 MB \"%2\" file now?").arg(megabytes).arg(info.fileName())))
            return true;
    }

    TEditorModule* module = CreateEditor();
    module->SetCaption(info.fileName());
    if (TBehaviourConfig::Values.RecentHistoryEnable)
        THistoryConfig::AddToRecentHistory(path);
    QsciScintilla* editor = module->Editor();
    editor->setWrapMode(QsciScintilla::WrapNone);
    editor->setUpdatesEnabled(false);
    QString error;
    const bool loaded = module->LoadFromFile(path, encoding, &error);
    editor->setUpdatesEnabled(true);
    if (!loaded) {
        // An empty document under the file's name would overwrite it on the next save.
        RemoveEditor(module);
        TI18nModule::Instance()->ShowError(
            tr("Sorry, an error ocurr: \"%1\"").arg(QStringLiteral("%1: %2").arg(path, error)));
        return false;
    }
    module->SetFilePath(path);
    TLongLineView::SetWrapMode(editor, TEditorConfig::Values.Wordwrap ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
    module->SetLastFileSize(TBehaviourConfig::Values.MonitoringExternal ? TSysUtils::GetSizeOfFile(path) : -1);

    // Off while the batch loads; it comes on when the document is first shown.
    if (THighlighter* highlighter = THighlighterChooser::ChooseForLocalFile(*FSyntaxModule, path, FMainForm)) {
        highlighter->SetEnabled(false);
        TSyntaxModule::Attach(editor, highlighter);
    }
    return true;
}

void TManagerModule::OpenFileActionExecute()
{
    OpenWithDialog(nullptr);
}

void TManagerModule::OpenFileAsExecute(int tag)
{
    OpenWithDialog(TEncodings::FromTag(tag));
}

void TManagerModule::OpenWithDialog(const TTextEncoding* encoding)
{
    const QString start = FLastOpenDlgInitialDir.isEmpty() ? TSysUtils::GetUserDesktopDirPath() : FLastOpenDlgInitialDir;
    const QStringList files = FDialogsModule->ExecuteOpenDialog(start, HighlighterFilters());
    if (files.isEmpty())
        return;
    FLastOpenDlgInitialDir = QFileInfo(files.first()).absolutePath();
    OpenFiles(files, encoding);
}

void TManagerModule::OpenDirectoryActionExecute()
{
    const QString directory = FDialogsModule->ChooseDirectory(tr("Choose the directory you want to open"),
                                                              TSysUtils::GetUserDesktopDirPath());
    if (!directory.isEmpty())
        OpenDirectory(directory);
}

QString TManagerModule::HighlighterFilters() const
{
    return TSyntaxUtils::GetHighlighterFilters(*FSyntaxModule);
}

// Encodings -------------------------------------------------------------------

void TManagerModule::SetEncodingFromMenu(int tag)
{
    if (!FCurrentModule)
        return;
    const TTextEncoding* encoding = TEncodings::FromTag(tag);
    // Choosing the encoding it already has changes nothing.
    if (TEncodings::Name(encoding) == TEncodings::Name(FCurrentModule->Encoding())) {
        UpdateEncodingDisplay();
        return;
    }
    FCurrentModule->SetEncoding(encoding);
    FCurrentModule->SetModified(true);
    UpdateEncodingDisplay();
}

void TManagerModule::UpdateEncodingDisplay()
{
    if (!FCurrentModule)
        return;
    const QString name = TEncodings::Name(FCurrentModule->Encoding());
    FEncodingCaption = u' ' + name + u' ';
    for (TEncodingMenu* menu : std::as_const(EncodingMenus))
        menu->Check(name);
    FViewCommands->ShowEncoding(name);
}

QString TManagerModule::CheckedEncodingName(int menu) const
{
    for (QAction* item : EncodingMenus.at(menu)->Menu()->actions())
        if (item->isChecked())
            return item->text();
    return QString();
}

// Saving ----------------------------------------------------------------------

bool TManagerModule::WriteDocument(TEditorModule* module, const QString& path, bool quiet)
{
    const TSaveResult result = module->SaveToFile(path);
    if (result) {
        module->SetModified(false);
        return true;
    }
    if (quiet)
        return false;
    const QString reason = QStringLiteral("%1: %2").arg(path, result.ErrorText);
    if (result.Kind == TSaveResult::CannotCreate)
        TI18nModule::Instance()->ShowError(
            tr("Sorry, cannot save the file, maybe you have no sufficient privileges? Error message: \"%1\"").arg(reason));
    else
        TI18nModule::Instance()->ShowError(tr("Sorry, an error ocurr: \"%1\"").arg(reason));
    // Unlike a successful save, a failed one leaves the document modified, so
    // closing it later still asks.
    return false;
}

bool TManagerModule::SaveDocument(TEditorModule* module)
{
    bool saved = true;
    if (!module->FilePath().isEmpty()) {
        if (module->IsModified())
            saved = WriteDocument(module, module->FilePath());
    } else {
        if (FLastSaveDlgInitialDir.isEmpty())
            FLastSaveDlgInitialDir = TSysUtils::GetUserDesktopDirPath();
        FDialogsModule->SaveDialogInitialDir = FLastSaveDlgInitialDir;
        const QString path = FDialogsModule->ExecuteSaveDialog(HighlighterFilters());
        if (path.isEmpty())
            return false;
        FLastSaveDlgInitialDir = QFileInfo(path).absolutePath();
        saved = WriteDocument(module, path);
        if (saved)
            TakeNewName(module, path);
    }
    AfterSave(module);
    return saved;
}

bool TManagerModule::SaveDocumentAs(TEditorModule* module)
{
    if (FLastSaveDlgInitialDir.isEmpty())
        FLastSaveDlgInitialDir = TSysUtils::GetUserDesktopDirPath();
    const QFileInfo current(module->FilePath());
    if (!module->FilePath().isEmpty() && current.isFile()) {
        FDialogsModule->SaveDialogInitialDir = current.absolutePath();
        FDialogsModule->SaveDialogFileName = current.fileName();
    } else {
        FDialogsModule->SaveDialogInitialDir = FLastSaveDlgInitialDir;
    }
    const QString path = FDialogsModule->ExecuteSaveDialog(HighlighterFilters());
    bool saved = false;
    if (!path.isEmpty()) {
        FLastSaveDlgInitialDir = QFileInfo(path).absolutePath();
        saved = WriteDocument(module, path);
        if (saved) {
            // Saved under a local name, a remote document becomes local.
            module->SetRemoteHostId(QString());
            module->SetIsRemoteFile(false);
            TakeNewName(module, path);
        }
    }
    AfterSave(module);
    return saved;
}

void TManagerModule::TakeNewName(TEditorModule* module, const QString& path)
{
    module->SetFilePath(path);
    module->SetCaption(FileName(path));
    if (THighlighter* highlighter = THighlighterChooser::ChooseForNewName(*FSyntaxModule, path))
        TSyntaxModule::Attach(module->Editor(), highlighter);
}

void TManagerModule::AfterSave(TEditorModule* module)
{
    if (TBehaviourConfig::Values.MonitoringExternal && QFileInfo(module->FilePath()).isFile())
        module->SetLastFileSize(TSysUtils::GetSizeOfFile(module->FilePath()));
    module->Editor()->update();
    FMainActions->UpdateActions();
}

void TManagerModule::SaveActionExecute()
{
    if (FCurrentModule)
        SaveDocument(FCurrentModule);
}

void TManagerModule::SaveAsActionExecute()
{
    if (FCurrentModule)
        SaveDocumentAs(FCurrentModule);
}

void TManagerModule::SaveAllActionExecute()
{
    const QList<TEditorModule*> modules = FEditorModules;
    for (auto it = modules.crbegin(); it != modules.crend(); ++it) {
        FCurrentModule = *it;
        SaveDocument(*it);
    }
    SetCurrentEditorFromActiveTab();
}

// Closing ---------------------------------------------------------------------

bool TManagerModule::NeedsQuestion(const TEditorModule* module) const
{
    return module->IsModified() && !(module->FilePath().isEmpty() && module->IsBlank());
}

TManagerModule::TCloseAnswer TManagerModule::CloseWithQuestion(TEditorModule* module, bool offerNoToAll,
                                                               bool* noToAll)
{
    auto buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    if (offerNoToAll)
        buttons |= QMessageBox::NoToAll;
    const auto answer =
        TI18nModule::Instance()->Question(tr("Save the \"%1\" changes?").arg(module->Caption()), buttons);
    switch (answer) {
    case QMessageBox::NoToAll:
        *noToAll = true;
        [[fallthrough]];
    case QMessageBox::No:
        RemoveEditor(module);
        return TCloseAnswer::Closed;
    case QMessageBox::Yes:
        break;
    default:
        return TCloseAnswer::Cancelled;
    }

    QString path = module->FilePath();
    if (path.isEmpty()) {
        // The dialog as it was last left; the name chosen here is not remembered.
        path = FDialogsModule->ExecuteSaveDialog(HighlighterFilters());
        if (path.isEmpty())
            return TCloseAnswer::Cancelled;
    }
    if (!WriteDocument(module, path))
        return TCloseAnswer::Kept;
    RemoveEditor(module);
    return TCloseAnswer::Closed;
}

void TManagerModule::CloseActionExecute()
{
    TEditorModule* module = FCurrentModule;
    if (!module)
        return;
    if (!NeedsQuestion(module)) {
        RemoveEditor(module);
    } else {
        bool noToAll = false;
        if (CloseWithQuestion(module, false, &noToAll) != TCloseAnswer::Closed)
            return;
    }
    if (!FEditorModules.isEmpty()) {
        SetCurrentEditorFromActiveTab();
    } else if (TBehaviourConfig::Values.CloseOnLastDocument) {
        FMainForm->close();
    } else {
        EnsureDocument();
    }
}

bool TManagerModule::CloseAll()
{
    if (TBehaviourConfig::Values.SaveSession)
        SaveSession();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool result = true;
    bool noToAll = false;
    const QList<TEditorModule*> modules = FEditorModules;
    for (auto it = modules.crbegin(); it != modules.crend(); ++it) {
        TEditorModule* module = *it;
        if (noToAll || !NeedsQuestion(module)) {
            RemoveEditor(module);
            continue;
        }
        ActivateEditor(module);
        const TCloseAnswer answer = CloseWithQuestion(module, true, &noToAll);
        if (answer == TCloseAnswer::Cancelled || answer == TCloseAnswer::Kept) {
            result = false;
            break;
        }
    }
    if (FEditorModules.isEmpty() && !FClosingProgram) {
        FCreationCount = 0;
        CreateNewEditor();
    }
    FClosingProgram = false;
    QApplication::restoreOverrideCursor();
    SetCurrentEditorFromActiveTab();
    return result;
}

void TManagerModule::CloseAllActionExecute()
{
    CloseAll();
}

void TManagerModule::CloseOthersActionExecute()
{
    TEditorModule* kept = FCurrentModule;
    if (!kept)
        return;
    bool noToAll = false;
    const QList<TEditorModule*> modules = FEditorModules;
    for (auto it = modules.crbegin(); it != modules.crend(); ++it) {
        TEditorModule* module = *it;
        if (module == kept)
            continue;
        if (noToAll || !module->IsModified()) {
            RemoveEditor(module);
        } else {
            ActivateEditor(module);
            if (CloseWithQuestion(module, true, &noToAll) != TCloseAnswer::Closed)
                break;
        }
        SetCurrentEditorFromActiveTab();
    }
}

void TManagerModule::CloseCurrentTabActionExecute()
{
    TPageControl* userTabs = FManagerForm->UserTabs;
    delete userTabs->currentWidget();
    userTabs->setVisible(userTabs->count() > 0);
}

void TManagerModule::CloseAllTabsActionExecute()
{
    TPageControl* userTabs = FManagerForm->UserTabs;
    while (userTabs->count() > 0)
        delete userTabs->widget(0);
    userTabs->hide();
}

void TManagerModule::NewActionExecute()
{
    CreateNewEditor();
}

void TManagerModule::ExitActionExecute()
{
    FMainForm->close();
}

// Recent files, session, change monitoring and autosave -----------------------

namespace {
// Bookmark n is editor marker n.
constexpr int BookmarkMarkers = 10;
constexpr int ExternalTimerInterval = 5000;

// Runs its function when the scope ends, however it ends.
template <typename TFunction>
struct TOnExit
{
    TFunction Run;
    ~TOnExit() { Run(); }
};
template <typename TFunction>
TOnExit(TFunction) -> TOnExit<TFunction>;

// A path or file name as a menu caption, where "&" marks a shortcut key.
QString MenuCaption(const QString& text)
{
    return QString(text).replace(u'&', QStringLiteral("&&"));
}

int SessionSelMode(long scintillaMode)
{
    switch (scintillaMode) {
    case QsciScintilla::SC_SEL_LINES: return 1;
    case QsciScintilla::SC_SEL_RECTANGLE:
    case QsciScintilla::SC_SEL_THIN: return 2;
    default: return 0;
    }
}

QList<TSessionConfig::TMark> Bookmarks(QsciScintilla* editor)
{
    QList<TSessionConfig::TMark> marks;
    for (int bookmark = 0; bookmark < BookmarkMarkers; ++bookmark) {
        const unsigned long mask = 1ul << bookmark;
        for (long line = editor->SendScintilla(QsciScintilla::SCI_MARKERNEXT, 0ul, long(mask)); line >= 0;
             line = editor->SendScintilla(QsciScintilla::SCI_MARKERNEXT, static_cast<unsigned long>(line + 1),
                                          long(mask))) {
            // Markers mark whole lines: the position recorded is the line's start.
            const auto position =
                editor->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
            marks.append(TSessionConfig::TMark{bookmark, int(position), int(line)});
        }
    }
    return marks;
}

TSessionConfig::TDocument SessionRecord(const TEditorModule* module, bool current)
{
    QsciScintilla* editor = module->Editor();
    TSessionConfig::TDocument record;
    record.FilePath = module->FilePath();
    record.SelStart = int(editor->SendScintilla(QsciScintilla::SCI_GETANCHOR));
    record.SelEnd = int(editor->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS));
    record.SelMode = SessionSelMode(editor->SendScintilla(QsciScintilla::SCI_GETSELECTIONMODE));
    record.WordWrap = editor->wrapMode() != QsciScintilla::WrapNone;
    record.Marks = Bookmarks(editor);
    record.Remote = module->IsRemoteFile();
    record.Current = current;
    return record;
}

void RestoreSessionRecord(TEditorModule* module, const TSessionConfig::TDocument& record)
{
    QsciScintilla* editor = module->Editor();
    // A negative anchor would drop the selection, a negative caret mean the end.
    editor->SendScintilla(QsciScintilla::SCI_SETSEL, static_cast<unsigned long>(std::max(0, record.SelStart)),
                          long(std::max(0, record.SelEnd)));
    // Normal needs no call: setting the stream mode would make caret moves extend the selection.
    if (record.SelMode == 1)
        editor->SendScintilla(QsciScintilla::SCI_SETSELECTIONMODE, QsciScintilla::SC_SEL_LINES);
    else if (record.SelMode == 2)
        editor->SendScintilla(QsciScintilla::SCI_SETSELECTIONMODE, QsciScintilla::SC_SEL_RECTANGLE);
    if (record.WordWrap)
        editor->setWrapMode(QsciScintilla::WrapWord);

    const auto caret = editor->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    const auto line = editor->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const auto visibleLine =
        editor->SendScintilla(QsciScintilla::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(line));
    const auto linesOnScreen = editor->SendScintilla(QsciScintilla::SCI_LINESONSCREEN);
    editor->SendScintilla(QsciScintilla::SCI_SETFIRSTVISIBLELINE,
                          static_cast<unsigned long>(std::max(0l, visibleLine - linesOnScreen / 2)));

    for (const TSessionConfig::TMark& mark : record.Marks)
        if (mark.Bookmark < BookmarkMarkers)
            editor->markerAdd(mark.Line, mark.Bookmark);
}
} // namespace

void TManagerModule::CreateRecentFilesMenus()
{
    ClearAllRecentAction = FMainActions->Add(QStringLiteral("ClearAllRecentAction"), QStringLiteral("File"),
                                             tr("Clear recent files history..."), QKeySequence(),
                                             [this] { ClearAllRecentActionExecute(); });
    FMainForm->addAction(ClearAllRecentAction);

    MenuRecentFilesMenu = new QMenu(tr("Recent files"), FileMenu);
    MenuRecentFilesMenu->setObjectName(QStringLiteral("MenuRecentFilesMenu"));
    const QList<QAction*> fileItems = FileMenu->actions();
    FileMenu->insertMenu(fileItems.value(fileItems.indexOf(OpenDirectoryAction) + 1), MenuRecentFilesMenu);

    RecentFilesMenu = new QMenu(tr("Recent files"), TabsPopup);
    RecentFilesMenu->setObjectName(QStringLiteral("RecentFilesMenu"));
    TabsPopup->addMenu(RecentFilesMenu);
}

void TManagerModule::UpdateTabsPopupFilesRecentMenu()
{
    BuildRecentFilesMenu(RecentFilesMenu);
    UpdateMainMenuFilesRecentMenu();
}

void TManagerModule::UpdateMainMenuFilesRecentMenu()
{
    BuildRecentFilesMenu(MenuRecentFilesMenu);
}

void TManagerModule::BuildRecentFilesMenu(QMenu* menu)
{
    menu->menuAction()->setEnabled(false);
    // A rebuild may run from one of these items' own handlers, so they go later.
    for (QAction* item : menu->actions()) {
        menu->removeAction(item);
        if (QMenu* group = item->menu())
            group->deleteLater();
        else if (item->parent() == menu)
            item->deleteLater();
    }
    if (!TRecentFilesMenu::Available())
        return;

    menu->menuAction()->setEnabled(true);
    ClearAllRecentAction->setText(TRecentFilesMenu::ClearAllCaption(int(THistoryConfig::RecentFiles.size())));
    const QIcon directoryIcon = FMainForm->style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon fileIcon = FMainForm->style()->standardIcon(QStyle::SP_FileIcon);
    const QList<TRecentFilesMenu::TGroup> groups = TRecentFilesMenu::Groups(THistoryConfig::RecentFiles);
    for (const TRecentFilesMenu::TGroup& group : groups) {
        auto* groupMenu = new QMenu(MenuCaption(group.Directory), menu);
        groupMenu->setIcon(directoryIcon);
        menu->addMenu(groupMenu);
        for (const QString& path : group.Paths()) {
            QAction* item = groupMenu->addAction(fileIcon, MenuCaption(FileName(path)));
            connect(item, &QAction::triggered, this, [this, path] { OpenFile(path); });
        }
    }
    menu->addSeparator();
    connect(menu->addAction(tr("Open all files in the history")), &QAction::triggered, this,
            [this] { OpenAllRecentFiles(); });
    menu->addAction(ClearAllRecentAction);

    for (qsizetype i = 0; i < groups.size(); ++i) {
        const TRecentFilesMenu::TGroup& group = groups[i];
        if (!group.DirectoryExists)
            continue;
        QMenu* groupMenu = menu->actions().at(i)->menu();
        groupMenu->addSeparator();
        const QString directory = group.Directory;
        connect(groupMenu->addAction(tr("Explore this directory")), &QAction::triggered, this,
                [directory] { QDesktopServices::openUrl(QUrl::fromLocalFile(directory)); });
        connect(groupMenu->addAction(tr("Open this directory files")), &QAction::triggered, this,
                [this, group] { OpenFiles(group.ExistingPaths()); });
        connect(groupMenu->addAction(tr("Delete this directory history")), &QAction::triggered, this,
                [this, group] {
                    if (TI18nModule::Instance()->Confirm(
                            TRecentFilesMenu::DeleteDirectoryQuestion(int(group.FileNames.size()))))
                        DeleteDirectoryHistory(group.Paths());
                });
    }
}

void TManagerModule::OpenAllRecentFiles()
{
    const QStringList history = THistoryConfig::RecentFiles;
    const QStringList kept = OpenFiles(history);
    // What the run filtered out (excluded types) leaves the history.
    THistoryConfig::RecentFiles.removeIf(
        [&](const QString& path) { return history.contains(path) && !kept.contains(path); });
    UpdateTabsPopupFilesRecentMenu();
}

void TManagerModule::DeleteDirectoryHistory(const QStringList& paths)
{
    THistoryConfig::RemoveRecentFiles(paths);
    UpdateTabsPopupFilesRecentMenu();
}

void TManagerModule::ClearAllRecentActionExecute()
{
    const int count = int(THistoryConfig::RecentFiles.size());
    if (count == 0 || !TI18nModule::Instance()->Confirm(TRecentFilesMenu::ClearAllQuestion(count)))
        return;
    THistoryConfig::ResetRecentFiles();
    UpdateTabsPopupFilesRecentMenu();
}

void TManagerModule::SaveHistories()
{
    THistoryConfig::SaveOpenUrls();
    THistoryConfig::SaveSearchQueries();
    THistoryConfig::SaveReplaceQueries();
    if (TBehaviourConfig::Values.RecentHistoryEnable)
        THistoryConfig::SaveRecentFiles();
}

void TManagerModule::SaveSession()
{
    QList<TSessionConfig::TDocument> records;
    for (const TEditorModule* module : std::as_const(FEditorModules))
        records.append(SessionRecord(module, module == FCurrentModule));
    TSessionConfig::SaveConfig(records);
}

void TManagerModule::CreateFromSessionFiles()
{
    if (!TBehaviourConfig::Values.SaveSession)
        return;
    const QList<TSessionConfig::TDocument>& session = TSessionConfig::Documents;
    QStringList paths;
    for (const TSessionConfig::TDocument& record : session)
        paths.append(record.FilePath);
    if (paths.isEmpty())
        return;

    OpenFiles(paths);
    for (const TSessionConfig::TDocument& record : session)
        if (TEditorModule* module = FindEditor(record.FilePath))
            RestoreSessionRecord(module, record);

    if (FEditorModules.size() > 1 && QFileInfo(TSessionConfig::LastPath).isFile())
        if (TEditorModule* last = FindEditor(TSessionConfig::LastPath))
            ActivateEditor(last);
}

void TManagerModule::ApplyBehaviourSettings()
{
    FMainForm->Instances()->SetActive(TBehaviourConfig::Values.ReuseInstance);
    THistoryConfig::ResetDisabled();
    UpdateTabsPopupFilesRecentMenu();
    EnableTimers();
}

void TManagerModule::CreateTimers()
{
    ExternalTimer = new QTimer(this);
    ExternalTimer->setObjectName(QStringLiteral("ExternalTimer"));
    ExternalTimer->setInterval(ExternalTimerInterval);
    connect(ExternalTimer, &QTimer::timeout, this, &TManagerModule::ExternalTimerTimer);
    AutosaveTimer = new QTimer(this);
    AutosaveTimer->setObjectName(QStringLiteral("AutosaveTimer"));
    connect(AutosaveTimer, &QTimer::timeout, this, &TManagerModule::AutosaveTimerTimer);
    ApplyBehaviourSettings();
}

void TManagerModule::EnableTimers()
{
    // An interval under a second would keep the program writing.
    AutosaveTimer->setInterval(std::max(1, TBehaviourConfig::Values.AutoSaveInterval) * 1000);
    if (TBehaviourConfig::Values.AutoSaveEnable)
        AutosaveTimer->start();
    else
        AutosaveTimer->stop();
    if (TBehaviourConfig::Values.MonitoringExternal)
        ExternalTimer->start();
    else
        ExternalTimer->stop();
}

void TManagerModule::ExternalTimerTimer()
{
    ExternalTimer->stop();
    // Monitoring may have been switched off while a question was open.
    TOnExit restart{[this] {
        if (TBehaviourConfig::Values.MonitoringExternal)
            ExternalTimer->start();
    }};
    // The question's event loop may close documents meanwhile.
    const QList<TEditorModule*> modules = FEditorModules;
    for (TEditorModule* module : modules) {
        if (FConfirmReloadFileVisible || !FEditorModules.contains(module))
            continue;
        const QString path = module->FilePath();
        if (path.trimmed().isEmpty() || !QFileInfo(path).isFile() || module->LastFileSize() == -1)
            continue;
        const qint64 size = TSysUtils::GetSizeOfFile(path);
        if (size == module->LastFileSize())
            continue;

        FConfirmReloadFileVisible = true;
        FManagerForm->EditorTabs->setCurrentWidget(module->Tab());
        const auto answer = TI18nModule::Instance()->Question(
            tr("The file \"%1\" has externally changed. Do you want to reload this file now?").arg(FileName(path)));
        if (!FEditorModules.contains(module)) {
            FConfirmReloadFileVisible = false;
            continue;
        }
        if (answer == QMessageBox::Yes)
            ReloadDocument(module);
        SetCurrentEditorFromActiveTab();
        // Whatever the answer, this change is not reported again.
        module->SetLastFileSize(size);
        FConfirmReloadFileVisible = false;
    }
}

void TManagerModule::ReloadDocument(TEditorModule* module)
{
    // The text comes back as it was last read; the save encoding stays.
    const TTextEncoding* encoding = module->Encoding();
    QString error;
    QsciScintilla* editor = module->Editor();
    editor->setUpdatesEnabled(false);
    const bool loaded = module->LoadFromFile(module->FilePath(), encoding, &error);
    editor->setUpdatesEnabled(true);
    module->SetEncoding(encoding);
    if (!loaded)
        TI18nModule::Instance()->ShowError(
            tr("Sorry, an error ocurr: \"%1\"").arg(QStringLiteral("%1: %2").arg(module->FilePath(), error)));
}

void TManagerModule::AutosaveTimerTimer()
{
    AutosaveTimer->stop();
    // Off as well, so the autosave's own writes are never taken for external changes.
    ExternalTimer->stop();
    TOnExit restart{[this] { EnableTimers(); }};
    SetStatusMessage(tr("Autosaving..."));

    const QList<TEditorModule*> modules = FEditorModules;
    for (TEditorModule* module : modules) {
        if (!module->IsModified())
            continue;
        if (module->IsRemoteFile()) {
            UploadRemoteDocument(module);
            continue;
        }
        const QString path = module->FilePath();
        if (path.trimmed().isEmpty() || !QFileInfo(path).isFile())
            continue;
        // Failures stay silent; the document stays modified for the next tick.
        if (WriteDocument(module, path, true))
            module->SetLastFileSize(TSysUtils::GetSizeOfFile(path));
    }
    FMainActions->UpdateActions();
}

void TManagerModule::UploadRemoteDocument(TEditorModule* module)
{
    // Remote documents go back to their host with the FTP client, which the
    // program does not have yet; local documents are never uploaded.
    Q_UNUSED(module);
}
