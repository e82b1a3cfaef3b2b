/*
 * Maps each host section of "Remote.ini" to a TRemoteData through the five-key table, opening a
 * new TIniFile on every call. Both saving and deleting write through
 * TGeneralConfig::UpdatePrivateIniFile, unlike the other files in this folder, and return its
 * result.
 */
#include "config/RemoteConfig.h"

#include "config/GeneralConfig.h"
#include "config/IniFile.h"
#include "config/IniSetting.h"

namespace {
// In the order of a new section.
const TIniKey<TRemoteData> Keys[] = {
    {"InitDir", &TRemoteData::InitDir},
    {"HostName", &TRemoteData::HostName},
    {"UserName", &TRemoteData::UserName},
    {"HostPort", &TRemoteData::HostPort},
    {"UserPass", &TRemoteData::UserPass},
};
} // namespace

QString TRemoteConfig::GetConfigPath()
{
    return TGeneralConfig::GetUserConfigIniDir() + QStringLiteral("Remote.ini");
}

bool TRemoteConfig::ExistsSomeHost()
{
    return !GetAllHostIDs().isEmpty();
}

QStringList TRemoteConfig::GetAllHostIDs()
{
    return TIniFile(GetConfigPath()).ReadSections();
}

TRemoteData TRemoteConfig::GetDataByHostID(const QString& hostID)
{
    return ReadIniKeys<TRemoteData>(TIniFile(GetConfigPath()), hostID, Keys);
}

bool TRemoteConfig::SaveHostData(const QString& hostID, const TRemoteData& hostData)
{
    // Works on a copy so the caller's record keeps its own InitDir. Only a blank value is
    // replaced: "  " is stored as "/", while " /pub " is stored untrimmed.
    TRemoteData stored = hostData;
    if (stored.InitDir.trimmed().isEmpty())
        stored.InitDir = QStringLiteral("/");
    TIniFile ini(GetConfigPath());
    WriteIniKeys<TRemoteData>(ini, hostID, Keys, stored);
    // The passwords are in this write, so it goes through the private variant rather than
    // UpdateIniFile.
    return TGeneralConfig::UpdatePrivateIniFile(ini);
}

bool TRemoteConfig::DeleteHostByID(const QString& hostID)
{
    TIniFile ini(GetConfigPath());
    // A missing section means there is nothing to delete, so the call returns true without
    // writing.
    if (!ini.SectionExists(hostID))
        return true;
    ini.EraseSection(hostID);
    return TGeneralConfig::UpdatePrivateIniFile(ini);
}
