#pragma once

#include <QObject>

class QMenu;
class TManagerModule;
class TPluginMenus;
class TPluginsModule;

// The four "Plugins" menus and the plug-in host behind them: the document
// manager makes this near the end of its creation, which loads the plug-ins
// when the behaviour settings allow them.
class TPluginCommands : public QObject
{
    Q_OBJECT

public:
    explicit TPluginCommands(TManagerModule* manager);
    // Releases the plug-ins; "Plugins.ini" is the manager's to save first.
    ~TPluginCommands() override;

    TPluginsModule* PluginsModule() const { return FPluginsModule; }
    TPluginMenus* Menus() const { return FMenus; }

    // Once, after start-up opened the first documents.
    void InitializePlugins();

    // The main menu's "Plugins" menu and the pop-up menus' "Plugins" items.
    QMenu* PluginsMenu;
    QMenu* ProgramPluginsItem;
    QMenu* TabsPluginsItem;
    QMenu* EditorPluginsItem;

private:
    TManagerModule* FManager;
    TPluginMenus* FMenus;
    TPluginsModule* FPluginsModule;
    bool FInitialized = false;
};
