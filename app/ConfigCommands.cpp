#include "app/ConfigCommands.h"

#include "app/ActionList.h"
#include "app/AppInstances.h"
#include "options/AssociationsPage.h"
#include "app/CommandIds.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/MenuContainer.h"
#include "options/ShortcutsPage.h"
#include "app/SysUtils.h"
#include "app/UserConfigExportForm.h"
#include "app/UserConfigImportForm.h"
#include "config/GeneralConfig.h"
#include "ui/I18nModule.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

TConfigCommands::TConfigCommands(TManagerModule* manager)
    : QObject(manager)
    , FManager(manager)
{
    TActionList* actions = manager->MainActions();
    ShortcutsAction = actions->Add(TCommandIds::ShortcutsAction, QStringLiteral("Edit"), tr("Keyboard shortcuts..."),
                                   QKeySequence(), [this] { ShortcutsActionExecute(); });
    UserConfigExportAction = actions->Add(TCommandIds::UserConfigExportAction, QStringLiteral("Edit"),
                                          tr("Export configuration..."), QKeySequence(),
                                          [this] { UserConfigExportActionExecute(); });
    UserConfigImportAction = actions->Add(TCommandIds::UserConfigImportAction, QStringLiteral("Edit"),
                                          tr("Import configuration..."), QKeySequence(),
                                          [this] { UserConfigImportActionExecute(); });
    AssociationsAction = actions->Add(TCommandIds::AssociationsAction, QStringLiteral("Edit"), tr("File associations..."),
                                      QKeySequence(), [this] { AssociationsActionExecute(); });
    for (QAction* action : {ShortcutsAction, UserConfigExportAction, UserConfigImportAction, AssociationsAction})
        actions->MenuContainer(TMenuIds::Edit)->AddAction(TMenuIds::EditOptions, action);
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
    if (form.RestartRequested())
        RestartAfterImport();
}

void TConfigCommands::AssociationsActionExecute()
{
    QDialog dialog(FManager->MainForm());
    dialog.setObjectName(QStringLiteral("AssociationsForm"));
    dialog.setWindowTitle(tr("Tovel Editor - File associations"));
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new TAssociationsPage(*FManager->SyntaxModule(), &dialog));
    layout->addWidget(buttons);
    dialog.resize(560, 520);
    dialog.exec();
}

void TConfigCommands::RestartAfterImport()
{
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

void TConfigCommands::ShortcutsActionExecute()
{
    QDialog dialog(FManager->MainForm());
    dialog.setObjectName(QStringLiteral("ShortcutsForm"));
    dialog.setWindowTitle(tr("Tovel Editor - Keyboard shortcuts"));
    auto* page = new TShortcutsPage(FManager->MainActions(), &dialog);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(tr("Ok"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(page);
    layout->addWidget(buttons);
    dialog.resize(560, 480);
    if (dialog.exec() == QDialog::Accepted)
        page->Apply();
    else
        page->Revert();
}
