#include "app/ManagerModule.h"

#include "app/ActionList.h"
#include "app/DialogsModule.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "config/BehaviourConfig.h"
#include "config/InterfaceConfig.h"
#include "ui/I18nModule.h"
#include "ui/ManagerForm.h"
#include "ui/PageControl.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QStringDecoder>

namespace {
TManagerModule* Singleton = nullptr;

QString DocsDirectory()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Docs");
}

// Text of a file whose byte-order mark, if any, names its encoding.
QString DecodeText(const QByteArray& bytes)
{
    const auto encoding = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(encoding.value_or(QStringConverter::System));
    return decoder(bytes);
}
} // namespace

TManagerModule::TManagerModule(TMainForm* mainForm)
    : QObject(mainForm)
    , FMainForm(mainForm)
    , FMainActions(new TActionList(this))
    , FManagerForm(new TManagerForm)
    , FDialogsModule(new TDialogsModule(this))
{
    Singleton = this;
    setObjectName(QStringLiteral("ManagerModule"));

    CreateActions();
    CreateMenus();

    FMainForm->setCentralWidget(FManagerForm);
    FManagerForm->show();
    WireTabs();

    FMainForm->setMenuBar(FMainMenu);
    FMainMenu->setVisible(TInterfaceConfig::Values.ShowMainMenu && !TInterfaceConfig::Values.AutohideMainMenu);
}

TManagerModule::~TManagerModule()
{
    FClosingProgram = true;
    FMainForm->StorePlacement(FInFullScreen);
    TInterfaceConfig::SaveConfig();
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
    NewAction = FMainActions->Add(QStringLiteral("NewAction"), QStringLiteral("File"), tr("New"),
                                  QKeySequence(Qt::CTRL | Qt::Key_N), [this] { NewActionExecute(); });
    // Enabled once there is an options dialog to show.
    OptionsAction = FMainActions->Add(QStringLiteral("OptionsAction"), QStringLiteral("Edit"), tr("Options"),
                                      QKeySequence(Qt::Key_F12), {});
    OptionsAction->setEnabled(false);
    ExitAction = FMainActions->Add(QStringLiteral("ExitAction"), QStringLiteral("File"), tr("Exit"),
                                   QKeySequence(Qt::ALT | Qt::Key_4), [this] { ExitActionExecute(); });

    // The window holds the actions so their shortcuts work with the menu hidden.
    FMainForm->addActions(FMainActions->Actions());
}

