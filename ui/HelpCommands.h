#pragma once

#include <QObject>

class QAction;
class QMenu;
class TManagerModule;

// The "Help" menu: the user's guide, the history of releases, the web site,
// the support page and the about box.
class THelpCommands : public QObject
{
    Q_OBJECT

public:
    explicit THelpCommands(TManagerModule* manager);

    static QString HistoryFilePath();

    // Opens the history of releases as a new, unnamed document.
    void ShowHistory();

    QAction* HelpAction;
    QAction* HistoryAction;
    QAction* WebsiteAction;
    QAction* SupportAction;
    QAction* AboutAction;
    QMenu* HelpMenu;

private:
    TManagerModule* FManager;
};
