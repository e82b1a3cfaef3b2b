#pragma once

// The reading and writing of a TTableConfig, included by the source file of
// each settings class that instantiates it.

#include "config/TableConfig.h"

template <class TConfig>
void TTableConfig<TConfig>::LoadConfig()
{
    const TIniFile ini(GetConfigPath());
    if (ini.Damaged())
        TGeneralConfig::KeepDamagedFile(ini.FileName());
    TConfig::Values = ReadIniSettings<typename TConfig::TValues>(ini, TConfig::Settings);
}

template <class TConfig>
bool TTableConfig<TConfig>::SaveConfig()
{
    TIniFile ini(GetConfigPath());
    WriteIniSettings<typename TConfig::TValues>(ini, TConfig::Settings, TConfig::Values);
    return TGeneralConfig::UpdateIniFile(ini);
}
