#pragma once

#include <QObject>

#include <functional>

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

    // Closes the program the normal way, asking about modified documents,
    // and starts it again, so the imported configuration is read. The running
    // program writes no settings from here on; when the user keeps the
    // program open, nothing restarts and its settings are written again.
    void RestartAfterImport();
    // What starts the new copy; tests replace it.
    void SetProgramStarter(std::function<bool()> starter) { FProgramStarter = std::move(starter); }

    QAction* ShortcutsAction;
    QAction* UserConfigExportAction;
    QAction* UserConfigImportAction;
    QAction* AssociationsAction;

private:
    void ShortcutsActionExecute();
    void UserConfigExportActionExecute();
    void UserConfigImportActionExecute();
    void AssociationsActionExecute();

    TManagerModule* FManager;
    std::function<bool()> FProgramStarter;
};
