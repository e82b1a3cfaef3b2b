#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

#include <array>
#include <functional>

class QAction;
class QMenu;
class QWidget;
class TPluginMenuItem;

// The plug-ins' items in the four "Plugins" menus: adding and changing them
// on request, and their enabled state when a menu opens. A "Plugins" item
// stays hidden until a plug-in adds something at its location.
class TPluginMenus : public QObject
{
    Q_OBJECT

public:
    // The locations, as plug-ins name them ("1" to "4").
    enum TLocation { MainMenu = 1, ProgramPopup = 2, TabsPopup = 3, EditorPopup = 4 };

    explicit TPluginMenus(QObject* parent = nullptr);

    // `menu` is the whole menu (the menu bar for the main menu) and
    // `pluginsMenu` its "Plugins" item.
    void SetLocation(TLocation location, QWidget* menu, QMenu* pluginsMenu);
    QMenu* PluginsMenu(TLocation location) const;
    // The "Plugins" item of a location text; null for any other text.
    QMenu* PluginsMenu(const QString& location) const;

    // Who handles a click on a new item.
    void SetClickHandler(std::function<void(TPluginMenuItem*)> handler) { FClickHandler = std::move(handler); }

    // The menu requests; their parameters as the plug-in passed them.
    void AddMenuItem(const QStringList& params);
    void AddSubmenuItem(const QStringList& params);
    void UpdateMenuItem(const QStringList& params);

    // Enables each childless item that wants a selection exactly when
    // `hasSelection`, in the whole branch below `pluginsMenu`.
    static void UpdateEnabledState(QMenu* pluginsMenu, bool hasSelection);
    // Depth first below `items`; null when no item matches.
    static TPluginMenuItem* GetPluginMenuItem(const QList<QAction*>& items, const QString& pluginId,
                                              const QString& menuItemId);

private:
    struct TMenuLocation
    {
        QWidget* Menu = nullptr;
        QMenu* PluginsMenu = nullptr;
    };

    const TMenuLocation* Location(const QString& location) const;
    TPluginMenuItem* NewItem(const QString& pluginId, const QString& menuItemId, const QString& caption,
                             bool showOnlyIfSelectedText, QObject* parent);

    std::array<TMenuLocation, 4> FLocations;
    std::function<void(TPluginMenuItem*)> FClickHandler;
};
