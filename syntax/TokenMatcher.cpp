/*
 * Finds a bracket, keyword or markup tag token at the caret and then looks for its partner,
 * forward from an opening token and backward from a closing one, counting nested tokens of the
 * same pair on the way. Start picks the token through TokenAt, which tries element tags first when
 * the tables allow them, then the main pairs, then the keyword pairs. Step then scans at most a
 * given number of bytes from FPosition and updates FDepth, FPartner and FDone, so the search can
 * be spread over several calls. Match turns that state into a result code and two ranges, and Find
 * runs the whole sequence at once.
 */
#include "syntax/TokenMatcher.h"

#include "syntax/Highlighter.h"

#include <algorithm>
#include <cstring>

namespace {
// True only for non-empty text made of word bytes, such as "begin"; texts like "(" or "</" are not
// words and get no boundary checks.
bool IsWordText(const QByteArray& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), TEditorBuffer::IsWordByte);
}

// Lowers ASCII A to Z only; every other byte passes through unchanged.
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// HTML elements that have no end tag.
const char* const VoidElements[] = {"area", "base", "br", "col", "embed", "hr", "img", "input",
                                    "link", "meta", "param", "source", "track", "wbr", "!doctype"};
} // namespace

TTokenMatcher::TTokenMatcher(QsciScintilla* editor, const THighlighter& highlighter)
    : FBuffer(editor)
    , FHighlighter(&highlighter)
{
}

// Only the buffer side is lowered, so `text` must already be lower case; a range that would run
// past either end of the text is rejected before any byte is read.
bool TTokenMatcher::IsTokenAt(long position, const QByteArray& text, TPairKind kind, bool wholeName) const
{
    const long length = FBuffer.Length();
    if (position < 0 || position + text.size() > length)
        return false;
    const QByteArrayView bytes = FBuffer.Bytes({position, position + text.size()});
    for (qsizetype i = 0; i < text.size(); ++i)
        if (Lower(bytes[i]) != text[i])
            return false;
    // A word, or a tag's name, ends where its word does.
    const bool word = wholeName || IsWordText(text);
    // With `wholeName` a tag text is checked like a word here, so "<b" is not found at the start
    // of "<br".
    if (word && position + text.size() < length && TEditorBuffer::IsWordByte(FBuffer.ByteAt(position + text.size())))
        return false;
    // The leading boundary only applies to word texts, so "end" is not found inside "bend"; a tag
    // text starts with "<" and needs no such check.
    if (IsWordText(text) && position > 0 && TEditorBuffer::IsWordByte(FBuffer.ByteAt(position - 1)))
        return false;
    return IsPairKind(FHighlighter->AttributeOfStyle(FBuffer.StyleAt(position)), kind);
}

// Every start that makes the text cover `position` is tried, from the leftmost: for "</" and
// position 5, starts 4 and 5.
std::optional<TTokenMatcher::TToken> TTokenMatcher::PairTokenAt(long position, const std::vector<TTokenPair>& pairs,
                                                                bool keywords) const
{
    // The longest text around the position wins ("</" over "<"); among
    // equal ones the first pair.
    std::optional<TToken> best;
    for (const TTokenPair& pair : pairs) {
        for (const bool opening : {true, false}) {
            const QByteArray text(opening ? pair.Open : pair.Close);
            // Only a strictly longer text can replace the best one, so on equal lengths the
            // earlier pair wins, and within a pair the opening text wins.
            if (best && best->Range.Length() >= text.size())
                continue;
            for (long start = position - text.size() + 1; start <= position; ++start) {
                if (!IsTokenAt(start, text, pair.Kind, false))
                    continue;
                best = TToken{{start, start + text.size()}, pair, pair.Open, pair.Close, opening, keywords};
                break;
            }
        }
    }
    return best;
}

// Example: in "</div>" with "<" at 0 and the position on "i" at 3, the walk goes back over "i" and
// "d" to "/", steps once more to "<" at 0, reads the name "div" from 2 to 5 and gives the range
// [0, 5).
std::optional<TTokenMatcher::TToken> TTokenMatcher::TagAt(long position) const
{
    // Back to the "<" of the tag the position is in, within its name.
    const long length = FBuffer.Length();
    long start = position;
    while (start > 0 && start > position - 256 && TEditorBuffer::IsWordByte(FBuffer.ByteAt(start)))
        --start;
    if (start < length && FBuffer.ByteAt(start) == '/' && start > 0)
        --start;
    if (start >= length || FBuffer.ByteAt(start) != '<')
        return std::nullopt;
    const bool closing = start + 1 < length && FBuffer.ByteAt(start + 1) == '/';
    long nameStart = start + (closing ? 2 : 1);
    long nameEnd = nameStart;
    while (nameEnd < length && nameEnd - nameStart < 256 && TEditorBuffer::IsWordByte(FBuffer.ByteAt(nameEnd)))
        ++nameEnd;
    // An empty name, as in "< " or "<!", or a position on or past the end of the name, such as on
    // ">", gives no tag here, so TokenAt goes on to the pair tables.
    if (nameEnd == nameStart || position >= nameEnd)
        return std::nullopt;
    QByteArray name;
    for (long i = nameStart; i < nameEnd; ++i)
        name.append(Lower(FBuffer.ByteAt(i)));
    // Void elements have no end tag to find, so they are left to the plain pairs such as "<" and
    // ">".
    for (const char* element : VoidElements)
        if (name == element)
            return std::nullopt;
    TToken token;
    token.Open = "<" + name;
    token.Close = "</" + name;
    // A null Open marks a tag token; Step reads this to match names whole.
    token.Pair = {nullptr, nullptr, TPairKind::MarkupTag};
    token.Opening = !closing;
    token.Range = {start, nameEnd};
    // Checks that the text is painted as a tag and that the name is not followed by more word
    // bytes.
    if (!IsTokenAt(start, closing ? token.Close : token.Open, TPairKind::MarkupTag, true))
        return std::nullopt;
    return token;
}

