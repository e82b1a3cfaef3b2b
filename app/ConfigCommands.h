#pragma once

#include <QObject>

class QAction;
class TManagerModule;

// The commands that edit the configuration as a whole: the keyboard
// shortcuts, exporting and importing the configuration folder, and the file
// associations. Each opens the piece the options dialog shows as a page.
class TConfigCommands : public QObject
{
    Q_OBJECT

public:
    explicit TConfigCommands(TManagerModule* manager);

    QAction* ShortcutsAction;

private:
    void ShortcutsActionExecute();

    TManagerModule* FManager;
};
