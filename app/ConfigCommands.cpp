#include "app/ConfigCommands.h"

#include "app/ActionList.h"
#include "app/CommandIds.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/MenuContainer.h"
#include "app/ShortcutsPage.h"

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
    actions->MenuContainer(TMenuIds::Edit)->AddAction(TMenuIds::EditOptions, ShortcutsAction);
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
