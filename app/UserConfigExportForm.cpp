/*
 * Runs an export: asks for a destination folder, places the fixed archive name in it, and runs
 * TConfigArchive::Export inside RunOperation with Progress as its callback. Then it either reveals
 * the archive or confirms, closes on success, shows the error on failure, and stays open on
 * cancel.
 */
#include "app/UserConfigExportForm.h"

#include "app/DialogsModule.h"
#include "app/ManagerModule.h"
#include "app/SysUtils.h"
#include "config/ConfigArchive.h"
#include "config/GeneralConfig.h"
#include "ui/I18nModule.h"

#include <QCheckBox>
#include <QDir>
#include <QVBoxLayout>

TUserConfigExportForm::TUserConfigExportForm(TManagerModule* manager, QWidget* owner)
    : TUserConfigForm(manager, tr("Tovel Editor - User config export"), tr("User config export"),
                      tr("Save all your settings, histories, themes and word lists into one ZIP file, to restore "
                         "them later here or on another computer."),
                      owner)
    , OpenFolderCheck(new QCheckBox(tr("Open the destination folder when finish"), this))
{
    setObjectName(QStringLiteral("UserConfigExportForm"));
    // Checked by default, so after a successful export the archive is shown in the file manager.
    OpenFolderCheck->setChecked(true);
    FOptionsLayout->addWidget(OpenFolderCheck);
}

QString TUserConfigExportForm::ArchiveFileName()
{
    return tr("Tovel Editor User Config Exported File.zip");
}

void TUserConfigExportForm::Go()
{
    const QString folder = FManager->DialogsModule()->ChooseDirectory(
        tr("Choose the Zip file destination directory path"), TSysUtils::GetUserDesktopDirPath());
    // A cancelled folder choice leaves the dialog open and does nothing.
    if (folder.isEmpty())
        return;
    const QString archivePath = QDir(folder).filePath(ArchiveFileName());
    // The callback passes on Progress's answer, which turns false once the user cancels or closes
    // the window.
    const TConfigArchive::TResult result = RunOperation([&] {
        return TConfigArchive::Export(TGeneralConfig::GetUserConfigDir(), archivePath,
                                      [this](const QString& item) { return Progress(item); });
    });
    switch (result.Outcome) {
    case TConfigArchive::TOutcome::Done:
        if (OpenFolderCheck->isChecked())
            TSysUtils::ExploreFile(archivePath);
        else
            TI18nModule::Instance()->ShowInformation(tr("Operation completed!"));
        accept();
        break;
    // Cancelled shows no message and leaves the dialog open for another try.
    case TConfigArchive::TOutcome::Cancelled:
        break;
    case TConfigArchive::TOutcome::Failed:
        TI18nModule::Instance()->ShowError(tr("Sorry, an error ocurr: \"%1\"").arg(result.Error));
        break;
    }
}
