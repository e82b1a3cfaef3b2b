/*
 * Searches UTF-8 bytes for literal text. SetPattern prepares the UTF-8 bytes for case-sensitive
 * search, the case-folded code points for the rest, and two jump points: the rarest byte, found
 * with memchr, and an ASCII anchor character, found 16 bytes at a time with SSE2. Case-sensitive
 * search compares bytes around each rare byte; otherwise the search jumps to the anchor and
 * matches folded characters outward from it, or with no anchor tries each character position in
 * turn. Whole words are checked on the characters decoded either side of a match.
 */
#include "search/PlainSearcher.h"

#include "base/Utf8Cursor.h"

#include <unicode/uchar.h>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// How rare a character is in text and code: higher is rarer.
int Rarity(int code)
{
    // The index in this string: ' ' is 0, 'e' 1, 'z' 26; digits rate 12 and everything else,
    // uppercase, punctuation and non-ASCII bytes included, rates 20. Code 0 is kept from strchr,
    // which would find the terminator.
    static const char common[] = " etaoinsrhldcumfpgwybvkxjqz";
    if (const char* at = code > 0 && code < 128 ? std::strchr(common, code) : nullptr)
        return int(at - common);
    if (code >= '0' && code <= '9')
        return 12;
    return 20;
}

// The first of `a` and `b` in [from, end), or `end`.
qsizetype FindEither(const char* text, qsizetype from, qsizetype end, char a, char b)
{
    qsizetype at = from;
#if defined(__SSE2__)
    // Each 16-byte block is compared with both characters; movemask gives one bit per equal byte
    // and its lowest set bit is the first hit, so bit 2 in the block at 32 returns 34. The plain
    // loop finishes the last bytes under 16.
    const __m128i first = _mm_set1_epi8(a);
    const __m128i second = _mm_set1_epi8(b);
    for (; at + 16 <= end; at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        const int found =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, first), _mm_cmpeq_epi8(bytes, second)));
        if (found)
            return at + __builtin_ctz(unsigned(found));
    }
#endif
    for (; at < end; ++at)
        if (text[at] == a || text[at] == b)
            return at;
    return end;
}

int Fold(int code)
{
    // Pattern characters come from toUcs4 and fold to non-negative values, so a negative code
    // passed through here never equals one.
    if (code < 0)
        return code;
    if (code < 0x80)
        return code >= 'A' && code <= 'Z' ? code + ('a' - 'A') : code;
    // ICU's simple case fold maps one code point to one, so a match has as many characters as the
    // pattern.
    return u_foldCase(code, U_FOLD_CASE_DEFAULT);
}
} // namespace

bool TPlainSearcher::SetPattern(const QString& pattern)
{
    FPattern = pattern.toUtf8();
    FFolded.clear();
    for (char32_t code : pattern.toUcs4())
        FFolded.push_back(Fold(int(code)));
    // Only "k" and "s" have characters beyond ASCII that fold to them
    // (the Kelvin sign and the long s).
    FAnchor = -1;
    for (qsizetype i = 0; i < qsizetype(FFolded.size()); ++i) {
        const int code = FFolded[size_t(i)];
        // FAnchor is an index into the characters, not the bytes. For "Hello" the folded ranks are
        // h 9, e 1, l 10, o 4, so the anchor is index 2, the first "l"; ties keep the earlier
        // character.
        if (code <= 0 || code >= 128 || code == 'k' || code == 's')
            continue;
        if (FAnchor < 0 || Rarity(code) > Rarity(FFolded[size_t(FAnchor)]))
            FAnchor = i;
    }
    FRareByte = 0;
    // Chosen over raw bytes with ties keeping the earliest; "Hello" gives byte 0, since "H" rates
    // 20.
    for (qsizetype i = 1; i < FPattern.size(); ++i)
        if (Rarity(uchar(FPattern[i])) > Rarity(uchar(FPattern[FRareByte])))
            FRareByte = i;
    if (FAnchor >= 0) {
        FAnchorLower = char(FFolded[size_t(FAnchor)]);
        FAnchorUpper = FAnchorLower >= 'a' && FAnchorLower <= 'z' ? char(FAnchorLower - ('a' - 'A')) : FAnchorLower;
    }
    // A literal pattern cannot be invalid, so any earlier error is cleared and the call always
    // succeeds.
    SetError(QString(), -1);
    return true;
}

bool TPlainSearcher::IsWordBreak(int code)
{
    return (code >= 0 && code < 48) || (code >= 58 && code <= 64) || (code >= 91 && code <= 94) || code == 96
        || (code >= 123 && code <= 126) || code == 167 || code == 176 || code == 180;
}

QList<TSearchMatch> TPlainSearcher::FindAll(QByteArrayView text, qsizetype from, qsizetype to) const
{
    QList<TSearchMatch> matches;
    // Searching resumes at the end of each match, so matches never overlap.
    while (const auto match = FindForward(text, from)) {
        // Later matches end later still.
        if (match->End() > to)
            break;
        matches.append(*match);
        from = match->End();
    }
    return matches;
}

qsizetype TPlainSearcher::Count(QByteArrayView text) const
{
    qsizetype count = 0;
    qsizetype from = 0;
    // Non-overlapping as in FindAll: "aa" occurs twice in "aaaa".
    while (const auto match = FindForward(text, from)) {
        ++count;
        from = match->End();
    }
    return count;
}

std::optional<TSearchMatch> TPlainSearcher::FindNext(QByteArrayView text, qsizetype from) const
{
    return Options().Backward ? FindBackward(text, from) : FindForward(text, from);
}

