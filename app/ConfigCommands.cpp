/*
 * Adds the configuration export and import actions to the Edit menu and, when an import asks for
 * it, restarts the program. The restart suspends settings writes and queues a close of the main
 * window. If the close is refused, writes resume. Otherwise the instance link is turned off and
 * the stored starter launches a new copy, with an error shown if that fails.
 */
#include "app/ConfigCommands.h"

#include "app/ActionList.h"
#include "app/AppInstances.h"
#include "app/CommandIds.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/MenuContainer.h"
#include "app/SysUtils.h"
#include "app/UserConfigExportForm.h"
#include "app/UserConfigImportForm.h"
#include "config/GeneralConfig.h"
#include "ui/I18nModule.h"

TConfigCommands::TConfigCommands(TManagerModule* manager)
    : QObject(manager)
    , FManager(manager)
{
    TActionList* actions = manager->MainActions();
    UserConfigExportAction = actions->Add(TCommandIds::UserConfigExportAction, QStringLiteral("Edit"),
                                          tr("Export configuration..."), QKeySequence(),
                                          [this] { UserConfigExportActionExecute(); });
    UserConfigImportAction = actions->Add(TCommandIds::UserConfigImportAction, QStringLiteral("Edit"),
                                          tr("Import configuration..."), QKeySequence(),
                                          [this] { UserConfigImportActionExecute(); });
    for (QAction* action : {UserConfigExportAction, UserConfigImportAction})
        actions->MenuContainer(TMenuIds::Edit)->AddAction(TMenuIds::EditOptions, action);
    // The default starter launches a copy of this program; SetProgramStarter replaces it.
    FProgramStarter = &TSysUtils::StartProgramCopy;
}

void TConfigCommands::UserConfigExportActionExecute()
{
    TUserConfigExportForm form(FManager);
    form.exec();
}

void TConfigCommands::UserConfigImportActionExecute()
{
    TUserConfigImportForm form(FManager);
    form.exec();
    // Only an import form that reports a restart request leads to the restart.
    if (form.RestartRequested())
        RestartAfterImport();
}

void TConfigCommands::RestartAfterImport()
{
    // Writes stay off from here, so the closing program does not replace the imported settings
    // with its own; the queued call turns them back on only when the close is refused.
    TGeneralConfig::SetWritesSuspended(true);
    // Outside every command, as a close from the window's button; this
    // object goes with the document manager when the close succeeds.
    QMainWindow* mainForm = FManager->MainForm();
    QMetaObject::invokeMethod(
        mainForm,
        [mainForm, starter = FProgramStarter] {
            if (!mainForm->close()) {
                TGeneralConfig::SetWritesSuspended(false);
                return;
            }
            // The new copy must not hand its command line to this one.
            static_cast<TMainForm*>(mainForm)->Instances()->SetActive(false);
            if (!starter())
                TI18nModule::Instance()->ShowError(
                    tr("Sorry, an error ocurr: \"%1\"").arg(tr("The program could not be started again.")));
        },
        Qt::QueuedConnection);
}
