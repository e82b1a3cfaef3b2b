#pragma once

#include "syntax/EditorBuffer.h"
#include "syntax/TokenPairs.h"

#include <QByteArray>

#include <optional>

class THighlighter;

// Finds the token of a pair at the caret and, step by step, its partner.
// Tokens are compared lower case; words only count whole, and every token
// must be painted as its pair's kind. Nesting of the same pair counts across
// lines.
class TTokenMatcher
{
public:
    // What was found, as the editor platform's matcher reports it: 2 an
    // opening token with its partner, 1 one without, -2 and -1 the same for
    // a closing token.
    struct TMatch {
        int Result = 0;
        TEditorBuffer::TRange Open;
        TEditorBuffer::TRange Close;
        // From the keyword table, whose tokens without a partner stay unpainted.
        bool Keyword = false;
    };

    // Looks for a pair token at `caret`, then just before it. Nothing when
    // there is none.
    static std::optional<TTokenMatcher> Start(QsciScintilla* editor, const THighlighter& highlighter, long caret);

    // Looks on for the partner over at most `budget` bytes; true once it is
    // found or the text ends.
    bool Step(long budget);
    bool Done() const { return FDone; }
    TMatch Match() const;

    // The whole search at once.
    static TMatch Find(QsciScintilla* editor, const THighlighter& highlighter, long caret);

private:
    TTokenMatcher(QsciScintilla* editor, const THighlighter& highlighter);

    struct TToken {
        TEditorBuffer::TRange Range;
        TTokenPair Pair;
        QByteArray Open;
        QByteArray Close;
        bool Opening = true;
        bool Keyword = false;
    };

    std::optional<TToken> TokenAt(long position) const;
    std::optional<TToken> TagAt(long position) const;
    std::optional<TToken> PairTokenAt(long position, const std::vector<TTokenPair>& pairs, bool keywords) const;
    // Whether `text` stands at `position` as a token of `kind`.
    bool IsTokenAt(long position, const QByteArray& text, TPairKind kind, bool wholeName) const;

    TEditorBuffer FBuffer;
    const THighlighter* FHighlighter;
    TToken FToken;
    long FPosition = 0; // where the search goes on
    int FDepth = 0;
    bool FDone = false;
    std::optional<TEditorBuffer::TRange> FPartner;
};
