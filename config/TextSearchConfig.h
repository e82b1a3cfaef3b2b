#pragma once

#include <QString>

// Settings of "Search.ini": the search options the dialogs start from, held
// for the whole run.
class TTextSearchConfig
{
public:
    TTextSearchConfig() = delete;

    struct TValues
    {
        // [TextSearch]
        bool WholeWords = false;
        bool FromCursor = false;
        bool OnlySelection = false;
        bool CaseSensitive = false;
        bool UseRegExp = false;
        bool BackwardDir = false;
        // [FileSearch]
        bool Subdirectories = false;

        bool operator==(const TValues&) const = default;
    };

    static TValues Values;

    static QString GetConfigPath();
    static void LoadConfig();
    static bool SaveConfig();
    static void ResetToDefaults() { Values = TValues(); }
};

inline TTextSearchConfig::TValues TTextSearchConfig::Values;
