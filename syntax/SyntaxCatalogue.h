#pragma once

// The highlighter catalogue as data: one row per language in the order every
// lookup scans, and the rules our own lexer reads for the languages
// Scintilla has no lexer for.

#include <string>
#include <utility>
#include <vector>

// What an attribute shows; gives its default look and lets callers ask what
// a style means without knowing the lexer's style numbers.
enum class TAttributeKind {
    Space,
    Comment,
    Keyword,
    String,
    Number,
    Symbol,
    Identifier,
    Preprocessor,
    Variable,
    Link,
    Error,
    Other,
};

// How an attribute looks, in the terms a theme stores: colours laid out
// 0x00BBGGRR, NoColor for the editor's own, and the font style bits.
struct TAttributeLook {
    static constexpr int NoColor = 536870911;
    enum TStyleBits { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
    int Foreground = NoColor;
    int Background = NoColor;
    int Style = 0;
};

// The look an attribute has before a theme paints it over, by what it shows.
const TAttributeLook& DefaultLook(TAttributeKind kind);

// One attribute of a lexer: the styles it paints.
struct TStyleGroup {
    const char* Name;
    TAttributeKind Kind;
    std::vector<int> Styles;
};

struct TKeywordSet {
    int Index;          // SCI_SETKEYWORDS set number
    const char* Words;  // separated by spaces
    // Only for a language whose "HtmlVersion" or "CssVersion" setting names
    // this version ("HTML5", "CSS3"): the words that version adds.
    const char* Version = nullptr;
};

// A keyword list as handed to a Scintilla lexer.
struct TKeywordList {
    int Index;
    std::string Words;
};

struct TLexerProperty {
    const char* Name;
    const char* Value;
};

enum class TAttributeOverride {
    GreyForeground,
    BlueForeground,
    NoColours,
    NotUnderlined,
};

struct TAttributeSetting {
    const char* Attribute;
    TAttributeOverride Override;
};

struct TBlockDelimiters {
    const char* Open;
    const char* Close;
};

// Tokens of a language for our data-driven lexer.
struct TLexerRules {
    bool CaseSensitive = true;
    std::vector<const char*> LineComments = {};
    // Start a comment only in the first column (COBOL-like "*" lines).
    std::vector<const char*> FirstColumnComments = {};
    std::vector<TBlockDelimiters> BlockComments = {};
    const char* Quotes = "\"";
    char Escape = '\\';  // 0: a doubled quote stands for itself
    bool MultiLineStrings = false;
    const char* Keywords = "";
    const char* SecondaryKeywords = "";
    const char* SecondaryName = "";
    const char* ExtraWordChars = "";  // besides letters, digits and "_"
    const char* NumberPrefixes = "";  // e.g. "$%" for hexadecimal and binary
    bool LinksOnly = false;           // plain text: only URLs and e-mail addresses
    // Words that are keywords only where a command starts (Cache's one- and
    // two-letter command abbreviations, which are also common variable
    // names): the first word after a line's leading blanks or label, and the
    // word after the blank that ends a command's arguments.
    const char* Commands = "";
    // A second language inside this one (HP48: Saturn assembler inside RPL),
    // between a line holding only `EnterEmbedded` and one holding only
    // `LeaveEmbedded`. Each set of rules names its range; the highlighter's
    // "StartingRange" setting says which one a file starts in.
    const char* RangeName = "";
    const TLexerRules* Embedded = nullptr;
    const char* EnterEmbedded = "";
    const char* LeaveEmbedded = "";
};

struct TSyntaxLanguage {
    const char* ComponentName;
    const char* LanguageName;
    const char* FriendlyName;
    const char* FilterDescription;
    const char* FilterPatterns;
    bool ProgramFilter = false;        // the program sets the filter instead of the lexer's own
    const char* LexerName = nullptr;   // Scintilla's lexer, or nullptr for ours
    const TLexerRules* Rules = nullptr; // our lexer's rules when LexerName is nullptr
    std::vector<TKeywordSet> Keywords = {};
    std::vector<TLexerProperty> Properties = {};
    std::vector<TAttributeSetting> AttributeSettings = {};
    std::vector<std::pair<const char*, const char*>> Settings = {};
};

const std::vector<TSyntaxLanguage>& SyntaxCatalogue();
// The lists for `sets`: the words of the sets of one index joined, leaving out
// those of a version `language` is not set to.
std::vector<TKeywordList> KeywordLists(const std::vector<TKeywordSet>& sets, const TSyntaxLanguage& language);
// The catalogue's row with that component name ("CSS"), or nullptr.
const TSyntaxLanguage* SyntaxLanguageOf(const char* componentName);

// The attributes of one of Scintilla's lexers, in the order they are offered.
const std::vector<TStyleGroup>& ScintillaStyleGroups(const char* lexerName);
