/*
 * Keeps Plugins.ini in the user configuration folder as one section per plugin folder name, each
 * holding an Active flag. Each call reads the file afresh and saves through
 * TGeneralConfig::UpdateIniFile, returning its result.
 */
#include "config/PluginsConfig.h"

#include "config/GeneralConfig.h"
#include "config/IniFile.h"

#include <QFileInfo>

namespace {
const QString ActiveKey = QStringLiteral("Active");
} // namespace

QString TPluginsConfig::GetConfigPath()
{
    return TGeneralConfig::GetUserConfigIniDir() + QStringLiteral("Plugins.ini");
}

bool TPluginsConfig::IsPluginActive(const QString& pluginDirName)
{
    // A missing file, section or key reads as inactive.
    return TIniFile(GetConfigPath()).ReadBool(pluginDirName, ActiveKey, false);
}

bool TPluginsConfig::ActivatePlugin(const QString& pluginDirName, bool activate)
{
    TIniFile ini(GetConfigPath());
    ini.WriteBool(pluginDirName, ActiveKey, activate);
    return TGeneralConfig::UpdateIniFile(ini);
}

QStringList TPluginsConfig::DefaultPlugins()
{
    return {QStringLiteral("Brindle"),  QStringLiteral("Outline"), QStringLiteral("Reflow"),
            QStringLiteral("Checksum"), QStringLiteral("Charmap"), QStringLiteral("Sorter"),
            QStringLiteral("Counter")};
}

bool TPluginsConfig::SetDefaultPlugins()
{
    TIniFile ini(GetConfigPath());
    for (const QString& name : DefaultPlugins())
        ini.WriteBool(name, ActiveKey, true);
    return TGeneralConfig::UpdateIniFile(ini);
}

bool TPluginsConfig::SaveConfig()
{
    TIniFile ini(GetConfigPath());
    const QString pluginsDir = TGeneralConfig::GetPluginsDir();
    // Erases each section whose name is not a folder under the plugins directory. The loop walks
    // the name list taken before any erasure, so erasing does not disturb it.
    for (const QString& section : ini.ReadSections())
        if (!QFileInfo(pluginsDir + section).isDir())
            ini.EraseSection(section);
    return TGeneralConfig::UpdateIniFile(ini);
}
