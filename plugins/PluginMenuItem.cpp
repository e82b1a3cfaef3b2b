/*
 * Keeps a plug-in menu item's two identifiers as texts and compares them as integers.
 */
#include "plugins/PluginMenuItem.h"

#include "plugins/PluginTexts.h"

TPluginMenuItem::TPluginMenuItem(const QString& pluginId, const QString& menuItemId, const QString& caption,
                                 QObject* parent)
    : QAction(caption, parent)
    , FPluginID(pluginId)
    , FMenuItemID(menuItemId)
{
}

bool TPluginMenuItem::Matches(int pluginId, int menuItemId) const
{
    int ownPluginId = 0;
    int ownMenuItemId = 0;
    // If either own text fails ToInteger, the item matches nothing, even for the IDs 0 and 0.
    return TPluginTexts::ToInteger(FPluginID, &ownPluginId) && TPluginTexts::ToInteger(FMenuItemID, &ownMenuItemId)
           && ownPluginId == pluginId && ownMenuItemId == menuItemId;
}
