/*
 * Builds two "Recent files" submenus, one in the File menu and one in the tabs popup, from the
 * recent-files history grouped by directory. Each submenu also offers opening all files, clearing
 * the history, and per-directory actions. Every change to the history goes through
 * UpdateTabsPopupFilesRecentMenu, which rebuilds both submenus.
 */
#include "app/RecentFilesCommands.h"

#include "app/ActionList.h"
#include "app/CommandIds.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/MenuContainer.h"
#include "app/RecentFilesMenu.h"
#include "config/HistoryConfig.h"
#include "ui/I18nModule.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QStyle>
#include <QUrl>

namespace {
// A path or file name as a menu caption, where "&" marks a shortcut key.
QString MenuCaption(const QString& text)
{
    // For example, "R&D.txt" becomes "R&&D.txt", which shows a literal ampersand instead of a
    // shortcut.
    return QString(text).replace(u'&', QStringLiteral("&&"));
}
} // namespace

TRecentFilesCommands::TRecentFilesCommands(TManagerModule* manager)
    : QObject(manager)
    , FManager(manager)
{
    TActionList* actions = manager->MainActions();
    ClearAllRecentAction = actions->Add(TCommandIds::ClearAllRecentAction, QStringLiteral("File"),
                                             tr("Clear recent files history..."), QKeySequence(),
                                             [this] { ClearAllRecentActionExecute(); });
    manager->MainForm()->addAction(ClearAllRecentAction);

    // These are two separate submenus with their own items; each rebuild fills them one at a time.
    MenuRecentFilesMenu = actions->MenuContainer(TMenuIds::File)
                              ->AddMenu(TMenuIds::FileOpen, tr("Recent files"), QStringLiteral("MenuRecentFilesMenu"));
    RecentFilesMenu = actions->MenuContainer(TMenuIds::TabsPopup)
                          ->AddMenu(TMenuIds::TabsOpen, tr("Recent files"), QStringLiteral("RecentFilesMenu"));
}

void TRecentFilesCommands::UpdateTabsPopupFilesRecentMenu()
{
    BuildRecentFilesMenu(RecentFilesMenu);
    UpdateMainMenuFilesRecentMenu();
}

void TRecentFilesCommands::UpdateMainMenuFilesRecentMenu()
{
    BuildRecentFilesMenu(MenuRecentFilesMenu);
}

void TRecentFilesCommands::BuildRecentFilesMenu(QMenu* menu)
{
    // The submenu is disabled first, so an unavailable history leaves it emptied and greyed out.
    menu->menuAction()->setEnabled(false);
    // A rebuild may run from one of these items' own handlers, so they go later.
    for (QAction* item : menu->actions()) {
        menu->removeAction(item);
        // Only group submenus and items parented to `menu` are deleted. ClearAllRecentAction is
        // shared by both submenus and parented elsewhere, so it is only detached.
        if (QMenu* group = item->menu())
            group->deleteLater();
        else if (item->parent() == menu)
            item->deleteLater();
    }
    if (!TRecentFilesMenu::Available())
        return;

    menu->menuAction()->setEnabled(true);
    // The caption carries the current history size.
    ClearAllRecentAction->setText(TRecentFilesMenu::ClearAllCaption(int(THistoryConfig::RecentFiles.size())));
    const QIcon directoryIcon = FManager->MainForm()->style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon fileIcon = FManager->MainForm()->style()->standardIcon(QStyle::SP_FileIcon);
    const QList<TRecentFilesMenu::TGroup> groups = TRecentFilesMenu::Groups(THistoryConfig::RecentFiles);
    for (const TRecentFilesMenu::TGroup& group : groups) {
        auto* groupMenu = new QMenu(MenuCaption(group.Directory), menu);
        groupMenu->setIcon(directoryIcon);
        menu->addMenu(groupMenu);
        for (const QString& path : group.Paths()) {
            QAction* item = groupMenu->addAction(fileIcon, MenuCaption(QFileInfo(path).fileName()));
            // The path is captured by value, so each item opens the path it was built with.
            connect(item, &QAction::triggered, this, [this, path] { FManager->OpenFile(path); });
        }
    }
    menu->addSeparator();
    connect(menu->addAction(tr("Open all files in the history")), &QAction::triggered, this,
            [this] { OpenAllRecentFiles(); });
    menu->addAction(ClearAllRecentAction);

    // This pass relies on the group submenus being the first entries of `menu`, in group order.
    // That way entry i matches groups[i], and the separator and trailing items come after them.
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
                [this, group] { FManager->OpenFiles(group.ExistingPaths()); });
        connect(groupMenu->addAction(tr("Delete this directory history")), &QAction::triggered, this,
                [this, group] {
                    if (TI18nModule::Instance()->Confirm(
                            TRecentFilesMenu::DeleteDirectoryQuestion(int(group.FileNames.size()))))
                        DeleteDirectoryHistory(group.Paths());
                });
    }
}

void TRecentFilesCommands::OpenAllRecentFiles()
{
    // This is a copy, so the filter below compares against the history as it stood before opening.
    const QStringList history = THistoryConfig::RecentFiles;
    const QStringList kept = FManager->OpenFiles(history);
    // What the run filtered out (excluded types) leaves the history.
    THistoryConfig::RecentFiles.removeIf(
        [&](const QString& path) { return history.contains(path) && !kept.contains(path); });
    UpdateTabsPopupFilesRecentMenu();
}

void TRecentFilesCommands::DeleteDirectoryHistory(const QStringList& paths)
{
    THistoryConfig::RemoveRecentFiles(paths);
    UpdateTabsPopupFilesRecentMenu();
}

void TRecentFilesCommands::ClearAllRecentActionExecute()
{
    const int count = int(THistoryConfig::RecentFiles.size());
    // An empty history returns without asking anything.
    if (count == 0 || !TI18nModule::Instance()->Confirm(TRecentFilesMenu::ClearAllQuestion(count)))
        return;
    THistoryConfig::Reset(THistoryConfig::TList::RecentFiles);
    UpdateTabsPopupFilesRecentMenu();
}
