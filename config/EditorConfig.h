/*
 * Declares the Editor.ini settings: a TValues struct whose initialisers are the defaults, one
 * static instance of it, the file name and the table of settings defined in EditorConfig.cpp. All
 * of these reach TTableConfig through its template parameter.
 */
#pragma once

#include "config/TableConfig.h"

#include <QString>

// Settings of "Editor.ini", held for the whole run. Colours are 0x00BBGGRR
// integers (see TWinColor).
class TEditorConfig : public TTableConfig<TEditorConfig>
{
public:
    // The int settings for the gutter border, the carets, the selection mode and font smoothing
    // hold positions in the choice lists of EditorConfig.cpp. They stay valid only while those
    // lists keep their order.
    struct TValues
    {
        // [Syntax]
        QString SyntaxTheme = QStringLiteral("Clear");
        // [Colors]
        int RightEdgeColor = 15329769;
        int Foreground = 0;
        int Background = 16777215;
        int ActiveLine = 16316664;
        int SelBackground = 3355443;
        int SelForeground = 15987699;
        int GutterBackground = 16777215;
        int GutterForeground = 12632256;
        int GutterGradientStart = 16777215;
        int GutterGradientEnd = 16777215;
        int GutterBorder = 16777215;
        int SearchLineBackground = 14079702;
        int SearchLineForeground = 3355443;
        int MatchedTokenBg = 12632256;
        int UnmatchedTokenBg = 8421504;
        int SelectionMarkerBG = 8421504;
        int SelectionMarkerFG = 16777215;
        // [Gutter]
        bool GutterVisible = true;
        bool GutterAutosize = true;
        bool GutterShowNumbers = true;
        bool GutterLeadingZeros = false;
        bool GutterZeroStart = false;
        int GutterBorderStyle = 2; // 0 none, 1 middle, 2 right
        int GutterDigitCount = 4;
        QString GutterFontName = QStringLiteral("Courier New");
        int GutterFontSize = 8;
        // [General]
        bool GroupUndo = true;
        bool AltToColumn = true;
        int TabWidth = 2;
        int RightEdge = 0; // column; 0 hides the line
        int LineSpacing = 0;
        QString FontName = QStringLiteral("Courier New");
        int FontSize = 10;
        int InsertCaret = 0;    // 0 vertical line, 1 horizontal line, 2 half block, 3 block
        int OverwriteCaret = 3;
        int SelMode = 0;        // 0 normal, 1 line, 2 column
        bool AutoIndent = true;
        bool DragDropEdit = true;
        bool SpecialChars = false;
        bool TabToSpaces = true;
        bool TrimSpaces = false;
        bool Wordwrap = false;
        QString Encoding = QStringLiteral("UTF-8 (NB)");
        bool CodeProposal = false;
        bool CodeComplete = true;
        bool SearchTokens = true;
        bool SelectionMarker = true;
        int FontSmoothing = 0; // 0 none, 1 anti-aliased, 2 sub-pixel

        // The defaulted comparison checks every member in declaration order, so two TValues are
        // equal only when every setting matches.
        bool operator==(const TValues&) const = default;
    };

    // The one set of values used for the whole run, defined inline below.
    static TValues Values;

    // constexpr makes FileName a constant that needs no out-of-class definition.
    static constexpr char FileName[] = "Editor.ini";
    static const std::span<const TIniSetting<TValues>> Settings;
};

inline TEditorConfig::TValues TEditorConfig::Values;
