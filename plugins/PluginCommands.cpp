/*
 * Creates the four "Plugins" menus, the plug-in menus object and the plugins module, and wires
 * them together. Each menu is registered with TPluginMenus as a location, clicks on plug-in items
 * reach the module through the click handler, and opening a menu lets the module update its
 * plug-in branch. Plug-ins are loaded in the constructor when the behaviour settings allow it, but
 * PLUGIN_INITIALIZE goes out only from InitializePlugins, and only once.
 */
#include "plugins/PluginCommands.h"

#include "app/ActionList.h"
#include "app/CommandIds.h"
#include "app/ManagerModule.h"
#include "app/MenuContainer.h"
#include "config/BehaviourConfig.h"
#include "config/GeneralConfig.h"
#include "plugins/PluginMenuItem.h"
#include "plugins/PluginMenus.h"
#include "plugins/PluginsModule.h"
#include "plugins/TovelEditorPlugin.h"
#include "ui/ViewCommands.h"

#include <QMenu>
#include <QMenuBar>

TPluginCommands::TPluginCommands(TManagerModule* manager)
    : QObject(manager)
    , FManager(manager)
    , FMenus(new TPluginMenus(this))
    , FPluginsModule(new TPluginsModule(manager, FMenus, this))
{
    TActionList* actions = manager->MainActions();
    // Adds a hidden submenu to a container's group and gives its action the same object name as
    // the menu.
    const auto pluginsItem = [&](const char* container, const char* group, const QString& title, const char* name) {
        QMenu* menu = actions->MenuContainer(QString::fromLatin1(container))
                          ->AddMenu(QString::fromLatin1(group), title, QString::fromLatin1(name));
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        // Hidden until a plug-in puts something there.
        menu->menuAction()->setVisible(false);
        return menu;
    };
    PluginsMenu = pluginsItem(TMenuIds::MainMenu, TMenuIds::MainPlugins, tr("P&lugins"), "PluginsMenu");
    ProgramPluginsItem = pluginsItem(TMenuIds::ProgramPopup, TMenuIds::ProgramPlugins, tr("Plugins"), "ProgramPluginsItem");
    TabsPluginsItem = pluginsItem(TMenuIds::TabsPopup, TMenuIds::TabsPlugins, tr("Plugins"), "TabsPluginsItem");
    EditorPluginsItem = pluginsItem(TMenuIds::EditorPopup, TMenuIds::EditorPlugins, tr("Plugins"), "EditorPluginsItem");

    // Each location pairs the whole menu with its Plugins item; AddSubmenuItem searches the whole
    // menu for a parent item.
    FMenus->SetLocation(TPluginMenus::MainMenu, manager->MainMenu(), PluginsMenu);
    FMenus->SetLocation(TPluginMenus::ProgramPopup, manager->ProgramPopup, ProgramPluginsItem);
    FMenus->SetLocation(TPluginMenus::TabsPopup, manager->TabsPopup, TabsPluginsItem);
    FMenus->SetLocation(TPluginMenus::EditorPopup, manager->EditorPopup, EditorPluginsItem);
    FMenus->SetClickHandler([this](TPluginMenuItem* item) { FPluginsModule->PluginMenuItemClick(item); });

    // The main menu reacts when its "Plugins" menu opens, the pop-up menus
    // when they open; the syntax selector's menu acts as the tabs' one.
    const auto onOpen = [this](QMenu* menu, QMenu* pluginsMenu) {
        connect(menu, &QMenu::aboutToShow, this, [this, pluginsMenu] { FPluginsModule->PluginMenuPopup(pluginsMenu); });
    };
    // For the main menu the signal comes from the Plugins menu itself, so that menu is passed as
    // both arguments.
    onOpen(PluginsMenu, PluginsMenu);
    onOpen(manager->ProgramPopup, ProgramPluginsItem);
    onOpen(manager->TabsPopup, TabsPluginsItem);
    onOpen(manager->EditorPopup, EditorPluginsItem);
    if (manager->ViewCommands() && manager->ViewCommands()->SyntaxPopup)
        onOpen(manager->ViewCommands()->SyntaxPopup, TabsPluginsItem);

    if (TBehaviourConfig::Values.UsePlugins)
        FPluginsModule->LoadPlugins(TGeneralConfig::GetPluginsDir());
}

TPluginCommands::~TPluginCommands()
{
    // Deleted here, so the module and its plug-ins go before the menus object, which the QObject
    // base deletes afterwards.
    delete std::exchange(FPluginsModule, nullptr);
}

void TPluginCommands::InitializePlugins()
{
    // A second call does nothing, so plug-ins receive PLUGIN_INITIALIZE at most once.
    if (FInitialized)
        return;
    FInitialized = true;
    FPluginsModule->ExecutePluginsCallback(PLUGIN_INITIALIZE);
}
