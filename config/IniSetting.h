#pragma once

#include "config/IniFile.h"

#include <QString>

#include <span>
#include <variant>

template <class TValues>
using TIniField = std::variant<bool TValues::*, int TValues::*, QString TValues::*>;

// One key of a settings file bound to a field of a settings record. A table of
// them gives both the keys and their order in a new file.
template <class TValues>
struct TIniSetting
{
    const char* Section;
    const char* Key;
    TIniField<TValues> Field;
};

// One key of a record stored once per section, where the sections are named
// at run time (one per remote host, one per program link).
template <class TValues>
struct TIniKey
{
    const char* Key;
    TIniField<TValues> Field;
};

namespace IniSettingDetail {
template <class TValues>
void ReadField(const TIniFile& ini, const QString& section, const QString& key, TIniField<TValues> field,
               const TValues& defaults, TValues& values)
{
    std::visit(
        [&](auto member) {
            using TField = std::remove_cvref_t<decltype(values.*member)>;
            if constexpr (std::is_same_v<TField, bool>)
                values.*member = ini.ReadBool(section, key, defaults.*member);
            else if constexpr (std::is_same_v<TField, int>)
                values.*member = ini.ReadInteger(section, key, defaults.*member);
            else
                values.*member = ini.ReadString(section, key, defaults.*member);
        },
        field);
}

template <class TValues>
void WriteField(TIniFile& ini, const QString& section, const QString& key, TIniField<TValues> field,
                const TValues& values)
{
    std::visit(
        [&](auto member) {
            using TField = std::remove_cvref_t<decltype(values.*member)>;
            if constexpr (std::is_same_v<TField, bool>)
                ini.WriteBool(section, key, values.*member);
            else if constexpr (std::is_same_v<TField, int>)
                ini.WriteInteger(section, key, values.*member);
            else
                ini.WriteString(section, key, values.*member);
        },
        field);
}
} // namespace IniSettingDetail

// Reads every setting; a missing or malformed value takes the record's default.
template <class TValues>
TValues ReadIniSettings(const TIniFile& ini, std::span<const TIniSetting<TValues>> settings)
{
    const TValues defaults;
    TValues values;
    for (const TIniSetting<TValues>& setting : settings)
        IniSettingDetail::ReadField(ini, QString::fromLatin1(setting.Section), QString::fromLatin1(setting.Key),
                                    setting.Field, defaults, values);
    return values;
}

template <class TValues>
void WriteIniSettings(TIniFile& ini, std::span<const TIniSetting<TValues>> settings, const TValues& values)
{
    for (const TIniSetting<TValues>& setting : settings)
        IniSettingDetail::WriteField(ini, QString::fromLatin1(setting.Section), QString::fromLatin1(setting.Key),
                                     setting.Field, values);
}

// The record of one section; missing or malformed values take the defaults.
template <class TValues>
TValues ReadIniKeys(const TIniFile& ini, const QString& section, std::span<const TIniKey<TValues>> keys)
{
    const TValues defaults;
    TValues values;
    for (const TIniKey<TValues>& key : keys)
        IniSettingDetail::ReadField(ini, section, QString::fromLatin1(key.Key), key.Field, defaults, values);
    return values;
}

template <class TValues>
void WriteIniKeys(TIniFile& ini, const QString& section, std::span<const TIniKey<TValues>> keys, const TValues& values)
{
    for (const TIniKey<TValues>& key : keys)
        IniSettingDetail::WriteField(ini, section, QString::fromLatin1(key.Key), key.Field, values);
}
