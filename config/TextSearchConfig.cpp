#include "config/TextSearchConfig.h"

#include "config/TableConfig.tpp"

namespace {
using TValues = TTextSearchConfig::TValues;

// In the order the file is written.
const TIniSetting<TValues> Table[] = {
    {"TextSearch", "WholeWords", &TValues::WholeWords},
    {"TextSearch", "FromCursor", &TValues::FromCursor},
    {"TextSearch", "OnlySelection", &TValues::OnlySelection},
    {"TextSearch", "CaseSensitive", &TValues::CaseSensitive},
    {"TextSearch", "UseRegExp", &TValues::UseRegExp},
    {"TextSearch", "BackwardDir", &TValues::BackwardDir},
    {"FileSearch", "Subdirectories", &TValues::Subdirectories},
};
} // namespace

const std::span<const TIniSetting<TTextSearchConfig::TValues>> TTextSearchConfig::Settings = Table;

template class TTableConfig<TTextSearchConfig>;
