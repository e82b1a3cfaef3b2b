#pragma once

#include <QObject>

class QAction;
class QMenu;
class TManagerModule;

// The two "Recent files" menus (main menu and tabs menu), grouped by folder,
// with their commands on the recent-files history.
class TRecentFilesCommands : public QObject
{
    Q_OBJECT

public:
    explicit TRecentFilesCommands(TManagerModule* manager);

    // Rebuilds both menus; the second only the main menu's.
    void UpdateTabsPopupFilesRecentMenu();
    void UpdateMainMenuFilesRecentMenu();

    QAction* ClearAllRecentAction = nullptr;
    QMenu* RecentFilesMenu = nullptr;     // in TabsPopup
    QMenu* MenuRecentFilesMenu = nullptr; // in FileMenu

private:
    void BuildRecentFilesMenu(QMenu* menu);
    void OpenAllRecentFiles();
    void DeleteDirectoryHistory(const QStringList& paths);
    void ClearAllRecentActionExecute();

    TManagerModule* FManager;
};
