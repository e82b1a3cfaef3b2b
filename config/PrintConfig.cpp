/*
 * Defines the key table that reads and writes "Print.ini" for TPrintConfig, and the factor that
 * turns its margins into millimetres. Each table row ties a section and key to one TValues member.
 * Most rows also describe the control on the editor presswork options page: a caption, a group,
 * the range 0 to 99 for the margins and indents, and for the unit a choice list whose
 * null-terminated entries follow the unit codes 0 to 3. The Header and Footer templates carry no
 * page description. TTableConfig does the reading and writing through Settings, and its code for
 * this class is built here.
 */
#include "config/PrintConfig.h"

#include "config/TableConfig.tpp"

#include <QtGlobal>

namespace {
using TValues = TPrintConfig::TValues;

// In the order of the unit codes.
const char* const UnitSystems[] = {QT_TRANSLATE_NOOP("TOptionsForm", "Millimeters"), QT_TRANSLATE_NOOP("TOptionsForm", "Centimeters"), QT_TRANSLATE_NOOP("TOptionsForm", "Inches"), QT_TRANSLATE_NOOP("TOptionsForm", "Thousandths of inches"), nullptr};

// In the order the file is written.
const TIniSetting<TValues> Table[] = {
    {"Options", "Lines", &TValues::Lines,
     {.Page = TOptionsPageId::EditorPresswork,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Print line numbers"),
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Options")}},
    {"Options", "Color", &TValues::Color,
     {.Page = TOptionsPageId::EditorPresswork,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Color print"),
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Options")}},
    {"Options", "Syntax", &TValues::Syntax,
     {.Page = TOptionsPageId::EditorPresswork,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Print source Syntax"),
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Options")}},
    {"Options", "Wordwrap", &TValues::Wordwrap,
     {.Page = TOptionsPageId::EditorPresswork,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Wordwrap"),
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Options")}},
    {"Templates", "Header", &TValues::Header},
    {"Templates", "Footer", &TValues::Footer},
    {"Margins", "Top", &TValues::Top,
     {.Page = TOptionsPageId::EditorPresswork,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Top"),
      .Min = 0,
      .Max = 99,
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Margins")}},
    {"Margins", "Left", &TValues::Left,
     {.Page = TOptionsPageId::EditorPresswork,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Left"),
      .Min = 0,
      .Max = 99,
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Margins")}},
    {"Margins", "Right", &TValues::Right,
     {.Page = TOptionsPageId::EditorPresswork,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Right"),
      .Min = 0,
      .Max = 99,
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Margins")}},
    {"Margins", "Gutter", &TValues::Gutter,
     {.Page = TOptionsPageId::EditorPresswork,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Gutter"),
      .Min = 0,
      .Max = 99,
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Margins")}},
    {"Margins", "Header", &TValues::HeaderMargin,
     {.Page = TOptionsPageId::EditorPresswork,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Header"),
      .Min = 0,
      .Max = 99,
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Margins")}},
    {"Margins", "Bottom", &TValues::Bottom,
     {.Page = TOptionsPageId::EditorPresswork,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Bottom"),
      .Min = 0,
      .Max = 99,
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Margins")}},
    {"Margins", "Footer", &TValues::FooterMargin,
     {.Page = TOptionsPageId::EditorPresswork,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Footer"),
      .Min = 0,
      .Max = 99,
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Margins")}},
    {"Margins", "UnitSystem", &TValues::UnitSystem,
     {.Page = TOptionsPageId::EditorPresswork,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Units"),
      .Control = TSettingControl::Choice,
      .Choices = UnitSystems,
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Margins")}},
    {"Margins", "Mirror", &TValues::Mirror,
     {.Page = TOptionsPageId::EditorPresswork,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Print mirror margins"),
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Margins")}},
    {"Margins", "LeftHFText", &TValues::LeftHFText,
     {.Page = TOptionsPageId::EditorPresswork,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Header and footer left indent"),
      .Min = 0,
      .Max = 99,
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Header and footer")}},
    {"Margins", "RightHFText", &TValues::RightHFText,
     {.Page = TOptionsPageId::EditorPresswork,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Header and footer right indent"),
      .Min = 0,
      .Max = 99,
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Header and footer")}},
    {"Margins", "HInternal", &TValues::HInternal,
     {.Page = TOptionsPageId::EditorPresswork,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Header and footer internal margin"),
      .Min = 0,
      .Max = 99,
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Header and footer")}},
};
} // namespace

// The span takes its length from the array, so a row added to Table is read and written with no
// count to update elsewhere.
const std::span<const TIniSetting<TPrintConfig::TValues>> TPrintConfig::Settings = Table;

// Explicit instantiation of LoadConfig and SaveConfig for TPrintConfig. TableConfig.h only
// declares them, so code that includes just the header links against the copies built here.
template class TTableConfig<TPrintConfig>;

// Multiply a stored margin by this factor to get millimetres. For example, Top = 25 with
// UnitSystem 2 (inches) gives 25 × 25.4 = 635 mm, and the same 25 in thousandths of inches gives
// 0.635 mm.
double TPrintConfig::MillimetersPerUnit(int unitSystem)
{
    // Takes an int rather than TUnitSystem because Values.UnitSystem is a plain int read from the
    // file, so it can hold any number.
    switch (unitSystem) {
    // One centimetre is ten millimetres, so a margin of 3 means 30 mm.
    case Centimeters: return 10.0;
    case Inches: return 25.4;
    // A thousandth of 25.4 mm; margins in this unit stay small, since the table caps them at 99.
    case ThousandthsOfInches: return 0.0254;
    // Covers Millimeters (0) and also any code outside 0 to 3 from a hand-edited file, so a bad
    // unit leaves the margins unscaled instead of failing.
    default: return 1.0;
    }
}
