/*
 * Registers the Options action with F12 on the main form and in two menus. It opens the options
 * dialog through Run, which builds the dialog, lets the caller choose pages, shows it modally, and
 * then reapplies settings when asked.
 */
#include "options/OptionsCommands.h"

#include "app/ActionList.h"
#include "app/CommandIds.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/MenuContainer.h"

TOptionsCommands::TOptionsCommands(TManagerModule* manager)
    : QObject(manager)
    , FManager(manager)
{
    TActionList* actions = manager->MainActions();
    OptionsAction = actions->Add(TCommandIds::OptionsAction, QStringLiteral("Edit"), tr("Options"),
                                 QKeySequence(Qt::Key_F12), [this] { ShowOptions(); });
    // Added to the main form, so F12 works even when no menu is open.
    manager->MainForm()->addAction(OptionsAction);
    actions->MenuContainer(TMenuIds::Edit)->AddAction(TMenuIds::EditOptions, OptionsAction);
    actions->MenuContainer(TMenuIds::ProgramPopup)->AddAction(TMenuIds::ProgramOptions, OptionsAction);
}

void TOptionsCommands::ShowOptions()
{
    Run([](TOptionsForm&) {}, true);
}

void TOptionsCommands::ShowOptions(TOptionsForm::TPage page, TOptionsForm::TEditorPage editorPage, bool reapply)
{
    Run([page, editorPage](TOptionsForm& form) { form.ShowPage(page, editorPage); }, reapply);
}

void TOptionsCommands::Run(const std::function<void(TOptionsForm&)>& choosePage, bool reapply)
{
    {
        // The inner scope destroys the dialog before settings are reapplied.
        TOptionsForm form(FManager, FManager->MainForm());
        choosePage(form);
        form.exec();
    }
    if (reapply)
        FManager->ApplySettings();
}
