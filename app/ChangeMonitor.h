#pragma once

#include <QObject>

class QTimer;
class TEditorModule;
class TFileCommands;
class TManagerModule;

// Watches the open files for changes made by other programs and saves
// modified documents on its own: the manager's ExternalTimer and
// AutosaveTimer with their ticks.
class TChangeMonitor : public QObject
{
    Q_OBJECT

public:
    TChangeMonitor(TManagerModule* manager, TFileCommands* files);

    // Starts and stops the timers as the behaviour settings say.
    void EnableTimers();
    void ExternalTimerTimer();
    void AutosaveTimerTimer();
    bool ConfirmReloadFileVisible() const { return FConfirmReloadFileVisible; }

    QTimer* ExternalTimer;
    QTimer* AutosaveTimer;

private:
    void ReloadDocument(TEditorModule* module);
    void UploadRemoteDocument(TEditorModule* module);

    TManagerModule* FManager;
    TFileCommands* FFiles;
    bool FConfirmReloadFileVisible = false;
};
