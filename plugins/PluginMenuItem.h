#pragma once

#include <QAction>
#include <QString>

// A menu item a plug-in added: whose it is and the identifier the plug-in
// chose, both kept as the plug-in gave them. Owned by its menu.
class TPluginMenuItem : public QAction
{
    Q_OBJECT

public:
    TPluginMenuItem(const QString& pluginId, const QString& menuItemId, const QString& caption, QObject* parent);

    QString PluginID() const { return FPluginID; }
    QString MenuItemID() const { return FMenuItemID; }
    // Enabled only while the current document has a selection.
    bool ShowOnlyIfSelectedText() const { return FShowOnlyIfSelectedText; }
    void SetShowOnlyIfSelectedText(bool value) { FShowOnlyIfSelectedText = value; }

    // Both identifiers equal these as integers; a text that is not a decimal
    // integer matches nothing.
    bool Matches(int pluginId, int menuItemId) const;

private:
    QString FPluginID;
    QString FMenuItemID;
    bool FShowOnlyIfSelectedText = false;
};
