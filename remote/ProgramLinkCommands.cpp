/*
 * Builds the two Run menus and keeps them current. Each link item carries LinkProperty with its
 * program ID. LinkItems uses that mark to find the link items, so a rebuild deletes just those and
 * leaves the separator and the options action in place. Menus are rebuilt at construction and
 * after the options dialog. Item enablement is refreshed each time a menu is about to show.
 * Running an item checks the executable, fills the link's argument template with the current
 * document's path, and starts the program through TProgramLauncher.
 */
#include "remote/ProgramLinkCommands.h"

#include "app/ActionList.h"
#include "app/CommandGuard.h"
#include "app/CommandIds.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/MenuContainer.h"
#include "config/InterfaceConfig.h"
#include "config/ProgramsConfig.h"
#include "options/OptionsCommands.h"
#include "remote/ProgramLauncher.h"
#include "ui/I18nModule.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QMenu>

namespace {
// Name of the dynamic property that marks link items; its value is the program ID.
const char LinkProperty[] = "programLink";
}

TProgramLinkCommands::TProgramLinkCommands(TManagerModule* manager)
    : QObject(manager)
    , FManager(manager)
{
    TActionList* actions = manager->MainActions();
    ProgramsOptionsAction = actions->Add(QString::fromLatin1(TCommandIds::ProgramsOptionsAction), QStringLiteral("Edit"),
                                         tr("Programs options"), QKeySequence(),
                                         [this] { ProgramsOptionsActionExecute(); });
    // The options dialog opens on its programs page once there is one.

    const auto addRunMenu = [&](const char* container, const char* group, const char* name) {
        QMenu* menu = actions->MenuContainer(QString::fromLatin1(container))
                          ->AddMenu(QString::fromLatin1(group), tr("Run"), QString::fromLatin1(name));
        // The menu starts as separator plus options action, and link items are later inserted
        // above both.
        menu->addSeparator();
        menu->addAction(ProgramsOptionsAction);
        connect(menu, &QMenu::aboutToShow, this, &TProgramLinkCommands::UpdateRunItems);
        FRunMenus.append(menu);
    };
    addRunMenu(TMenuIds::Edit, TMenuIds::EditRun, "MenuRunMenu");
    addRunMenu(TMenuIds::EditorPopup, TMenuIds::EditorRun, "RunMenu");
    UpdateRunMenus();
}

QList<QAction*> TProgramLinkCommands::LinkItems(const QMenu* menu) const
{
    QList<QAction*> items;
    for (QAction* action : menu->actions())
        if (action->property(LinkProperty).isValid())
            items.append(action);
    return items;
}

void TProgramLinkCommands::UpdateRunMenus()
{
    const QStringList ids = TProgramsConfig::GetAllProgramLinksIDs();
    QFileIconProvider icons;
    for (QMenu* menu : std::as_const(FRunMenus)) {
        // Deleting the old actions also removes them from the menu; the separator and the options
        // action carry no property and stay.
        qDeleteAll(LinkItems(menu));
        // IDs come in configuration order, and each item goes before the current first action. For
        // IDs A, B, C the menu reads C, B, A, separator, options. The options action is always
        // present, so value(0) is never null.
        for (const QString& id : ids) {
            QString caption = id;
            // Ampersands are doubled so an ID like "A&B" shows literally instead of marking B as a
            // shortcut key. The id captured for running is left unchanged.
            auto* item = new QAction(caption.replace(u'&', QStringLiteral("&&")), menu);
            item->setProperty(LinkProperty, id);
            const QString executable = TProgramsConfig::GetProgramLinkByID(id).ExecPath;
            // With icons on, an existing executable shows its file icon, and anything else shows
            // the theme's run icon.
            if (TInterfaceConfig::Values.ProgramIconsShow)
                item->setIcon(QFileInfo(executable).isFile() ? icons.icon(QFileInfo(executable))
                                                             : QIcon::fromTheme(QStringLiteral("system-run")));
            connect(item, &QAction::triggered, this, [this, id] {
                TCommandGuard* guard = FManager->CommandGuard();
                // A click that comes while the guard is letting events run is dropped. Otherwise
                // the run happens inside a command scope, as for actions of the list.
                if (guard->LettingEventsRun())
                    return;
                TCommandGuard::TScope command(*guard);
                RunProgramLink(id);
            });
            // Each new one goes on top: the links show newest section first.
            menu->insertAction(menu->actions().value(0), item);
        }
    }
    // Enablement follows the current document right away instead of waiting for the next menu
    // display.
    UpdateRunItems();
}

void TProgramLinkCommands::UpdateRunItems()
{
    const TEditorModule* module = FManager->CurrentModule();
    // A remote document's path names a file on the host, and a document with no existing local
    // file has nothing to pass. Both leave the link items disabled.
    const bool localFile = module && !module->IsRemoteFile() && QFileInfo(module->FilePath()).isFile();
    for (QMenu* menu : std::as_const(FRunMenus))
        for (QAction* item : LinkItems(menu))
            item->setEnabled(localFile);
}

void TProgramLinkCommands::RunProgramLink(const QString& programID)
{
    const TEditorModule* module = FManager->CurrentModule();
    if (!module)
        return;
    const TProgramLinkData link = TProgramsConfig::GetProgramLinkByID(programID);
    // An empty or missing executable path offers the options dialog instead of starting anything.
    // Declining does nothing more.
    if (link.ExecPath.isEmpty() || !QFileInfo(link.ExecPath).exists()) {
        if (TI18nModule::Instance()->Confirm(
                tr("Missing executable path! Do you want to open the program links options now?")))
            ProgramsOptionsActionExecute();
        return;
    }
    QString error;
    // The template is filled with the document's file path, and Start's failure text is shown as
    // is.
    if (!TProgramLauncher::Start(link.ExecPath, TProgramLauncher::BuildArguments(link.Arguments, module->FilePath()),
                                 &error))
        TI18nModule::Instance()->ShowError(tr("Sorry, an error ocurr: \"%1\"").arg(error));
}

void TProgramLinkCommands::ProgramsOptionsActionExecute()
{
    FManager->OptionsCommands()->ShowOptions(TOptionsForm::ProgramsPage);
    // The menus are rebuilt after ShowOptions returns, whether or not any link changed.
    UpdateRunMenus();
}
