#include "config/EditorConfig.h"

#include "config/TableConfig.tpp"

namespace {
using TValues = TEditorConfig::TValues;

// In the order of a new file.
const TIniSetting<TValues> Table[] = {
    {"Syntax", "Theme", &TValues::SyntaxTheme},
    {"Colors", "RightEdge", &TValues::RightEdgeColor},
    {"Colors", "Foreground", &TValues::Foreground},
    {"Colors", "Background", &TValues::Background},
    {"Colors", "ActiveLine", &TValues::ActiveLine},
    {"Colors", "SelBackground", &TValues::SelBackground},
    {"Colors", "SelForeground", &TValues::SelForeground},
    {"Colors", "GutterBackground", &TValues::GutterBackground},
    {"Colors", "GutterForeground", &TValues::GutterForeground},
    {"Colors", "GutterGradientStart", &TValues::GutterGradientStart},
    {"Colors", "GutterGradientEnd", &TValues::GutterGradientEnd},
    {"Colors", "GutterBorder", &TValues::GutterBorder},
    {"Colors", "SearchLineBackground", &TValues::SearchLineBackground},
    {"Colors", "SearchLineForeground", &TValues::SearchLineForeground},
    {"Colors", "MatchedTokenBg", &TValues::MatchedTokenBg},
    {"Colors", "UnmatchedTokenBg", &TValues::UnmatchedTokenBg},
    {"Colors", "SelectionMarkerBG", &TValues::SelectionMarkerBG},
    {"Colors", "SelectionMarkerFG", &TValues::SelectionMarkerFG},
    {"Gutter", "Visible", &TValues::GutterVisible},
    {"Gutter", "Autosize", &TValues::GutterAutosize},
    {"Gutter", "ShowNumbers", &TValues::GutterShowNumbers},
    {"Gutter", "LeadingZeros", &TValues::GutterLeadingZeros},
    {"Gutter", "ZeroStart", &TValues::GutterZeroStart},
    {"Gutter", "BorderStyle", &TValues::GutterBorderStyle},
    {"Gutter", "DigitCount", &TValues::GutterDigitCount},
    {"Gutter", "FontName", &TValues::GutterFontName},
    {"Gutter", "FontSize", &TValues::GutterFontSize},
    {"General", "GroupUndo", &TValues::GroupUndo},
    {"General", "AltToColumn", &TValues::AltToColumn},
    {"General", "TabWidth", &TValues::TabWidth},
    {"General", "RightEdge", &TValues::RightEdge},
    {"General", "LineSpacing", &TValues::LineSpacing},
    {"General", "FontName", &TValues::FontName},
    {"General", "FontSize", &TValues::FontSize},
    {"General", "InsertCaret", &TValues::InsertCaret},
    {"General", "OverwriteCaret", &TValues::OverwriteCaret},
    {"General", "SelMode", &TValues::SelMode},
    {"General", "AutoIndent", &TValues::AutoIndent},
    {"General", "DragDropEdit", &TValues::DragDropEdit},
    {"General", "SpecialChars", &TValues::SpecialChars},
    {"General", "TabToSpaces", &TValues::TabToSpaces},
    {"General", "TrimSpaces", &TValues::TrimSpaces},
    {"General", "Wordwrap", &TValues::Wordwrap},
    {"General", "Encoding", &TValues::Encoding},
    {"General", "CodeProposal", &TValues::CodeProposal},
    {"General", "CodeComplete", &TValues::CodeComplete},
    {"General", "SearchTokens", &TValues::SearchTokens},
    {"General", "SelectionMarker", &TValues::SelectionMarker},
    {"General", "FontSmoothing", &TValues::FontSmoothing},
};
} // namespace

const std::span<const TIniSetting<TEditorConfig::TValues>> TEditorConfig::Settings = Table;

template class TTableConfig<TEditorConfig>;
