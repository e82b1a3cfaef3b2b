#pragma once

#include "config/IniFile.h"

#include <QString>

#include <span>
#include <variant>

template <class TValues>
using TIniField = std::variant<bool TValues::*, int TValues::*, QString TValues::*>;

// The places of the options dialog that show settings made from the tables.
enum class TOptionsPageId
{
    None, // not shown, or shown by a page of its own making
    EditorGeneral,
    EditorColors,
    EditorAutosave,
    EditorSearch,
    EditorPresswork,
    Interface,
    Behaviour,
    History,
};

// How a setting is edited when the field's type alone does not say it.
enum class TSettingControl
{
    Auto,      // bool: check box; int: spin box over Min..Max; text: line edit
    Color,     // int in the 0x00BBGGRR layout: a colour button
    Choice,    // int: a list of Choices, the index is the value
    Slider,    // int: a track bar over Min..Max, Caption is its "%d" label
    Font,      // text: a font name
    Directory, // text: a folder path with a folder button
    Encoding,  // text: the name of one of the program's encodings
    Syntax,    // text: the friendly name of a highlighter
};

// What the options dialog needs to show a setting. Captions are source texts
// of the "TOptionsForm" context (QT_TRANSLATE_NOOP), translated when shown.
struct TSettingView
{
    TOptionsPageId Page = TOptionsPageId::None;
    const char* Caption = nullptr;
    int Min = 0;
    int Max = 0;
    TSettingControl Control = TSettingControl::Auto;
    // Choice: the captions, ended by a null pointer.
    const char* const* Choices = nullptr;
    // Rows with the same group go into one box with this caption.
    const char* Group = nullptr;
    // Spin boxes: the unit shown after the number.
    const char* Suffix = nullptr;
};

// One key of a settings file bound to a field of a settings record. A table of
// them gives both the keys and their order in a new file, and how the options
// dialog shows each one.
template <class TValues>
struct TIniSetting
{
    const char* Section;
    const char* Key;
    TIniField<TValues> Field;
    TSettingView View = {};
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
