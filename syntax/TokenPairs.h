#pragma once

#include <vector>

class THighlighter;
struct TSyntaxAttribute;

// What a token of a pair must be painted as to count: brackets inside a
// string or a comment pair with nothing.
enum class TPairKind {
    Symbol,
    Keyword,
    Comment,
    MarkupTag,
    PlainText, // what the plain-text language gives ordinary text
};

// An opening and a closing token, lower case.
struct TTokenPair {
    const char* Open;
    const char* Close;
    TPairKind Kind;
};

// The pairs of a language family, in the order that decides which pair a
// token belongs to.
struct TPairTables {
    // Element start tags with their end tags come first (the web languages).
    bool Tags = false;
    std::vector<TTokenPair> Main = {};
    // Looked at last; a keyword without its partner is not painted.
    std::vector<TTokenPair> Keywords = {};
    // Colours of their own instead of the settings' (0xRRGGBB, or -1).
    int MatchedColor = -1;
    int UnmatchedColor = -1;
};

const TPairTables& PairTablesOf(const THighlighter& highlighter);
bool IsPairKind(const TSyntaxAttribute* attribute, TPairKind kind);
