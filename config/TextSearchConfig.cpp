#include "config/TextSearchConfig.h"

#include "config/GeneralConfig.h"
#include "config/IniSetting.h"

namespace {
using TValues = TTextSearchConfig::TValues;

// In the order the file is written.
const TIniSetting<TValues> Settings[] = {
    {"TextSearch", "WholeWords", &TValues::WholeWords},
    {"TextSearch", "FromCursor", &TValues::FromCursor},
    {"TextSearch", "OnlySelection", &TValues::OnlySelection},
    {"TextSearch", "CaseSensitive", &TValues::CaseSensitive},
    {"TextSearch", "UseRegExp", &TValues::UseRegExp},
    {"TextSearch", "BackwardDir", &TValues::BackwardDir},
    {"FileSearch", "Subdirectories", &TValues::Subdirectories},
};
} // namespace

QString TTextSearchConfig::GetConfigPath()
{
    return TGeneralConfig::GetUserConfigIniDir() + QStringLiteral("Search.ini");
}

void TTextSearchConfig::LoadConfig()
{
    Values = ReadIniSettings<TValues>(TIniFile(GetConfigPath()), Settings);
}

bool TTextSearchConfig::SaveConfig()
{
    TIniFile ini(GetConfigPath());
    WriteIniSettings<TValues>(ini, Settings, Values);
    return TGeneralConfig::UpdateIniFile(ini);
}
