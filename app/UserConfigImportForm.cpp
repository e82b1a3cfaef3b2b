/*
 * Runs an import: asks for an archive, reads its comment to check that the export wrote it, and
 * asks the user before going on if not. It then runs TConfigArchive::Import inside RunOperation
 * with Progress as its callback. On success it records whether the user wants a restart and
 * closes.
 */
#include "app/UserConfigImportForm.h"

#include "app/DialogsModule.h"
#include "app/ManagerModule.h"
#include "app/SysUtils.h"
#include "config/ConfigArchive.h"
#include "config/GeneralConfig.h"
#include "ui/I18nModule.h"

#include <QFileInfo>

TUserConfigImportForm::TUserConfigImportForm(TManagerModule* manager, QWidget* owner)
    : TUserConfigForm(manager, tr("Tovel Editor - User config import"), tr("User config import"),
                      tr("Restore the settings, histories, themes and word lists of a ZIP file made by the user "
                         "config export. They replace the current ones."),
                      owner)
{
    setObjectName(QStringLiteral("UserConfigImportForm"));
}

void TUserConfigImportForm::Go()
{
    const QStringList chosen = FManager->DialogsModule()->ChooseFilesToOpen(
        tr("Choose a previously exported Tovel Editor Zip file"), TSysUtils::GetUserDesktopDirPath(),
        TDialogsModule::ToDialogFilter(tr("Zip files|*.zip")));
    if (chosen.isEmpty())
        return;
    // Only the first chosen file is used.
    const QString archivePath = chosen.first();
    QString error;
    // An empty optional means the archive could not be read; `error` then holds the reason, which
    // is shown before stopping.
    const std::optional<QByteArray> comment = TConfigArchive::ReadComment(archivePath, &error);
    if (!comment) {
        TI18nModule::Instance()->ShowError(tr("Sorry, an error ocurr: \"%1\"").arg(error));
        return;
    }
    // A foreign comment does not refuse the file. The user may still go on, and declining ends the
    // command with nothing changed.
    if (*comment != TConfigArchive::ArchiveComment
        && !TI18nModule::Instance()->Confirm(tr("The \"%1\" file did not appear as a valid Tovel Editor exported "
                                                "file. Do you want to continue?")
                                                 .arg(QFileInfo(archivePath).fileName())))
        return;

    const TConfigArchive::TResult result = RunOperation([&] {
        return TConfigArchive::Import(archivePath, TGeneralConfig::GetUserConfigDir(),
                                      [this](const QString& item) { return Progress(item); });
    });
    switch (result.Outcome) {
    case TConfigArchive::TOutcome::Done:
        // The answer is stored for RestartRequested, which the caller reads after the dialog
        // closes.
        FRestartRequested = TI18nModule::Instance()->Confirm(
            tr("Operation completed! Do you want to restart the program now? Modified documents are asked "
               "about first."));
        accept();
        break;
    // Cancelled shows no message and the dialog stays open.
    case TConfigArchive::TOutcome::Cancelled:
        break;
    case TConfigArchive::TOutcome::Failed:
        TI18nModule::Instance()->ShowError(tr("Sorry, an error ocurr: \"%1\"").arg(result.Error));
        break;
    }
}
