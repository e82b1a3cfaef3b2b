/*
 * Runs PCRE2 regular expressions over UTF-8 text one line at a time. Compile builds the pattern
 * with the case option and, when that works, machine code and a table of the bytes a match can
 * start with. FindAll and FindNext jump to lines holding such a byte and call FirstInLine, which
 * steps past empty matches one character at a time. All matching shares one match context that
 * carries a JIT stack and match and depth limits, and a match error is kept for MatchError.
 * AppendReplacement matches again at a found match's start to get its groups.
 */
#include "search/RegexSearcher.h"

#include "base/Utf8Cursor.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
bool IsLineBreak(char byte)
{
    return byte == '\n' || byte == '\r';
}

// Walks back to just after the nearest '\n' or '\r' before `position`, or to 0; in "ab\ncd",
// position 4 gives 3.
qsizetype LineStart(QByteArrayView text, qsizetype position)
{
    while (position > 0 && !IsLineBreak(text[position - 1]))
        --position;
    return position;
}

// Backtracking steps and nested backtracking points one match may take: far
// more than a sensible pattern needs on a long line, and reached within a
// fraction of a second by one that would run for ages.
constexpr uint32_t MatchLimit = 10'000'000;
constexpr uint32_t DepthLimit = 100'000;

qsizetype LineEnd(QByteArrayView text, qsizetype position)
{
    // memchr runs through long lines many bytes at a time.
    const char* begin = text.data() + position;
    const qsizetype rest = text.size() - position;
    // The line ends at its first break of either kind: the '\r' is looked for only before the
    // first '\n', so in "ab\r\ncd" from 0 the '\n' is at 3, the '\r' at 2, and the answer is 2.
    // With no break the answer is the text's size.
    const void* newline = rest > 0 ? std::memchr(begin, '\n', size_t(rest)) : nullptr;
    const qsizetype end = newline ? static_cast<const char*>(newline) - text.data() : text.size();
    const void* carriage = end > position ? std::memchr(begin, '\r', size_t(end - position)) : nullptr;
    return carriage ? static_cast<const char*>(carriage) - text.data() : end;
}

// Where the line after the one ending at `lineEnd` starts.
qsizetype NextLineStart(QByteArrayView text, qsizetype lineEnd)
{
    // Precondition: `lineEnd` is below the text's size. A "\r\n" pair counts as one break, so in
    // "ab\r\ncd" the next line after the '\r' at 2 starts at 4.
    if (text[lineEnd] == '\r' && lineEnd + 1 < text.size() && text[lineEnd + 1] == '\n')
        return lineEnd + 2;
    return lineEnd + 1;
}

// Where the line before the one starting at `lineStart` ends.
qsizetype PreviousLineEnd(QByteArrayView text, qsizetype lineStart)
{
    // Precondition: `lineStart` is at least 1, which FindNext keeps by stopping at 0. A '\n' with
    // a '\r' before it steps back over both bytes.
    if (text[lineStart - 1] == '\n' && lineStart >= 2 && text[lineStart - 2] == '\r')
        return lineStart - 2;
    return lineStart - 1;
}

QString ErrorText(int code)
{
    PCRE2_UCHAR buffer[256];
    if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0)
        return QString("PCRE2 error %1").arg(code);
    return QString::fromUtf8(reinterpret_cast<const char*>(buffer));
}

struct TMatchDataDeleter
{
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
using TMatchData = std::unique_ptr<pcre2_match_data, TMatchDataDeleter>;
} // namespace

TRegexSearcher::TRegexSearcher()
{
    // The default 32 KB machine stack runs out on long lines.
    FJitStack = pcre2_jit_stack_create(32 * 1024, 8 * 1024 * 1024, nullptr);
    // The stack can grow from 32 KB to 8 MB and is bound to the context that every pcre2_match
    // call here gets; the same context carries the limits on each match.
    FContext = pcre2_match_context_create(nullptr);
    pcre2_jit_stack_assign(FContext, nullptr, FJitStack);
    pcre2_set_match_limit(FContext, MatchLimit);
    pcre2_set_depth_limit(FContext, DepthLimit);
}

TRegexSearcher::~TRegexSearcher()
{
    pcre2_code_free(FCode);
    pcre2_match_context_free(FContext);
    pcre2_jit_stack_free(FJitStack);
}

