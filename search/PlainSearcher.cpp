#include "search/PlainSearcher.h"

#include "base/Utf8Cursor.h"

#include <unicode/uchar.h>

#include <cstring>

namespace {
// The first `pattern` in `text` from `from` on, or -1. The C library's
// search is several times faster than a byte array's on source files.
qsizetype FindBytes(QByteArrayView text, QByteArrayView pattern, qsizetype from)
{
#ifdef __GLIBC__
    if (from > text.size())
        return -1;
    const void* found = memmem(text.data() + from, size_t(text.size() - from), pattern.data(), size_t(pattern.size()));
    return found ? static_cast<const char*>(found) - text.data() : -1;
#else
    return text.indexOf(pattern, from);
#endif
}

int Fold(int code)
{
    if (code < 0)
        return code;
    if (code < 0x80)
        return code >= 'A' && code <= 'Z' ? code + ('a' - 'A') : code;
    return u_foldCase(code, U_FOLD_CASE_DEFAULT);
}
} // namespace

bool TPlainSearcher::SetPattern(const QString& pattern)
{
    FPattern = pattern.toUtf8();
    FFolded.clear();
    for (char32_t code : pattern.toUcs4())
        FFolded.push_back(Fold(int(code)));
    // Where a match may start without case: the first character's ASCII
    // forms, and any character beyond ASCII, which may fold to it (the Kelvin
    // sign to "k"). No ASCII character folds to one beyond.
    FStartBytes.fill(false);
    if (!FFolded.empty()) {
        const int first = FFolded.front();
        if (first >= 0 && first < 0x80) {
            FStartBytes[size_t(first)] = true;
            if (first >= 'a' && first <= 'z')
                FStartBytes[size_t(first - 'a' + 'A')] = true;
        }
        for (size_t byte = 0xC0; byte < 0x100; ++byte)
            FStartBytes[byte] = true;
    }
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
        // UTF-8 never matches a whole character inside another, so bytes do.
        while ((start = FindBytes(text, FPattern, start)) >= 0) {
            if (IsWholeWord(text, start, start + FPattern.size()))
                return TSearchMatch{start, FPattern.size()};
            start = TUtf8Cursor::Align(text, start + 1);
        }
        return std::nullopt;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    while (start < text.size()) {
        // Bytes no match can start at are passed over without decoding.
        if (!FStartBytes[bytes[start]]) {
            ++start;
            continue;
        }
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
        TUtf8Cursor::DecodeBefore(text, end, end);
    }
    return std::nullopt;
}

qsizetype TPlainSearcher::MatchAt(QByteArrayView text, qsizetype start) const
{
    qsizetype position = start;
    for (int folded : FFolded) {
        if (position >= text.size())
            return -1;
        qsizetype next = 0;
        if (Fold(TUtf8Cursor::Decode(text, position, next)) != folded)
            return -1;
        position = next;
    }
    return position;
}

qsizetype TPlainSearcher::MatchBefore(QByteArrayView text, qsizetype end) const
{
    qsizetype position = end;
    for (auto folded = FFolded.rbegin(); folded != FFolded.rend(); ++folded) {
        if (position <= 0)
            return -1;
        qsizetype previous = 0;
        if (Fold(TUtf8Cursor::DecodeBefore(text, position, previous)) != *folded)
            return -1;
        position = previous;
    }
    return position;
}

bool TPlainSearcher::IsWholeWord(QByteArrayView text, qsizetype start, qsizetype end) const
{
    if (!Options().WholeWords)
        return true;
    qsizetype around = 0;
    if (start > 0 && !IsWordBreak(TUtf8Cursor::DecodeBefore(text, start, around)))
        return false;
    return end >= text.size() || IsWordBreak(TUtf8Cursor::Decode(text, end, around));
}
