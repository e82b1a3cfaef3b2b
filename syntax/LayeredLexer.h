#pragma once

#include "syntax/SyntaxCatalogue.h"

#include <Qsci/qscilexercustom.h>

#include <memory>
#include <string>
#include <vector>

class TLexerShadow;

// What a language needs besides its Scintilla lexer, read from the settings
// the program makes on it.
struct TLayerPlan {
    // Fixed-form columns (COBOL): "AreaAStartPos", "AreaBStartPos", "CodeEndPos".
    bool FixedColumns = false;
    int AreaA = 0;
    int AreaB = 0;
    int CodeEnd = 0;
    // "a.b" is a feature call, not a number (Eiffel's lexer takes it for one).
    bool FeatureCalls = false;
    // PHP blocks in a language that is not HTML: "PhpEmbedded", "PhpShortOpenTag".
    bool PhpBlocks = false;
    bool PhpShortOpenTag = false;
    // "<style>" elements of a page lexed as CSS ("CssVersion" on an HTML lexer).
    bool StyleSheets = false;
    // Smarty tags: "SmartyLeftDelimiter", "SmartyRightDelimiter".
    std::string SmartyLeft;
    std::string SmartyRight;
    // Scintilla's lexer hangs or stops the program on some texts: it runs
    // on a guarded copy (TLexerShadow).
    bool Guarded = false;

    bool Smarty() const { return !SmartyLeft.empty() && !SmartyRight.empty(); }
    bool Any() const { return FixedColumns || FeatureCalls || PhpBlocks || StyleSheets || Smarty() || Guarded; }
    static TLayerPlan Of(const TSyntaxLanguage& language);
};

// Our lexer for a language whose Scintilla lexer falls short of the settings
// above. The Scintilla lexer runs on a hidden copy of the text with the parts
// it must not see blanked out; the style sheets and PHP blocks inside are
// lexed by Scintilla's CSS and PHP lexers the same way, each on a copy of its
// own; Smarty tags and COBOL's outer columns are styled here. Each editor
// showing such a language gets its own instance.
class TLayeredLexer : public QsciLexerCustom
{
    Q_OBJECT

public:
    // Style numbers of the parts; the language's own lexer keeps its own.
    static constexpr int CssStyles = 128;      // + the CSS lexer's style
    static constexpr int PhpStyles = 128;      // + the HTML lexer's PHP style, outside HTML
    static constexpr int SmartyStyles = 160;   // + TSmartyTags::TStyle
    static constexpr int SequenceStyle = 128;  // COBOL's columns before the indicator
    static constexpr int IdentificationStyle = 129;
    static constexpr int AreaAWordStyle = 130;

    explicit TLayeredLexer(const TSyntaxLanguage& language, QObject* parent = nullptr);
    ~TLayeredLexer() override;

    static bool Wraps(const TSyntaxLanguage& language) { return TLayerPlan::Of(language).Any(); }
    // The attributes: the language lexer's, then those of the parts.
    static const std::vector<TStyleGroup>& StyleGroups(const TSyntaxLanguage& language);

    const char* language() const override;
    QString description(int style) const override;
    void styleText(int start, int end) override;

private:
    // The steps of styling [start, start + n), whose text is `text`.
    void ScanText(const char* text, size_t n, int textState);
    void StyleHost(long start, const char* text, size_t n);
    void StyleColumns(const char* text, size_t n);
    void StyleSheets(long start, const char* text, size_t n, int sheetState);
    // Brings `shadow`'s copy up to `start` with blanks where it was skipped,
    // then appends `lexed`, the text of [start, start + length) it must see.
    void Write(TLexerShadow& shadow, long start, const char* lexed, long length);
    // Lexes the bytes of [start, start + length) marked in `marks` with
    // `shadow`, the others blanked, and paints them `offset` + its styles.
    // With `skipUnmarkedLines`, each run of lines with marks is lexed as if
    // it started the text, so nothing left open in one runs on into the next.
    void StyleMarked(TLexerShadow& shadow, long start, const char* text, long length, const char* marks,
                     int offset, bool skipUnmarkedLines);

    const TSyntaxLanguage& FLanguage;
    TLayerPlan FPlan;
    int FPhpOffset = 0;
    std::unique_ptr<TLexerShadow> FHost;
    std::unique_ptr<TLexerShadow> FCss;  // made when a style sheet first shows up
    std::unique_ptr<TLexerShadow> FPhp;  // made when a PHP block first shows up
    std::vector<QString> FDescriptions;
    // Scratch buffers, one byte per byte of the range being styled.
    std::vector<char> FText, FLexed, FHostStyles, FLayerStyles, FStyles, FOwnStyles;
    std::vector<char> FPhpMarks, FSmartyMarks, FSheetMarks, FAreas;
    std::vector<int> FLineStates;
};