bool TRegexSearcher::SetPattern(const QString& pattern)
{
    FPattern = pattern.toUtf8();
    FHasPattern = true;
    Compile();
    return IsValid();
}

void TRegexSearcher::SetOptions(const TSearchOptions& options)
{
    // The old setting is read before the base class takes the new options, since it is the one
    // compared.
    const bool recompile = options.CaseSensitive != Options().CaseSensitive;
    TSearcher::SetOptions(options);
    if (recompile && FHasPattern)
        Compile();
}

void TRegexSearcher::Compile()
{
    // The old code is freed first, so after a failed compile FCode is null and IsValid answers
    // false.
    pcre2_code_free(FCode);
    FCode = nullptr;
    FJit = false;
    // Ill-formed bytes in a document must not stop the search, only never match.
    uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    if (!Options().CaseSensitive)
        options |= PCRE2_CASELESS;
    int error = 0;
    PCRE2_SIZE offset = 0;
    FCode = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(FPattern.constData()), FPattern.size(), options, &error,
                          &offset, nullptr);
    if (!FCode) {
        SetError(ErrorText(error), qsizetype(offset));
        return;
    }
    SetError(QString(), -1);
    // A failed JIT compile only leaves FJit false; pcre2_match then interprets the same compiled
    // code.
    FJit = pcre2_jit_compile(FCode, PCRE2_JIT_COMPLETE) == 0;
    FindStartBytes();
}

void TRegexSearcher::FindStartBytes()
{
    FStartBytes.fill(false);
    FStartByteCount = 0;
    uint32_t type = 0;
    uint32_t unit = 0;
    const uint8_t* bitmap = nullptr;
    // A pattern with one fixed first code unit below 0x100 gives just that byte. Otherwise PCRE2's
    // bitmap of possible first bytes is used, and with neither the table stays empty.
    if (pcre2_pattern_info(FCode, PCRE2_INFO_FIRSTCODETYPE, &type) == 0 && type == 1
        && pcre2_pattern_info(FCode, PCRE2_INFO_FIRSTCODEUNIT, &unit) == 0 && unit < 0x100) {
        FStartBytes[unit] = true;
        if (!Options().CaseSensitive) {
            // The early return leaves the count at 0, so every line is searched.
            if (unit >= 0x80)
                return FStartBytes.fill(false);
            // A caseless letter also admits its other case, so 'k' gives 'k' and 'K', and then
            // every byte from 0xC0 up; the count is then above 1, so the table scan is used
            // instead of memchr.
            if (unit >= 'a' && unit <= 'z')
                FStartBytes[unit - 'a' + 'A'] = true;
            else if (unit >= 'A' && unit <= 'Z')
                FStartBytes[unit - 'A' + 'a'] = true;
            // Beyond ASCII some characters fold to ASCII letters (the Kelvin sign).
            for (size_t byte = 0xC0; byte < 0x100; ++byte)
                FStartBytes[byte] = true;
        }
    } else if (pcre2_pattern_info(FCode, PCRE2_INFO_FIRSTBITMAP, &bitmap) == 0 && bitmap) {
        for (size_t byte = 0; byte < 0x100; ++byte)
            FStartBytes[byte] = (bitmap[byte / 8] >> (byte % 8)) & 1;
    }
    for (size_t byte = 0; byte < 0x100; ++byte)
        if (FStartBytes[byte]) {
            ++FStartByteCount;
            FOnlyStartByte = char(byte);
        }
}