std::optional<TTokenMatcher::TToken> TTokenMatcher::TokenAt(long position) const
{
    const TPairTables& tables = PairTablesOf(*FHighlighter);
    if (tables.Tags)
        if (std::optional<TToken> tag = TagAt(position))
            return tag;
    if (std::optional<TToken> token = PairTokenAt(position, tables.Main, false))
        return token;
    return PairTokenAt(position, tables.Keywords, true);
}

// At the end of the text only the byte before the caret is tried, and at the start of a line
// nothing before it is, so a token on the previous line is never picked.
std::optional<TTokenMatcher> TTokenMatcher::Start(QsciScintilla* editor, const THighlighter& highlighter, long caret)
{
    TTokenMatcher matcher(editor, highlighter);
    const TEditorBuffer& buffer = matcher.FBuffer;
    std::optional<TToken> token;
    if (caret < buffer.Length())
        token = matcher.TokenAt(caret);
    if (!token && caret > buffer.LineStart(buffer.LineOf(caret)))
        token = matcher.TokenAt(caret - 1);
    if (!token)
        return std::nullopt;
    matcher.FToken = *token;
    // An opening token searches from the first byte after it, a closing one from the last byte
    // before it.
    matcher.FPosition = token->Opening ? token->Range.End : token->Range.Start - 1;
    return matcher;
}

bool TTokenMatcher::Step(long budget)
{
    const bool tag = FToken.Pair.Open == nullptr;
    const TPairKind kind = FToken.Pair.Kind;
    const long length = FBuffer.Length();
    const char openFirst = FToken.Open.at(0);
    const char closeFirst = FToken.Close.at(0);
    if (FDone)
        return true;
    if (FPosition < 0 || FPosition >= length) {
        FDone = true;
        return true;
    }
    // One view of the bytes this step looks at, read in place.
    const TEditorBuffer::TRange range = FToken.Opening
                                            ? TEditorBuffer::TRange{FPosition, std::min(length, FPosition + budget)}
                                            : TEditorBuffer::TRange{std::max(0l, FPosition - budget + 1), FPosition + 1};
    const QByteArray view = FBuffer.Bytes(range).toByteArray();
    const long count = range.Length();
    for (long i = 0; i < count; ++i) {
        const long at = FToken.Opening ? range.Start + i : range.End - 1 - i;
        const char c = Lower(view.at(qsizetype(at - range.Start)));
        // Bytes that cannot start either text are skipped without reading styles.
        if (c != openFirst && c != closeFirst)
            continue;
        // A tag's close text starts like its open text: the longer first.
        const bool closes = c == closeFirst && IsTokenAt(at, FToken.Close, kind, tag);
        const bool opens = !closes && c == openFirst && IsTokenAt(at, FToken.Open, kind, tag);
        if (!closes && !opens)
            continue;
        // A token facing the same way as the start token nests one deeper. From the first "(" in
        // "(a(b))", the inner "(" makes the depth 1, the first ")" brings it back to 0, and the
        // second ")" is the partner.
        if (opens == FToken.Opening) {
            ++FDepth;
        } else if (FDepth > 0) {
            --FDepth;
        } else {
            FPartner = TEditorBuffer::TRange{at, at + (closes ? FToken.Close : FToken.Open).size()};
            FDone = true;
            return true;
        }
    }
    // The next call resumes just past this chunk; running off either end of the text ends the
    // search with no partner.
    FPosition = FToken.Opening ? range.End : range.Start - 1;
    FDone = FPosition < 0 || FPosition >= length;
    return FDone;
}

// Without a partner the other range stays default-constructed, and the result is 1 or -1.
TTokenMatcher::TMatch TTokenMatcher::Match() const
{
    TMatch match;
    match.Keyword = FToken.Keyword;
    if (FToken.Opening) {
        match.Result = FPartner ? 2 : 1;
        match.Open = FToken.Range;
        match.Close = FPartner.value_or(TEditorBuffer::TRange{});
    } else {
        match.Result = FPartner ? -2 : -1;
        match.Close = FToken.Range;
        match.Open = FPartner.value_or(TEditorBuffer::TRange{});
    }
    return match;
}

TTokenMatcher::TMatch TTokenMatcher::Find(QsciScintilla* editor, const THighlighter& highlighter, long caret)
{
    std::optional<TTokenMatcher> matcher = Start(editor, highlighter, caret);
    if (!matcher)
        return {};
    // Steps of 1 << 20 bytes until Step reports done.
    while (!matcher->Step(1 << 20)) {
    }
    return matcher->Match();
}
