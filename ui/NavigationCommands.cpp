/*
 * Creates the F6 brother-files toggle and the F5 open-tabs action, puts them in both the View menu
 * and the program popup, and keeps their state in step through an update handler. The brother
 * files list follows the current document's folder. It is refreshed when it is shown, when the
 * current document is saved under a new name, and when a first document arrives while it is empty.
 * An application-wide event filter keeps the panel level with the editors and hides it on Escape.
 */
#include "ui/NavigationCommands.h"

#include "app/ActionList.h"
#include "app/CommandIds.h"
#include "app/EditorModule.h"
#include "app/FileCommands.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/MenuContainer.h"
#include "config/InterfaceConfig.h"
#include "ui/BrotherFilesListBox.h"
#include "ui/ManagerForm.h"
#include "ui/OpenTabsForm.h"
#include "ui/PageControl.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QStandardPaths>

namespace {
// More tabs than fit a glance make the dialog worth it.
constexpr int OpenTabsMinimum = 6;
} // namespace

TNavigationCommands::TNavigationCommands(TManagerModule* manager)
    : QObject(manager)
    , FManager(manager)
    , FPanel(manager->ManagerForm()->BrotherFilesPanel)
    , FList(manager->ManagerForm()->BrotherFilesListBox)
{
    TActionList* actions = manager->MainActions();
    BrotherFilesAction = actions->Add(QString::fromLatin1(TCommandIds::BrotherFilesAction), QStringLiteral("View"),
                                      tr("Brother files"), QKeySequence(Qt::Key_F6), [this] { ToggleBrotherFiles(); });
    BrotherFilesAction->setCheckable(true);
    OpenTabsAction = actions->Add(QString::fromLatin1(TCommandIds::OpenTabsAction), QStringLiteral("View"),
                                  tr("Open tabs"), QKeySequence(Qt::Key_F5), [this] { ShowOpenTabs(); });
    // Adding the actions to the main window lets their shortcuts fire anywhere in that window.
    for (QAction* action : {BrotherFilesAction, OpenTabsAction})
        manager->MainForm()->addAction(action);
    actions->AddUpdateHandler([this] {
        // With 5 documents open the action is disabled, so F5 does nothing until a sixth opens.
        OpenTabsAction->setEnabled(FManager->EditorModules().size() >= OpenTabsMinimum);
        BrotherFilesAction->setChecked(BrotherFilesVisible());
    });

    using namespace TMenuIds;
    for (const auto& [menu, panels, tabs] : {std::tuple{View, ViewPanels, ViewTabs},
                                              std::tuple{TMenuIds::ProgramPopup, ProgramPanels, ProgramTabs}}) {
        TMenuContainer* container = actions->MenuContainer(menu);
        // Between "Main menu" and "Statusbar".
        container->AddActionBefore(panels, actions->Find(QString::fromLatin1(TCommandIds::StatusBarAction)),
                                   BrotherFilesAction);
        container->AddAction(tabs, OpenTabsAction);
    }

    connect(FList, &TBrotherFilesListBox::OpenFileRequested, this, [this](const QString& path) {
        FManager->OpenFile(path);
    });
    connect(manager->FileCommands(), &TFileCommands::SavedUnderNewName, this, [this](TEditorModule* module) {
        // A new name can move the current document to another folder, so the list is forced to
        // reload.
        if (module == FManager->CurrentModule())
            RefreshBrotherFiles(true);
    });
    // Escape anywhere in the main window hides the list.
    qApp->installEventFilter(this);

    const auto& settings = TInterfaceConfig::Values;
    // The list is restored at start only when both settings are set; ToggleBrotherFiles then shows
    // the hidden panel.
    if (settings.BrotherFilesShow && settings.BrotherFilesVisible)
        ToggleBrotherFiles();
}

QString TNavigationCommands::BrotherFilesDirectory(const TEditorModule* module)
{
    // Remote files and documents without a path skip their own folder, as does a path whose parent
    // folder no longer exists.
    if (module && !module->FilePath().isEmpty() && !module->IsRemoteFile()) {
        const QString directory = QFileInfo(module->FilePath()).absolutePath();
        if (QFileInfo(directory).isDir())
            return directory;
    }
    // A stored folder that is empty or gone is replaced by the desktop and written back into the
    // settings.
    QString& stored = TInterfaceConfig::Values.BrotherFilesDirectory;
    stored = stored.trimmed();
    if (stored.isEmpty() || !QFileInfo(stored).isDir())
        stored = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return stored;
}

bool TNavigationCommands::BrotherFilesVisible() const
{
    return !FPanel->isHidden();
}

void TNavigationCommands::RefreshBrotherFiles(bool force)
{
    // Nothing is listed while there is no current document or the list is hidden.
    if (!FManager->CurrentModule() || !BrotherFilesVisible())
        return;
    FList->UpdateBrotherFilesListBox(BrotherFilesDirectory(FManager->CurrentModule()), force);
}

void TNavigationCommands::DocumentCreated()
{
    if (FList->Count() == 0)
        RefreshBrotherFiles(false);
}

void TNavigationCommands::ToggleBrotherFiles()
{
    // The panel is aligned before it is shown, so it first appears already below the tab strip.
    AlignPanel();
    FPanel->setVisible(!BrotherFilesVisible());
    BrotherFilesAction->setChecked(BrotherFilesVisible());
    // Stored with the interface settings at exit.
    TInterfaceConfig::Values.BrotherFilesVisible = BrotherFilesVisible();
    // After a hide this returns at once, because the list is no longer visible.
    RefreshBrotherFiles(false);
}

void TNavigationCommands::ShowOpenTabs()
{
    TOpenTabsForm form(FManager->EditorModules(), [this](TEditorModule* module) { FManager->ActivateEditor(module); },
                       FManager->MainForm());
    form.exec();
    // Runs whether or not a tab was chosen, so the current editor always matches whichever tab
    // ended up active.
    FManager->SetCurrentEditorFromActiveTab();
}

void TNavigationCommands::AlignPanel()
{
    // Level with the editors, below the tabs however high they are drawn.
    FPanel->layout()->setContentsMargins(0, FManager->ManagerForm()->EditorTabs->TabBar()->height(), 0, 1);
}

bool TNavigationCommands::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed on the application, so it sees the tab bar's resizes and every key
    // event in every window.
    if (event->type() == QEvent::Resize && watched == FManager->ManagerForm()->EditorTabs->TabBar())
        AlignPanel();
    // Only an Escape release that is not auto-repeated counts, and only in the main window while
    // the list shows; the event still goes on to its target.
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
        && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == FManager->MainForm()
        && BrotherFilesVisible() && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
        BrotherFilesAction->trigger();
    return QObject::eventFilter(watched, event);
}
