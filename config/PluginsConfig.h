#pragma once

#include <QString>
#include <QStringList>

// "Plugins.ini": which plug-ins are active, one section per plug-in directory
// name with the key "Active". A plug-in without a section is not active.
// Every operation reads the file afresh and writes it at once; a change takes
// effect at the next start.
class TPluginsConfig
{
public:
    TPluginsConfig() = delete;

    static QString GetConfigPath();

    static bool IsPluginActive(const QString& pluginDirName);
    // False when the file could not be written (already reported).
    static bool ActivatePlugin(const QString& pluginDirName, bool activate);
    // The plug-ins active from the first start: the shipped sample first,
    // then those delivered separately.
    static bool SetDefaultPlugins();
    static QStringList DefaultPlugins();
    // Forgets the plug-ins whose directories are gone, then writes the file.
    static bool SaveConfig();
};