std::optional<TSearchMatch> TPlainSearcher::FindForward(QByteArrayView text, qsizetype from) const
{
    if (FPattern.isEmpty())
        return std::nullopt;
    qsizetype start = TUtf8Cursor::Align(text, from);
    if (Options().CaseSensitive) {
        // UTF-8 never matches a whole character inside another, so bytes
        // do: the rarest byte first (memchr runs many bytes at a time), then
        // the rest around it.
        const char rare = FPattern[FRareByte];
        const qsizetype length = FPattern.size();
        // A match starting at `start` has its rare byte at start + FRareByte at the earliest, so
        // the scan begins there and stops once the pattern's tail can no longer fit.
        for (qsizetype at = start + FRareByte; at + (length - FRareByte) <= text.size(); ++at) {
            const void* found = std::memchr(text.data() + at, rare, size_t(text.size() - at));
            if (!found)
                break;
            at = static_cast<const char*>(found) - text.data();
            const qsizetype matchStart = at - FRareByte;
            // memchr looks to the end of the text, so the tail must be checked again to fit after
            // the rare byte it found.
            if (matchStart + length <= text.size()
                && std::memcmp(text.data() + matchStart, FPattern.constData(), size_t(length)) == 0
                && IsWholeWord(text, matchStart, matchStart + length))
                return TSearchMatch{matchStart, length};
        }
        return std::nullopt;
    }
    if (FAnchor >= 0)
        return FindFoldedForward(text, start);
    // Only patterns made wholly of non-ASCII characters, "k" and "s" reach here; every character
    // position is tried in turn.
    while (start < text.size()) {
        const qsizetype end = MatchAt(text, start);
        if (end >= 0 && IsWholeWord(text, start, end))
            return TSearchMatch{start, end - start};
        qsizetype next = 0;
        TUtf8Cursor::Decode(text, start, next);
        start = next;
    }
    return std::nullopt;
}

std::optional<TSearchMatch> TPlainSearcher::FindBackward(QByteArrayView text, qsizetype from) const
{
    if (FPattern.isEmpty())
        return std::nullopt;
    if (from < 0)
        return std::nullopt;
    qsizetype end = TUtf8Cursor::AlignBack(text, qMin(from, text.size()));
    if (Options().CaseSensitive) {
        // lastIndexOf finds the last occurrence starting at or before `start`, so the match ends
        // at or before `end`; after a failed whole-word check, one step back looks for an earlier
        // one.
        qsizetype start = end - FPattern.size();
        while (start >= 0 && (start = text.lastIndexOf(FPattern, start)) >= 0) {
            if (IsWholeWord(text, start, start + FPattern.size()))
                return TSearchMatch{start, FPattern.size()};
            --start;
        }
        return std::nullopt;
    }
    while (end > 0) {
        const qsizetype start = MatchBefore(text, end);
        if (start >= 0 && IsWholeWord(text, start, end))
            return TSearchMatch{start, end - start};
        // Steps `end` back by one whole character.
        TUtf8Cursor::DecodeBefore(text, end, end);
    }
    return std::nullopt;
}

std::optional<TSearchMatch> TPlainSearcher::FindFoldedForward(QByteArrayView text, qsizetype from) const
{
    // Each character before the anchor takes a byte at least.
    qsizetype at = from + FAnchor;
    const qsizetype count = qsizetype(FFolded.size());
    while ((at = FindEither(text.data(), at, text.size(), FAnchorLower, FAnchorUpper)) < text.size()) {
        // The anchor is one ASCII byte, so the characters before it are matched backwards from it
        // and the rest forwards from the byte after it. Pattern "hello" in "say Hello": "l" is
        // found at 6, matching back gives start 4 and forward gives end 9. A start before `from`
        // is rejected.
        const qsizetype start = MatchBefore(text, at, FAnchor);
        const qsizetype end = start >= from ? MatchAt(text, at + 1, FAnchor + 1, count) : -1;
        if (end >= 0 && IsWholeWord(text, start, end))
            return TSearchMatch{start, end - start};
        // The anchor byte is ASCII, so the next byte begins a character.
        ++at;
    }
    return std::nullopt;
}

qsizetype TPlainSearcher::MatchAt(QByteArrayView text, qsizetype start, qsizetype first, qsizetype last) const
{
    qsizetype position = start;
    // Returns a byte offset, since a folded pattern character may match a text character of
    // another byte length.
    for (qsizetype i = first; i < last; ++i) {
        if (position >= text.size())
            return -1;
        qsizetype next = 0;
        if (Fold(TUtf8Cursor::Decode(text, position, next)) != FFolded[size_t(i)])
            return -1;
        position = next;
    }
    return position;
}

qsizetype TPlainSearcher::MatchBefore(QByteArrayView text, qsizetype end, qsizetype last) const
{
    qsizetype position = end;
    for (qsizetype i = last - 1; i >= 0; --i) {
        if (position <= 0)
            return -1;
        qsizetype previous = 0;
        if (Fold(TUtf8Cursor::DecodeBefore(text, position, previous)) != FFolded[size_t(i)])
            return -1;
        position = previous;
    }
    return position;
}

bool TPlainSearcher::IsWholeWord(QByteArrayView text, qsizetype start, qsizetype end) const
{
    // The start or end of the text counts as a break.
    if (!Options().WholeWords)
        return true;
    qsizetype around = 0;
    if (start > 0 && !IsWordBreak(TUtf8Cursor::DecodeBefore(text, start, around)))
        return false;
    return end >= text.size() || IsWordBreak(TUtf8Cursor::Decode(text, end, around));
}
