#pragma once

#include "plugins/TovelEditorPlugin.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;
class TManagerModule;
class TPluginMenuItem;
class TPluginMenus;
class TPluginModule;

// The plug-in host: finds the plug-ins under the plug-ins directory, loads
// the active ones, answers their requests and passes them the user's menu
// clicks. One instance for the run; the callback handed to plug-ins forwards
// to it.
class TPluginsModule : public QObject
{
    Q_OBJECT

public:
    TPluginsModule(TManagerModule* manager, TPluginMenus* menus, QObject* parent = nullptr);
    // Releases the libraries in the order they were found.
    ~TPluginsModule() override;

    static TPluginsModule* Instance();

    // Every candidate found, in order: the plug-in with identifier i + 1 at i.
    const QList<TPluginModule*>& LoadedPlugins() const { return FLoadedPlugins; }
    int LoadedCount() const { return FLoadedCount; }

    // For a run without plug-ins (asked for on the command line, or offered
    // after a plug-in brought the program down): LoadPlugins then loads and
    // lists none, and "Plugins.ini" keeps which are active for the next run.
    static void SetLoadingSuppressed(bool suppressed);
    static bool LoadingSuppressed();

    // Finds the plug-ins in `pluginsDir` (made when missing) and loads the
    // valid ones "Plugins.ini" marks active. Runs once.
    void LoadPlugins(const QString& pluginsDir);

    TPluginModule* GetPluginByID(int id) const;
    // Tells every active plug-in, in order; answers are dropped.
    void ExecutePluginsCallback(int code, const QStringList& params = {});
    // The answer of plug-in `pluginId`; empty when it is not there or not active.
    QString ExecutePluginCallback(int pluginId, int code, const QStringList& params = {});

    // A menu holding "Plugins" item `pluginsMenu` opens.
    void PluginMenuPopup(QMenu* pluginsMenu);
    void PluginMenuItemClick(TPluginMenuItem* item);

    // What plug-ins call: answers a request as the plug-in header describes.
    static const TovelChar* TOVEL_PLUGIN_CALL HostCallback(int32_t pluginId, int32_t code,
                                                             const TovelChar* const* params, int32_t lastIndex);

private:
    // Calls an active plug-in with the journal naming it meanwhile.
    QString Call(TPluginModule* plugin, int code, const QStringList& params);
    const TovelChar* OnPluginCallback(int pluginId, int code, const QStringList& params);
    QString Answer(int code, const QStringList& params);

    TManagerModule* FManager;
    TPluginMenus* FMenus;
    QList<TPluginModule*> FLoadedPlugins;
    int FLoadedCount = 0;
    // Requests being answered, one inside another.
    int FRequestDepth = 0;
};
