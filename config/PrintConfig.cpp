#include "config/PrintConfig.h"

#include "config/TableConfig.tpp"

#include <QtGlobal>

#define T(text) QT_TRANSLATE_NOOP("TOptionsForm", text)

namespace {
using TValues = TPrintConfig::TValues;

// In the order of the unit codes.
const char* const UnitSystems[] = {T("Millimeters"), T("Centimeters"), T("Inches"), T("Thousandths of inches"), nullptr};

// In the order the file is written.
const TIniSetting<TValues> Table[] = {
    {"Options", "Lines", &TValues::Lines,
     {.Page = TOptionsPageId::EditorPresswork, .Caption = T("Print line numbers"), .Group = T("Options")}},
    {"Options", "Color", &TValues::Color,
     {.Page = TOptionsPageId::EditorPresswork, .Caption = T("Color print"), .Group = T("Options")}},
    {"Options", "Syntax", &TValues::Syntax,
     {.Page = TOptionsPageId::EditorPresswork, .Caption = T("Print source Syntax"), .Group = T("Options")}},
    {"Options", "Wordwrap", &TValues::Wordwrap,
     {.Page = TOptionsPageId::EditorPresswork, .Caption = T("Wordwrap"), .Group = T("Options")}},
    {"Templates", "Header", &TValues::Header},
    {"Templates", "Footer", &TValues::Footer},
    {"Margins", "Top", &TValues::Top,
     {.Page = TOptionsPageId::EditorPresswork, .Caption = T("Top"), .Min = 0, .Max = 99, .Group = T("Margins")}},
    {"Margins", "Left", &TValues::Left,
     {.Page = TOptionsPageId::EditorPresswork, .Caption = T("Left"), .Min = 0, .Max = 99, .Group = T("Margins")}},
    {"Margins", "Right", &TValues::Right,
     {.Page = TOptionsPageId::EditorPresswork, .Caption = T("Right"), .Min = 0, .Max = 99, .Group = T("Margins")}},
    {"Margins", "Gutter", &TValues::Gutter,
     {.Page = TOptionsPageId::EditorPresswork, .Caption = T("Gutter"), .Min = 0, .Max = 99, .Group = T("Margins")}},
    {"Margins", "Header", &TValues::HeaderMargin,
     {.Page = TOptionsPageId::EditorPresswork, .Caption = T("Header"), .Min = 0, .Max = 99, .Group = T("Margins")}},
    {"Margins", "Bottom", &TValues::Bottom,
     {.Page = TOptionsPageId::EditorPresswork, .Caption = T("Bottom"), .Min = 0, .Max = 99, .Group = T("Margins")}},
    {"Margins", "Footer", &TValues::FooterMargin,
     {.Page = TOptionsPageId::EditorPresswork, .Caption = T("Footer"), .Min = 0, .Max = 99, .Group = T("Margins")}},
    {"Margins", "UnitSystem", &TValues::UnitSystem,
     {.Page = TOptionsPageId::EditorPresswork, .Caption = T("Units"), .Control = TSettingControl::Choice, .Choices = UnitSystems, .Group = T("Margins")}},
    {"Margins", "Mirror", &TValues::Mirror,
     {.Page = TOptionsPageId::EditorPresswork, .Caption = T("Print mirror margins"), .Group = T("Margins")}},
    {"Margins", "LeftHFText", &TValues::LeftHFText,
     {.Page = TOptionsPageId::EditorPresswork, .Caption = T("Header and footer left indent"), .Min = 0, .Max = 99, .Group = T("Header and footer")}},
    {"Margins", "RightHFText", &TValues::RightHFText,
     {.Page = TOptionsPageId::EditorPresswork, .Caption = T("Header and footer right indent"), .Min = 0, .Max = 99, .Group = T("Header and footer")}},
    {"Margins", "HInternal", &TValues::HInternal,
     {.Page = TOptionsPageId::EditorPresswork, .Caption = T("Header and footer internal margin"), .Min = 0, .Max = 99, .Group = T("Header and footer")}},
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
