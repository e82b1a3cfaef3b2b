/*
 * Keeps the four menu locations and makes, places and updates the plug-ins' menu items from the
 * parameter lists of their requests. Location finds a location from the plug-in's text. NewItem
 * creates each item and routes its triggered signal to the click handler set by the owner.
 * GetPluginMenuItem finds an existing item by its two identifiers for submenus and updates.
 */
#include "plugins/PluginMenus.h"

#include "config/InterfaceConfig.h"
#include "plugins/PluginMenuItem.h"
#include "plugins/PluginTexts.h"

#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QPixmap>

namespace {
bool MenuIconsShown()
{
    return TInterfaceConfig::Values.ProgramIconsShow;
}

// The picture of a file a plug-in names; a null icon when there is none to load.
QIcon Picture(const QString& path)
{
    // An empty path or one that is not a regular file gives a null icon without loading; so does a
    // file that does not load as a picture.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    const QPixmap pixmap(path);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

// The menu that holds an item's children, made when it gets its first.
QMenu* ChildMenu(QAction* item, QMenu* parentMenu)
{
    if (!item->menu()) {
        auto* menu = new QMenu(item->text(), parentMenu);
        item->setMenu(menu);
    }
    return item->menu();
}

void ShowPluginsItem(QMenu* pluginsMenu)
{
    pluginsMenu->menuAction()->setVisible(true);
}
} // namespace

TPluginMenus::TPluginMenus(QObject* parent)
    : QObject(parent)
{
}

void TPluginMenus::SetLocation(TLocation location, QWidget* menu, QMenu* pluginsMenu)
{
    // TLocation counts from 1, so MainMenu, which is 1, goes into slot 0; only the four enum
    // values are valid here.
    FLocations[size_t(location) - 1] = {menu, pluginsMenu};
}

QMenu* TPluginMenus::PluginsMenu(TLocation location) const
{
    return FLocations[size_t(location) - 1].PluginsMenu;
}

QMenu* TPluginMenus::PluginsMenu(const QString& location) const
{
    const TMenuLocation* found = Location(location);
    return found ? found->PluginsMenu : nullptr;
}

const TPluginMenus::TMenuLocation* TPluginMenus::Location(const QString& location) const
{
    // Exactly "1" to "4": "01" is not a location.
    if (location.size() != 1 || location[0] < u'1' || location[0] > u'4')
        return nullptr;
    // Location "1" is slot 0, and a slot whose Plugins menu was never set counts as no location.
    const TMenuLocation& found = FLocations[size_t(location[0].unicode() - u'1')];
    return found.PluginsMenu ? &found : nullptr;
}

TPluginMenuItem* TPluginMenus::NewItem(const QString& pluginId, const QString& menuItemId, const QString& caption,
                                       bool showOnlyIfSelectedText, QObject* parent)
{
    auto* item = new TPluginMenuItem(pluginId, menuItemId, TPluginTexts::ForDisplay(caption, TPluginTexts::CaptionBound), parent);
    item->SetShowOnlyIfSelectedText(showOnlyIfSelectedText);
    // The handler is read when the item is triggered, so a later SetClickHandler also applies to
    // items made earlier.
    connect(item, &QAction::triggered, this, [this, item] {
        if (FClickHandler)
            FClickHandler(item);
    });
    return item;
}

void TPluginMenus::AddMenuItem(const QStringList& params)
{
    // params.value(1) answers empty when the list is too short, so no location is found; past that
    // check, indexes up to 5 must exist.
    const TMenuLocation* location = Location(params.value(1));
    if (!location)
        return;
    // The Plugins item becomes visible even before the new item is made.
    ShowPluginsItem(location->PluginsMenu);
    TPluginMenuItem* item =
        NewItem(params[0], params[2], params[3], TPluginTexts::IsTrue(params[5]), location->PluginsMenu);
    if (MenuIconsShown()) {
        const QIcon picture = Picture(params[4]);
        // With icons shown, a missing or unloadable picture falls back to the theme's add-on icon.
        item->setIcon(picture.isNull() ? QIcon::fromTheme(QStringLiteral("application-x-addon")) : picture);
    }
    location->PluginsMenu->addAction(item);
}

void TPluginMenus::AddSubmenuItem(const QStringList& params)
{
    const TMenuLocation* location = Location(params.value(1));
    if (!location)
        return;
    ShowPluginsItem(location->PluginsMenu);
    // The parent is searched in the whole menu and not only in the Plugins branch; params[3] is
    // the parent's item ID, 2 the new ID, 4 the caption, 5 the picture, 6 the flag.
    TPluginMenuItem* parent = GetPluginMenuItem(location->Menu->actions(), params[0], params[3]);
    if (!parent)
        return;
    // The child menu takes the parent item's own menu as its Qt parent when there is one.
    QMenu* parentMenu = qobject_cast<QMenu*>(parent->parent());
    QMenu* children = ChildMenu(parent, parentMenu ? parentMenu : location->PluginsMenu);
    TPluginMenuItem* item = NewItem(params[0], params[2], params[4], TPluginTexts::IsTrue(params[6]), children);
    if (MenuIconsShown())
        item->setIcon(Picture(params[5]));
    children->addAction(item);
}

void TPluginMenus::UpdateMenuItem(const QStringList& params)
{
    const TMenuLocation* location = Location(params.value(1));
    if (!location)
        return;
    // Unlike AddSubmenuItem, this searches only the Plugins branch.
    TPluginMenuItem* item = GetPluginMenuItem(location->PluginsMenu->actions(), params[0], params[2]);
    if (!item)
        return;
    const QString caption = TPluginTexts::ForDisplay(params[3], TPluginTexts::CaptionBound);
    item->setText(caption);
    if (item->menu())
        item->menu()->setTitle(caption);
    // A null picture keeps the old icon.
    if (MenuIconsShown())
        if (const QIcon picture = Picture(params[4]); !picture.isNull())
            item->setIcon(picture);
    item->SetShowOnlyIfSelectedText(TPluginTexts::IsTrue(params[5]));
}

void TPluginMenus::UpdateEnabledState(QMenu* pluginsMenu, bool hasSelection)
{
    for (QAction* child : pluginsMenu->actions()) {
        // An item whose submenu has children is not changed itself, only its children are; an
        // empty submenu is treated like a childless item.
        if (child->menu() && !child->menu()->actions().isEmpty()) {
            UpdateEnabledState(child->menu(), hasSelection);
            continue;
        }
        if (auto* item = qobject_cast<TPluginMenuItem*>(child); item && item->ShowOnlyIfSelectedText())
            item->setEnabled(hasSelection);
    }
}

TPluginMenuItem* TPluginMenus::GetPluginMenuItem(const QList<QAction*>& items, const QString& pluginId,
                                                 const QString& menuItemId)
{
    int wantedPlugin = 0;
    int wantedItem = 0;
    // Identifiers that do not parse find nothing, and no menu is walked.
    if (!TPluginTexts::ToInteger(pluginId, &wantedPlugin) || !TPluginTexts::ToInteger(menuItemId, &wantedItem))
        return nullptr;
    for (QAction* child : items) {
        // Each item is checked before its submenu, so the first match in depth-first order is
        // returned.
        if (auto* item = qobject_cast<TPluginMenuItem*>(child); item && item->Matches(wantedPlugin, wantedItem))
            return item;
        if (child->menu())
            if (TPluginMenuItem* found = GetPluginMenuItem(child->menu()->actions(), pluginId, menuItemId))
                return found;
    }
    return nullptr;
}
