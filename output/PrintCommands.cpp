/*
 * Registers the five Print actions in the main action list, puts them in the same order into the
 * Print submenus of the File menu and of the tabs' popup menu, and keeps their enabled state in
 * step with the current editor through an update handler. Each handler either passes the current
 * editor, its caption and a mode to the print helpers, or opens the printer setup or the options
 * window.
 */
#include "output/PrintCommands.h"

#include "app/ActionList.h"
#include "app/CommandIds.h"
#include "app/DialogsModule.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/MenuContainer.h"
#include "options/OptionsCommands.h"
#include "output/PrintUtils.h"

#include <Qsci/qsciscintilla.h>
#include <QMenu>

TPrintCommands::TPrintCommands(TManagerModule* manager)
    : QObject(manager)
    , FManager(manager)
{
    TActionList* actions = manager->MainActions();
    // Each action is filed under the "Print" group of the main list and also added to the main
    // window, so its shortcut works wherever the focus is in that window.
    const auto add = [&](const char* id, const QString& caption, const QKeySequence& shortcut,
                         TActionList::THandler execute) {
        QAction* action = actions->Add(QString::fromLatin1(id), QStringLiteral("Print"), caption, shortcut,
                                       std::move(execute));
        manager->MainForm()->addAction(action);
        return action;
    };
    // Print and Selection both print at once in PrintMode; only the second argument, which limits
    // the run to the selected text, tells them apart.
    PrintAction = add(TCommandIds::PrintAction, tr("Print"), QKeySequence(Qt::CTRL | Qt::Key_P),
                      [this] { PrintCurrent(TPrintUtils::PrintMode, false); });
    PrintPreviewAction = add(TCommandIds::PrintPreviewAction, tr("Preview"), QKeySequence(Qt::ALT | Qt::Key_P),
                             [this] { PrintCurrent(TPrintUtils::PreviewMode, false); });
    PrintSelectionAction = add(TCommandIds::PrintSelectionAction, tr("Selection"), QKeySequence(),
                               [this] { PrintCurrent(TPrintUtils::PrintMode, true); });
    PrintConfigAction = add(TCommandIds::PrintConfigAction, tr("Config"), QKeySequence(),
                            [this] { TPrintUtils::ShowConfigDialog(FManager->MainForm()); });
    // Settings of other pages changed there wait for the next "Options".
    PrintOptionsAction = add(TCommandIds::PrintOptionsAction, tr("Options"), QKeySequence(), [this] {
        FManager->OptionsCommands()->ShowOptions(TOptionsForm::EditorPage, TOptionsForm::PressworkPage, false);
    });
    actions->AddUpdateHandler([this] { PrintActionsUpdate(); });

    // Both menus receive this one list, so they show the same action objects in the same order.
    const QList<QAction*> inOrder{PrintAction, PrintPreviewAction, PrintSelectionAction, PrintConfigAction,
                                  PrintOptionsAction};
    const auto addMenu = [&](const char* container, const char* group, const char* name) {
        QMenu* menu = actions->MenuContainer(QString::fromLatin1(container))
                          ->AddMenu(QString::fromLatin1(group), tr("Print"), QString::fromLatin1(name));
        menu->addActions(inOrder);
        actions->WatchMenu(menu);
    };
    addMenu(TMenuIds::File, TMenuIds::FilePrint, "MenuPrintMenu");
    addMenu(TMenuIds::TabsPopup, TMenuIds::TabsPrint, "PrintMenu");
}

void TPrintCommands::PrintActionsUpdate()
{
    // With no current editor, all three actions are disabled.
    const TEditorModule* current = FManager->CurrentModule();
    // Whitespace prints: only an empty text has nothing to print.
    const bool hasText = current && current->Editor()->length() > 0;
    PrintAction->setEnabled(hasText);
    PrintPreviewAction->setEnabled(hasText);
    PrintSelectionAction->setEnabled(current && current->Editor()->hasSelectedText());
}

void TPrintCommands::PrintCurrent(int mode, bool selectionOnly)
{
    // Does nothing when no editor module is current.
    if (TEditorModule* current = FManager->CurrentModule())
        TPrintUtils::PreparePrintTask(current->Editor(), current->Caption(), mode, selectionOnly,
                                      FManager->DialogsModule());
}
