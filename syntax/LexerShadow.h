#pragma once

#include "syntax/SyntaxCatalogue.h"

#include <memory>
#include <vector>

class QsciScintillaBase;

// A hidden document styled by one of Scintilla's lexers. A lexer of ours
// writes into it the text it wants that lexer to see (the editor's text, or
// the editor's text with parts blanked out) and reads the styles back.
// Positions are the editor's: the shadow's text up to where it was last
// written stands for the editor's text up to there.
class TLexerShadow
{
public:
    // A guarded shadow is for a lexer that fails on some texts: it hands
    // that lexer bytes instead of characters (its character tests are only
    // defined up to 255) and keeps a line end after the text, which it
    // always lexes too (it reads and styles past the end of a text that
    // stops inside a token).
    TLexerShadow(const char* lexerName, const std::vector<TKeywordList>& keywords,
                 const std::vector<TLexerProperty>& properties, bool guarded = false);
    ~TLexerShadow();

    // Where the shadow's text stops standing for the editor's; the editor's
    // text from there on has not been written yet, or has changed since.
    long ValidTo() const { return FValidTo; }
    // The editor's text changed from `position` on.
    void Invalidate(long position);
    // Replaces the shadow's text from ValidTo() on with `length` bytes.
    void Append(const char* text, long length);
    // Styles of [start, end), which must lie below ValidTo(), into `styles`.
    void Styles(long start, long end, char* styles);
    // Takes the text up to `position` (a line start) as styled in the
    // lexer's default style without lexing it: for blanked-out stretches,
    // after which the lexer starts afresh.
    void SkipTo(long position);

private:
    std::unique_ptr<QsciScintillaBase> FDocument;
    std::vector<char> FStyledText;
    long FValidTo = 0;
    long FPadding = 0;  // bytes kept after the text
};
