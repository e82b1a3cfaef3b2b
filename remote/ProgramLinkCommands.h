#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class TManagerModule;

// The "Run" menus of the edit menu and the editor's menu: one item per
// program link of "Programs.ini", newest section first, then "Programs
// options". An item starts its program on the current document's file.
class TProgramLinkCommands : public QObject
{
    Q_OBJECT

public:
    explicit TProgramLinkCommands(TManagerModule* manager);

    // Rebuilds the link items of both menus from "Programs.ini" (at start and
    // after the options dialog closed).
    void UpdateRunMenus();
    // Enables the link items when the current document is a local file that exists.
    void UpdateRunItems();
    // Runs the link named `programID` on the current document.
    void RunProgramLink(const QString& programID);

    QList<QMenu*> RunMenus() const { return FRunMenus; }
    // The link items of a menu, top to bottom.
    QList<QAction*> LinkItems(const QMenu* menu) const;

    QAction* ProgramsOptionsAction;

private:
    void ProgramsOptionsActionExecute();

    TManagerModule* FManager;
    QList<QMenu*> FRunMenus;
};
