#include "config/PrintConfig.h"

#include "config/TableConfig.tpp"

namespace {
using TValues = TPrintConfig::TValues;

// In the order the file is written.
const TIniSetting<TValues> Table[] = {
    {"Options", "Lines", &TValues::Lines},
    {"Options", "Color", &TValues::Color},
    {"Options", "Syntax", &TValues::Syntax},
    {"Options", "Wordwrap", &TValues::Wordwrap},
    {"Templates", "Header", &TValues::Header},
    {"Templates", "Footer", &TValues::Footer},
    {"Margins", "Top", &TValues::Top},
    {"Margins", "Left", &TValues::Left},
    {"Margins", "Right", &TValues::Right},
    {"Margins", "Gutter", &TValues::Gutter},
    {"Margins", "Header", &TValues::HeaderMargin},
    {"Margins", "Bottom", &TValues::Bottom},
    {"Margins", "Footer", &TValues::FooterMargin},
    {"Margins", "UnitSystem", &TValues::UnitSystem},
    {"Margins", "Mirror", &TValues::Mirror},
    {"Margins", "LeftHFText", &TValues::LeftHFText},
    {"Margins", "RightHFText", &TValues::RightHFText},
    {"Margins", "HInternal", &TValues::HInternal},
};
} // namespace

const std::span<const TIniSetting<TPrintConfig::TValues>> TPrintConfig::Settings = Table;

template class TTableConfig<TPrintConfig>;

double TPrintConfig::MillimetersPerUnit(int unitSystem)
{
    switch (unitSystem) {
    case Centimeters: return 10.0;
    case Inches: return 25.4;
    case ThousandthsOfInches: return 0.0254;
    default: return 1.0;
    }
}
