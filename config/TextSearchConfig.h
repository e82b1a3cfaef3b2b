#pragma once

#include "config/TableConfig.h"

#include <QString>

// Settings of "Search.ini": the search options the dialogs start from, held
// for the whole run.
class TTextSearchConfig : public TTableConfig<TTextSearchConfig>
{
public:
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
        // Symbolic links out of the searched folders are followed.
        bool FollowLinksOut = false;

        bool operator==(const TValues&) const = default;
    };

    static TValues Values;

    static constexpr char FileName[] = "Search.ini";
    static const std::span<const TIniSetting<TValues>> Settings;
};

inline TTextSearchConfig::TValues TTextSearchConfig::Values;
