#pragma once

#include <QObject>

#include <functional>

class QAction;
class TManagerModule;

// Exporting and importing the configuration folder, and the restart that
// reads an imported configuration.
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

    QAction* UserConfigExportAction;
    QAction* UserConfigImportAction;

private:
    void UserConfigExportActionExecute();
    void UserConfigImportActionExecute();

    TManagerModule* FManager;
    std::function<bool()> FProgramStarter;
};
