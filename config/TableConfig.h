#pragma once

#include "config/GeneralConfig.h"
#include "config/IniSetting.h"

#include <QString>

#include <span>

// A settings file read and written whole through one table of its keys. The
// settings class derives from it and gives its record `TValues`, the record
// `Values` held for the run, its `FileName` and its `Settings` table (in the
// order of a new file). Its source file instantiates the reading and writing
// (config/TableConfig.tpp), so that the tables' code is built once.
template <class TConfig>
class TTableConfig
{
public:
    TTableConfig() = delete;

    static QString GetConfigPath()
    {
        return TGeneralConfig::GetUserConfigIniDir() + QLatin1String(TConfig::FileName);
    }

    // A missing or malformed value takes the record's default.
    static void LoadConfig();
    static bool SaveConfig();

    static void ResetToDefaults() { TConfig::Values = typename TConfig::TValues(); }
};
