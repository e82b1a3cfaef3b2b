/*
 * Describes every key of Editor.ini in one table that ties an INI section and key to a member of
 * TEditorConfig::TValues. For every key except Syntax/Theme, the row also says how the options
 * form shows it: the page, a caption, the kind of control, numeric bounds, a list of choices and a
 * group box. The table is published through TEditorConfig::Settings. The TTableConfig template is
 * then instantiated here for TEditorConfig, so the code in TableConfig.tpp is compiled against
 * this table. A new setting needs a member with its default in TValues and one row here.
 */
#include "config/EditorConfig.h"

#include "config/TableConfig.tpp"

#include <QtGlobal>

// QT_TRANSLATE_NOOP only marks the text for the translation tools under the TOptionsForm context
// and yields the literal unchanged. The captions, groups and choices therefore stay plain const
// char* in the table, and a translation lookup finds them only when it uses that same context.
#define T(text) QT_TRANSLATE_NOOP("TOptionsForm", text)

namespace {
using TValues = TEditorConfig::TValues;

// The position of each caption is the integer stored in the setting, matching the comment on
// GutterBorderStyle in the header: the default 2 shows as "Right". The trailing nullptr marks the
// end of the list, so reordering or inserting captions changes what existing files mean.
const char* const GutterBorderStyles[] = {T("None"), T("Middle"), T("Right"), nullptr};
// Shared by InsertCaret and OverwriteCaret, so both settings keep the same numbering: the
// InsertCaret default 0 is "Vertical line" and the OverwriteCaret default 3 is "Block".
const char* const CaretShapes[] = {T("Vertical line"), T("Horizontal line"), T("Half block"), T("Block"), nullptr};
// Indexed by SelMode, in the order of the header comment (0 normal, 1 line, 2 column); the
// trailing nullptr ends the list.
const char* const SelectionModes[] = {T("Normal"), T("Line"), T("Column"), nullptr};
// Indexed by FontSmoothing, in the order of the header comment (0 none, 1 anti-aliased, 2
// sub-pixel); the trailing nullptr ends the list.
const char* const FontSmoothings[] = {T("None"), T("Anti-aliased"), T("Sub-pixel"), nullptr};

// In the order of a new file.
const TIniSetting<TValues> Table[] = {
    {"Syntax", "Theme", &TValues::SyntaxTheme},
    {"Colors", "RightEdge", &TValues::RightEdgeColor,
     {.Page = TOptionsPageId::EditorColors, .Caption = T("Right edge line"), .Control = TSettingControl::Color}},
    {"Colors", "Foreground", &TValues::Foreground,
     {.Page = TOptionsPageId::EditorColors, .Caption = T("Text"), .Control = TSettingControl::Color}},
    {"Colors", "Background", &TValues::Background,
     {.Page = TOptionsPageId::EditorColors, .Caption = T("Background"), .Control = TSettingControl::Color}},
    {"Colors", "ActiveLine", &TValues::ActiveLine,
     {.Page = TOptionsPageId::EditorColors, .Caption = T("Active line"), .Control = TSettingControl::Color}},
    {"Colors", "SelBackground", &TValues::SelBackground,
     {.Page = TOptionsPageId::EditorColors, .Caption = T("Selection background"), .Control = TSettingControl::Color}},
    {"Colors", "SelForeground", &TValues::SelForeground,
     {.Page = TOptionsPageId::EditorColors, .Caption = T("Selection text"), .Control = TSettingControl::Color}},
    {"Colors", "GutterBackground", &TValues::GutterBackground,
     {.Page = TOptionsPageId::EditorColors, .Caption = T("Gutter background"), .Control = TSettingControl::Color}},
    {"Colors", "GutterForeground", &TValues::GutterForeground,
     {.Page = TOptionsPageId::EditorColors, .Caption = T("Gutter line numbers"), .Control = TSettingControl::Color}},
    {"Colors", "GutterGradientStart", &TValues::GutterGradientStart,
     {.Page = TOptionsPageId::EditorColors, .Caption = T("Gutter gradient start"), .Control = TSettingControl::Color}},
    {"Colors", "GutterGradientEnd", &TValues::GutterGradientEnd,
     {.Page = TOptionsPageId::EditorColors, .Caption = T("Gutter gradient end"), .Control = TSettingControl::Color}},
    {"Colors", "GutterBorder", &TValues::GutterBorder,
     {.Page = TOptionsPageId::EditorColors, .Caption = T("Gutter border"), .Control = TSettingControl::Color}},
    {"Colors", "SearchLineBackground", &TValues::SearchLineBackground,
     {.Page = TOptionsPageId::EditorColors, .Caption = T("Search line background"), .Control = TSettingControl::Color}},
    {"Colors", "SearchLineForeground", &TValues::SearchLineForeground,
     {.Page = TOptionsPageId::EditorColors, .Caption = T("Search line text"), .Control = TSettingControl::Color}},
    {"Colors", "MatchedTokenBg", &TValues::MatchedTokenBg,
     {.Page = TOptionsPageId::EditorColors, .Caption = T("Matched token background"), .Control = TSettingControl::Color}},
    {"Colors", "UnmatchedTokenBg", &TValues::UnmatchedTokenBg,
     {.Page = TOptionsPageId::EditorColors, .Caption = T("Unmatched token background"), .Control = TSettingControl::Color}},
    {"Colors", "SelectionMarkerBG", &TValues::SelectionMarkerBG,
     {.Page = TOptionsPageId::EditorColors, .Caption = T("Selection marker background"), .Control = TSettingControl::Color}},
    {"Colors", "SelectionMarkerFG", &TValues::SelectionMarkerFG,
     {.Page = TOptionsPageId::EditorColors, .Caption = T("Selection marker text"), .Control = TSettingControl::Color}},
    {"Gutter", "Visible", &TValues::GutterVisible,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Show the gutter"), .Group = T("Gutter")}},
    {"Gutter", "Autosize", &TValues::GutterAutosize,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Autosize the gutter width"), .Group = T("Gutter")}},
    {"Gutter", "ShowNumbers", &TValues::GutterShowNumbers,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Show line numbers"), .Group = T("Gutter")}},
    {"Gutter", "LeadingZeros", &TValues::GutterLeadingZeros,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Show leading zeros"), .Group = T("Gutter")}},
    {"Gutter", "ZeroStart", &TValues::GutterZeroStart,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Start numbering at zero"), .Group = T("Gutter")}},
    {"Gutter", "BorderStyle", &TValues::GutterBorderStyle,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Border style"), .Control = TSettingControl::Choice, .Choices = GutterBorderStyles, .Group = T("Gutter")}},
    {"Gutter", "DigitCount", &TValues::GutterDigitCount,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Digits"), .Min = 1, .Max = 12, .Group = T("Gutter")}},
    {"Gutter", "FontName", &TValues::GutterFontName,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Gutter font"), .Control = TSettingControl::Font, .Group = T("Gutter")}},
    {"Gutter", "FontSize", &TValues::GutterFontSize,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Gutter font size"), .Min = 4, .Max = 72, .Group = T("Gutter")}},
    {"General", "GroupUndo", &TValues::GroupUndo,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Group undo and redo"), .Group = T("Options")}},
    {"General", "AltToColumn", &TValues::AltToColumn,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Alt key selects columns"), .Group = T("Options")}},
    {"General", "TabWidth", &TValues::TabWidth,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Tab width"), .Min = 1, .Max = 32, .Group = T("Margins")}},
    {"General", "RightEdge", &TValues::RightEdge,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Right edge column (0 hides it)"), .Min = 0, .Max = 999, .Group = T("Margins")}},
    {"General", "LineSpacing", &TValues::LineSpacing,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Extra line spacing"), .Min = 0, .Max = 32, .Group = T("Margins")}},
    {"General", "FontName", &TValues::FontName,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Font"), .Control = TSettingControl::Font, .Group = T("Font")}},
    {"General", "FontSize", &TValues::FontSize,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Font size"), .Min = 4, .Max = 72, .Group = T("Font")}},
    {"General", "InsertCaret", &TValues::InsertCaret,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Insert caret"), .Control = TSettingControl::Choice, .Choices = CaretShapes, .Group = T("Caret and selection")}},
    {"General", "OverwriteCaret", &TValues::OverwriteCaret,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Overwrite caret"), .Control = TSettingControl::Choice, .Choices = CaretShapes, .Group = T("Caret and selection")}},
    {"General", "SelMode", &TValues::SelMode,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Selection mode"), .Control = TSettingControl::Choice, .Choices = SelectionModes, .Group = T("Caret and selection")}},
    {"General", "AutoIndent", &TValues::AutoIndent,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Auto indent"), .Group = T("Options")}},
    {"General", "DragDropEdit", &TValues::DragDropEdit,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Drag and drop editing"), .Group = T("Options")}},
    {"General", "SpecialChars", &TValues::SpecialChars,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Show special characters"), .Group = T("Options")}},
    {"General", "TabToSpaces", &TValues::TabToSpaces,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Tabs to spaces"), .Group = T("Options")}},
    {"General", "TrimSpaces", &TValues::TrimSpaces,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Trim trailing spaces"), .Group = T("Options")}},
    {"General", "Wordwrap", &TValues::Wordwrap,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Word wrap"), .Group = T("Options")}},
    {"General", "Encoding", &TValues::Encoding,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Default encoding"), .Control = TSettingControl::Encoding, .Group = T("Options")}},
    {"General", "CodeProposal", &TValues::CodeProposal,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Code proposal"), .Group = T("Options")}},
    {"General", "CodeComplete", &TValues::CodeComplete,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Code completion"), .Group = T("Options")}},
    {"General", "SearchTokens", &TValues::SearchTokens,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Highlight matching brackets and tokens"), .Group = T("Options")}},
    {"General", "SelectionMarker", &TValues::SelectionMarker,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Mark the other occurrences of the selected word"), .Group = T("Options")}},
    {"General", "FontSmoothing", &TValues::FontSmoothing,
     {.Page = TOptionsPageId::EditorGeneral, .Caption = T("Font smoothing"), .Control = TSettingControl::Choice, .Choices = FontSmoothings, .Group = T("Font")}},
};
} // namespace

// The span takes its size from the array, so a row added to Table is covered without any count to
// update.
const std::span<const TIniSetting<TEditorConfig::TValues>> TEditorConfig::Settings = Table;

// An explicit instantiation definition compiles every member of TTableConfig<TEditorConfig> here,
// where both TableConfig.tpp and the table above are visible, so code elsewhere can use the class
// through TableConfig.h alone.
template class TTableConfig<TEditorConfig>;
