#pragma once

#include <QString>
#include <QStringList>

// Puts the plug-ins shipped beside the program into the user's plug-ins
// directory, so that they are there from the first start. A directory the
// user already has is never touched.
class TPluginInstaller
{
public:
    TPluginInstaller() = delete;

    // "Plugins" beside the executable.
    static QString ShippedPluginsDir();
    // Copies each plug-in directory of `shippedDir` that `pluginsDir` lacks;
    // the names of those copied.
    static QStringList InstallShipped(const QString& shippedDir, const QString& pluginsDir);
};