qsizetype TRegexSearcher::NextStartByte(QByteArrayView text, qsizetype from) const
{
    if (FStartByteCount == 1) {
        const void* found = std::memchr(text.data() + from, FOnlyStartByte, size_t(text.size() - from));
        return found ? static_cast<const char*>(found) - text.data() : text.size();
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    while (from < text.size() && !FStartBytes[bytes[from]])
        ++from;
    return from;
}

void TRegexSearcher::RecordMatchError(int code) const
{
    FMatchError = ErrorText(code);
}

std::optional<TRegexSearcher::TLineMatch> TRegexSearcher::FirstInLine(QByteArrayView line, qsizetype offset,
                                                                      bool notEmptyAtOffset,
                                                                      pcre2_match_data* data) const
{
    const auto subject = reinterpret_cast<PCRE2_SPTR>(line.data());
    for (;;) {
        // After an empty match at `offset`, only a non-empty match starting exactly there is
        // tried; if there is none, the search moves one character on and runs unanchored. For "x*"
        // on "ab": (0,0) first, nothing non-empty at 0, then (1,1) from 1.
        const uint32_t options = notEmptyAtOffset ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0;
        const int result = pcre2_match(FCode, subject, line.size(), offset, options, data, FContext);
        if (result >= 0) {
            const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
            return TLineMatch{qsizetype(ovector[0]), qsizetype(ovector[1])};
        }
        // Any other negative result, such as hitting the match or depth limit, ends the search and
        // its message is kept.
        if (result != PCRE2_ERROR_NOMATCH) {
            RecordMatchError(result);
            return std::nullopt;
        }
        if (!notEmptyAtOffset || offset >= line.size())
            return std::nullopt;
        // After an empty match the search goes on one character on, not one byte.
        TUtf8Cursor::Decode(line, offset, offset);
        notEmptyAtOffset = false;
    }
}

template <typename F>
void TRegexSearcher::EachInLine(QByteArrayView line, qsizetype offset, pcre2_match_data* data, F found) const
{
    // Each later call knows whether the last match was empty, so an empty match is never found
    // twice at one offset.
    bool afterEmpty = false;
    while (const auto match = FirstInLine(line, offset, afterEmpty, data)) {
        if (!found(*match))
            return;
        afterEmpty = match->Start == match->End;
        offset = match->End;
    }
}

QList<TSearchMatch> TRegexSearcher::FindAll(QByteArrayView text, qsizetype from, qsizetype to) const
{
    FMatchError.clear();
    QList<TSearchMatch> matches;
    if (!FCode)
        return matches;
    to = qBound(qsizetype(0), to, text.size());
    from = TUtf8Cursor::Align(text, qBound(qsizetype(0), from, to));
    TMatchData data(pcre2_match_data_create_from_pattern(FCode, nullptr));
    // The search starts in the line that holds `from`, at that column, so earlier matches in that
    // line are not found.
    qsizetype start = LineStart(text, from);
    qsizetype offset = from - start;
    for (;;) {
        // Every match starts with one of the start bytes, so lines without
        // any are passed over without a call into the matcher each.
        if (FStartByteCount > 0) {
            const qsizetype next = NextStartByte(text, start + offset);
            if (next >= text.size())
                return matches;
            // A later line is searched from its start, not from the first
            // line's column.
            if (const qsizetype lineStart = LineStart(text, next); lineStart > start) {
                start = lineStart;
                offset = 0;
            }
        }
        const qsizetype end = LineEnd(text, start);
        bool past = false;
        EachInLine(text.sliced(start, end - start), offset, data.get(), [&](const TLineMatch& match) {
            // A match that ends past `to` ends the whole search, since each later match starts at
            // or after its end.
            if (start + match.End > to) {
                past = true;
                return false;
            }
            matches.append(TSearchMatch{start + match.Start, match.End - match.Start});
            return true;
        });
        if (past || !FMatchError.isEmpty() || end >= to)
            return matches;
        start = NextLineStart(text, end);
        offset = 0;
    }
}

std::optional<TSearchMatch> TRegexSearcher::FindNext(QByteArrayView text, qsizetype from) const
{
    FMatchError.clear();
    if (!FCode)
        return std::nullopt;
    TMatchData data(pcre2_match_data_create_from_pattern(FCode, nullptr));
    from = qBound(qsizetype(0), from, text.size());
    from = Options().Backward ? TUtf8Cursor::AlignBack(text, from) : TUtf8Cursor::Align(text, from);
    qsizetype start = LineStart(text, from);
    if (!Options().Backward) {
        // Forward: the first match from `from` in its line, or else the first one in each later
        // line, up to the text's end.
        qsizetype offset = from - start;
        for (;;) {
            const qsizetype end = LineEnd(text, start);
            if (const auto match = FirstInLine(text.sliced(start, end - start), offset, false, data.get()))
                return TSearchMatch{start + match->Start, match->End - match->Start};
            if (!FMatchError.isEmpty() || end >= text.size())
                return std::nullopt;
            start = NextLineStart(text, end);
            offset = 0;
        }
    }
    // Matches are found from a line's start on, so the last one before
    // `from` is the last of those.
    for (;;) {
        const qsizetype end = LineEnd(text, start);
        std::optional<TSearchMatch> last;
        EachInLine(text.sliced(start, end - start), 0, data.get(), [&](const TLineMatch& match) {
            if (start + match.End > from)
                return false;
            last = TSearchMatch{start + match.Start, match.End - match.Start};
            return true;
        });
        // The nearest line with a match ending at or before `from` gives the answer; otherwise the
        // previous line is searched whole. A match that reaches past `from` is never taken.
        if (last || !FMatchError.isEmpty() || start == 0)
            return last;
        start = LineStart(text, PreviousLineEnd(text, start));
    }
}

void TRegexSearcher::AppendReplacement(QByteArray& result, QByteArrayView text, const TSearchMatch& match,
                                       QByteArrayView replaceText) const
{
    // Without a dollar or a backslash the text goes in as it is, with no
    // need to find the groups again.
    if (!FCode || (!replaceText.contains('$') && !replaceText.contains('\\'))) {
        result.append(replaceText);
        return;
    }
    // The groups of the match: found again from where it starts, the way the
    // search found it after an empty match there.
    TMatchData data(pcre2_match_data_create_from_pattern(FCode, nullptr));
    const qsizetype lineStart = LineStart(text, match.Start);
    const QByteArrayView line = text.sliced(lineStart, LineEnd(text, match.Start) - lineStart);
    const auto subject = reinterpret_cast<PCRE2_SPTR>(line.data());
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
    int groups = 0;
    // A plain anchored match is tried first, then a non-empty one, and the one ending where the
    // found match ends supplies the groups. If neither does, `groups` stays 0 and only the whole
    // match can be inserted.
    for (uint32_t options : {uint32_t(PCRE2_ANCHORED), uint32_t(PCRE2_ANCHORED | PCRE2_NOTEMPTY_ATSTART)}) {
        groups = pcre2_match(FCode, subject, line.size(), match.Start - lineStart, options, data.get(), FContext);
        // pcre2_match answers one more than the highest group that was set, so `groups` bounds the
        // group numbers that can be used.
        if (groups > 0 && qsizetype(ovector[1]) == match.End() - lineStart)
            break;
        groups = 0;
    }
    auto group = [&](qsizetype number) -> QByteArrayView {
        if (number == 0)
            return text.sliced(match.Start, match.Length);
        if (number >= groups || ovector[2 * number] == PCRE2_UNSET)
            return {};
        return line.sliced(ovector[2 * number], ovector[2 * number + 1] - ovector[2 * number]);
    };

    for (qsizetype i = 0; i < replaceText.size(); ++i) {
        const char c = replaceText[i];
        // A backslash takes the next byte as it is, so "\$1" inserts "$1"; a backslash or '$' at
        // the very end is copied unchanged.
        if (c == '\\' && i + 1 < replaceText.size()) {
            result.append(replaceText[++i]);
            continue;
        }
        if (c != '$' || i + 1 == replaceText.size()) {
            result.append(c);
            continue;
        }
        const char next = replaceText[i + 1];
        auto readNumber = [&](qsizetype& at) {
            qsizetype number = 0;
            while (at < replaceText.size() && replaceText[at] >= '0' && replaceText[at] <= '9') {
                // Past any group a pattern can have; stays out of range.
                number = qMin<qsizetype>(number * 10 + (replaceText[at] - '0'), 1 << 20);
                ++at;
            }
            return number;
        };
        if (next == '&') {
            result.append(group(0));
            ++i;
        } else if (next >= '0' && next <= '9') {
            // Digits are read greedily: "$12" is group 12, never group 1 followed by "2".
            qsizetype at = i + 1;
            result.append(group(readNumber(at)));
            i = at - 1;
        } else if (next == '{') {
            qsizetype at = i + 2;
            const qsizetype number = readNumber(at);
            // Only "${digits}" counts. "${}" or a missing '}' inserts the '$', and the rest is
            // copied as it comes.
            if (at > i + 2 && at < replaceText.size() && replaceText[at] == '}') {
                result.append(group(number));
                i = at;
            } else {
                result.append(c);
            }
        } else {
            result.append(c);
        }
    }
}