void TManagerModule::CreateMenus()
{
    FMainMenu = new QMenuBar;
    FMainMenu->setObjectName(QStringLiteral("MainMenu"));
    FileMenu = FMainMenu->addMenu(tr("&File"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    FileMenu->addAction(NewAction);
    FileMenu->addSeparator();
    FileMenu->addAction(ExitAction);
    EditMenu = FMainMenu->addMenu(tr("&Edit"));
    EditMenu->setObjectName(QStringLiteral("EditMenu"));
    EditMenu->addAction(OptionsAction);

    TabsPopup = new QMenu(FMainForm);
    TabsPopup->setObjectName(QStringLiteral("TabsPopup"));
    UserTabsPopup = new QMenu(FMainForm);
    UserTabsPopup->setObjectName(QStringLiteral("UserTabsPopup"));

    for (QMenu* menu : {FileMenu, EditMenu, TabsPopup, UserTabsPopup})
        FMainActions->WatchMenu(menu);
}

void TManagerModule::WireTabs()
{
    TPageControl* editorTabs = FManagerForm->EditorTabs;
    connect(editorTabs, &QTabWidget::currentChanged, this, &TManagerModule::SetCurrentEditorFromActiveTab);
    connect(editorTabs->TabBar(), &QTabBar::tabMoved, this, &TManagerModule::SetCurrentEditorFromActiveTab);
    connect(editorTabs->TabBar(), &TTabBar::TabPressed, this, &TManagerModule::EditorTabsPressed);
    connect(editorTabs->TabBar(), &TTabBar::TabMiddleReleased, this, &TManagerModule::EditorTabsMiddleReleased);

    TPageControl* userTabs = FManagerForm->UserTabs;
    connect(userTabs->TabBar(), &TTabBar::TabPressed, this, &TManagerModule::UserTabsPressed);
    connect(userTabs->TabBar(), &TTabBar::TabMiddleReleased, this, &TManagerModule::UserTabsMiddleReleased);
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

void TManagerModule::EditorTabsMiddleReleased(int)
{
    // The press already made the clicked tab's document current.
    if (FCurrentModule)
        CloseEditor(FCurrentModule);
}

void TManagerModule::UserTabsPressed(int index, Qt::MouseButton button, const QPoint& globalPos)
{
    if (index >= 0 && button == Qt::RightButton)
        ShowPopup(UserTabsPopup, globalPos);
}

void TManagerModule::UserTabsMiddleReleased(int)
{
    TPageControl* userTabs = FManagerForm->UserTabs;
    delete userTabs->currentWidget();
    userTabs->setVisible(userTabs->count() > 0);
}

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
    FEditorModules.append(module);
    FCurrentModule = module;
    if (module->Editor()->isVisible())
        module->Editor()->setFocus();
    FMainActions->UpdateActions();
    return module;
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
    if (FCurrentModule && FCurrentModule->Editor()->isVisible())
        FCurrentModule->Editor()->setFocus();
    FMainActions->UpdateActions();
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

void TManagerModule::CreateFromFirstRun()
{
    if (!TBehaviourConfig::Values.FirstRun)
        return;
    const QString historyPath = DocsDirectory() + QStringLiteral("/History.txt");
    if (!QFileInfo(historyPath).isFile())
        return;
    TEditorModule* module = CreateEditor();
    module->SetCaption(tr("Tovel Editor history"));
    // The history keeps no path, so saving it asks for a name.
    if (LoadFile(module, historyPath))
        module->SetLastFileSize(-1);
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
    module->Editor()->setText(text);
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

void TManagerModule::OpenFile(const QString& filePath)
{
    if (QFileInfo(filePath).isFile())
        OpenFiles({filePath});
}

void TManagerModule::OpenFiles(const QStringList& files)
{
    FOpeningFiles = true;
    DropLoneBlankDocument();
    // From last to first, so the first path ends up current.
    for (auto it = files.crbegin(); it != files.crend(); ++it) {
        const QFileInfo info(*it);
        const QString path = info.absoluteFilePath();
        if (TEditorModule* open = FindEditor(path)) {
            FManagerForm->EditorTabs->setCurrentWidget(open->Tab());
            continue;
        }
        if (!info.isFile())
            continue;
        TEditorModule* module = CreateEditor();
        module->SetCaption(info.fileName());
        if (!LoadFile(module, path))
            break;
        module->SetFilePath(path);
    }
    FOpeningFiles = false;
    EnsureDocument();
    SetCurrentEditorFromActiveTab();
}

bool TManagerModule::LoadFile(TEditorModule* module, const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        TI18nModule::Instance()->ShowError(
            tr("Sorry, an error ocurr: \"%1\"").arg(QStringLiteral("%1: %2").arg(filePath, file.errorString())));
        return false;
    }
    const QByteArray bytes = file.readAll();
    module->Editor()->setText(DecodeText(bytes));
    module->Editor()->setModified(false);
    module->SetLastFileSize(bytes.size());
    return true;
}

bool TManagerModule::CloseEditor(TEditorModule* module)
{
    // Without a way to save here, a modified document is never thrown away.
    if (module->Editor()->isModified())
        return false;
    RemoveEditor(module);
    EnsureDocument();
    return true;
}

bool TManagerModule::CloseAll()
{
    const QList<TEditorModule*> modules = FEditorModules;
    for (TEditorModule* module : modules)
        RemoveEditor(module);
    EnsureDocument();
    return true;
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

void TManagerModule::NewActionExecute()
{
    CreateNewEditor();
}

void TManagerModule::ExitActionExecute()
{
    FMainForm->close();
}
