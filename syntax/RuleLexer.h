#pragma once

#include "syntax/SyntaxCatalogue.h"

#include <Qsci/qscilexercustom.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// Our lexer for the languages Scintilla has none for, driven by one
// language's TLexerRules. Scintilla's lexers are per document and styling is
// asked for per editor, so each editor showing such a language gets its own
// instance, all reading the same rules.
class TRuleLexer : public QsciLexerCustom
{
    Q_OBJECT

public:
    enum TStyle {
        StyleSpace = 0,
        StyleComment,
        StyleKeyword,
        StyleSecondary,
        StyleString,
        StyleNumber,
        StyleSymbol,
        StyleIdentifier,
        StyleUrl,
        StyleMail,
        StyleCount
    };

    TRuleLexer(const TLexerRules& rules, const char* languageName, QObject* parent = nullptr);
    ~TRuleLexer() override;

    // The range a document starts in, by name ("RPL"); the rules' own one
    // unless it names their embedded language.
    void SetStartingRange(const QString& rangeName);

    // The attributes of a language styled by these rules, in a fixed order.
    static std::vector<TStyleGroup> StyleGroups(const TLexerRules& rules);

    const char* language() const override;
    QString description(int style) const override;
    void styleText(int start, int end) override;

    // Styles `text` (which begins a line) starting in `state`: one style byte
    // per text byte into `styles`, the state after each line feed appended to
    // `lineStates`; returns the state at the end. The state says which block
    // comment or multi-line string is still open, and in which range.
    int Style(std::string_view text, int state, char* styles, std::vector<int>& lineStates) const;

private:
    bool IsWordStart(unsigned char c) const { return FWordStart[c]; }
    bool IsWordChar(unsigned char c) const { return FWordChar[c]; }
    int KeywordStyle(std::string_view word) const;
    bool IsCommand(std::string_view word) const;
    static size_t LinkLength(const char* text, size_t at, size_t end, bool& isMail);

    struct TWordHash {
        using is_transparent = void;
        size_t operator()(std::string_view word) const { return std::hash<std::string_view>{}(word); }
    };
    using TWordSet = std::unordered_set<std::string, TWordHash, std::equal_to<>>;

    void StyleLine(const char* text, size_t begin, size_t end, int& state, char* styles) const;
    // StyleLine's work, compiled apart for languages with command words so
    // that the others pay nothing for following where commands start.
    template <bool Commands>
    void StyleTokens(const char* text, size_t begin, size_t end, int& state, char* styles) const;
    void StyleRangeLine(const char* text, size_t begin, size_t end, int& state, char* styles) const;
    void StyleLinks(const char* text, size_t begin, size_t end, char* styles) const;

    const TLexerRules& FRules;
    std::unique_ptr<TRuleLexer> FEmbedded;  // the lexer of the embedded range
    int FStartState = 0;
    QByteArray FLanguageName;
    TWordSet FKeywords;
    TWordSet FSecondary;
    TWordSet FCommands;
    std::vector<QString> FDescriptions;
    std::array<bool, 256> FWordStart{};
    std::array<bool, 256> FWordChar{};
    std::array<bool, 256> FMaybeDelimiter{};  // first bytes of comment and string delimiters
    std::vector<char> FStyleBuffer;
    std::vector<int> FLineStates;
};
