/*
 * Stores program links in "Programs.ini". Keys maps the two keys to TProgramLinkData fields, and
 * each call opens the file again through a new TIniFile. Saves and deletes return the result of
 * TGeneralConfig::UpdateIniFile.
 */
#include "config/ProgramsConfig.h"

#include "config/GeneralConfig.h"
#include "config/IniFile.h"
#include "config/IniSetting.h"

namespace {
// In the order of a new section.
const TIniKey<TProgramLinkData> Keys[] = {
    {"ExecPath", &TProgramLinkData::ExecPath},
    {"Arguments", &TProgramLinkData::Arguments},
};
} // namespace

QString TProgramsConfig::GetConfigPath()
{
    return TGeneralConfig::GetUserConfigIniDir() + QStringLiteral("Programs.ini");
}

QStringList TProgramsConfig::GetAllProgramLinksIDs()
{
    return TIniFile(GetConfigPath()).ReadSections();
}

TProgramLinkData TProgramsConfig::GetProgramLinkByID(const QString& programID)
{
    // The file object is a temporary here: nothing is written back, so reading has no effect on
    // disk.
    return ReadIniKeys<TProgramLinkData>(TIniFile(GetConfigPath()), programID, Keys);
}

bool TProgramsConfig::SaveProgramLinksData(const QString& programID, const TProgramLinkData& linkData)
{
    TIniFile ini(GetConfigPath());
    WriteIniKeys<TProgramLinkData>(ini, programID, Keys, linkData);
    return TGeneralConfig::UpdateIniFile(ini);
}

bool TProgramsConfig::DeleteProgramLinkByID(const QString& programID)
{
    TIniFile ini(GetConfigPath());
    // Deleting an identifier that has no section counts as success and leaves the file untouched.
    if (!ini.SectionExists(programID))
        return true;
    ini.EraseSection(programID);
    return TGeneralConfig::UpdateIniFile(ini);
}

bool TProgramsConfig::ExistsSomeProgramLink()
{
    // Reads the full section list only to test whether it is empty.
    return !GetAllProgramLinksIDs().isEmpty();
}
