#pragma once

#include "config/IniFile.h"

#include <QString>

#include <span>
#include <variant>

// One key of a settings file bound to a field of a settings record. A table of
// them gives both the keys and their order in a new file.
template <class TValues>
struct TIniSetting
{
    const char* Section;
    const char* Key;
    std::variant<bool TValues::*, int TValues::*, QString TValues::*> Field;
};

// Reads every setting; a missing or malformed value takes the record's default.
template <class TValues>
TValues ReadIniSettings(const TIniFile& ini, std::span<const TIniSetting<TValues>> settings)
{
    const TValues defaults;
    TValues values;
    for (const TIniSetting<TValues>& setting : settings) {
        const QString section = QString::fromLatin1(setting.Section);
        const QString key = QString::fromLatin1(setting.Key);
        std::visit(
            [&](auto field) {
                using TField = std::remove_cvref_t<decltype(values.*field)>;
                if constexpr (std::is_same_v<TField, bool>)
                    values.*field = ini.ReadBool(section, key, defaults.*field);
                else if constexpr (std::is_same_v<TField, int>)
                    values.*field = ini.ReadInteger(section, key, defaults.*field);
                else
                    values.*field = ini.ReadString(section, key, defaults.*field);
            },
            setting.Field);
    }
    return values;
}

template <class TValues>
void WriteIniSettings(TIniFile& ini, std::span<const TIniSetting<TValues>> settings, const TValues& values)
{
    for (const TIniSetting<TValues>& setting : settings) {
        const QString section = QString::fromLatin1(setting.Section);
        const QString key = QString::fromLatin1(setting.Key);
        std::visit(
            [&](auto field) {
                using TField = std::remove_cvref_t<decltype(values.*field)>;
                if constexpr (std::is_same_v<TField, bool>)
                    ini.WriteBool(section, key, values.*field);
                else if constexpr (std::is_same_v<TField, int>)
                    ini.WriteInteger(section, key, values.*field);
                else
                    ini.WriteString(section, key, values.*field);
            },
            setting.Field);
    }
}
