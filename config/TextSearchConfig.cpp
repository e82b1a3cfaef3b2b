/*
 * Defines the key table through which TTableConfig reads and writes the search settings for
 * TTextSearchConfig. Six flags are stored under [TextSearch] and two under [FileSearch], and each
 * row ties a key to one TValues member. Every row also describes a check box on the editor search
 * options page: the [TextSearch] rows share the "Default search options" group and the
 * [FileSearch] rows share "Search in files". The row order is the order keys are written to a new
 * file.
 */
#include "config/TextSearchConfig.h"

#include "config/TableConfig.tpp"

#include <QtGlobal>

namespace {
using TValues = TTextSearchConfig::TValues;

// In the order the file is written.
const TIniSetting<TValues> Table[] = {
    {"TextSearch", "WholeWords", &TValues::WholeWords,
     {.Page = TOptionsPageId::EditorSearch,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Whole words"),
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Default search options")}},
    {"TextSearch", "FromCursor", &TValues::FromCursor,
     {.Page = TOptionsPageId::EditorSearch,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "From the cursor"),
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Default search options")}},
    {"TextSearch", "OnlySelection", &TValues::OnlySelection,
     {.Page = TOptionsPageId::EditorSearch,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Only in the selection"),
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Default search options")}},
    {"TextSearch", "CaseSensitive", &TValues::CaseSensitive,
     {.Page = TOptionsPageId::EditorSearch,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Case sensitive"),
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Default search options")}},
    {"TextSearch", "UseRegExp", &TValues::UseRegExp,
     {.Page = TOptionsPageId::EditorSearch,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Regular expression"),
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Default search options")}},
    {"TextSearch", "BackwardDir", &TValues::BackwardDir,
     {.Page = TOptionsPageId::EditorSearch,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Backward direction"),
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Default search options")}},
    {"FileSearch", "Subdirectories", &TValues::Subdirectories,
     {.Page = TOptionsPageId::EditorSearch,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Search in subdirectories"),
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Search in files")}},
    {"FileSearch", "FollowLinksOut", &TValues::FollowLinksOut,
     {.Page = TOptionsPageId::EditorSearch,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Follow links out of the searched folders"),
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Search in files")}},
};
} // namespace

// The span's length comes from the array, so adding a row to Table is enough for the key to be
// read, written and shown.
const std::span<const TIniSetting<TTextSearchConfig::TValues>> TTextSearchConfig::Settings = Table;

// Builds LoadConfig and SaveConfig for this class from TableConfig.tpp. Code that sees only
// TableConfig.h links against these copies.
template class TTableConfig<TTextSearchConfig>;
