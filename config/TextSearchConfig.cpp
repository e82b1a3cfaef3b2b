#include "config/TextSearchConfig.h"

#include "config/TableConfig.tpp"

#include <QtGlobal>

#define T(text) QT_TRANSLATE_NOOP("TOptionsForm", text)

namespace {
using TValues = TTextSearchConfig::TValues;

// In the order the file is written.
const TIniSetting<TValues> Table[] = {
    {"TextSearch", "WholeWords", &TValues::WholeWords,
     {.Page = TOptionsPageId::EditorSearch, .Caption = T("Whole words"), .Group = T("Default search options")}},
    {"TextSearch", "FromCursor", &TValues::FromCursor,
     {.Page = TOptionsPageId::EditorSearch, .Caption = T("From the cursor"), .Group = T("Default search options")}},
    {"TextSearch", "OnlySelection", &TValues::OnlySelection,
     {.Page = TOptionsPageId::EditorSearch, .Caption = T("Only in the selection"), .Group = T("Default search options")}},
    {"TextSearch", "CaseSensitive", &TValues::CaseSensitive,
     {.Page = TOptionsPageId::EditorSearch, .Caption = T("Case sensitive"), .Group = T("Default search options")}},
    {"TextSearch", "UseRegExp", &TValues::UseRegExp,
     {.Page = TOptionsPageId::EditorSearch, .Caption = T("Regular expression"), .Group = T("Default search options")}},
    {"TextSearch", "BackwardDir", &TValues::BackwardDir,
     {.Page = TOptionsPageId::EditorSearch, .Caption = T("Backward direction"), .Group = T("Default search options")}},
    {"FileSearch", "Subdirectories", &TValues::Subdirectories,
     {.Page = TOptionsPageId::EditorSearch, .Caption = T("Search in subdirectories"), .Group = T("Search in files")}},
};
} // namespace

const std::span<const TIniSetting<TTextSearchConfig::TValues>> TTextSearchConfig::Settings = Table;

template class TTableConfig<TTextSearchConfig>;
