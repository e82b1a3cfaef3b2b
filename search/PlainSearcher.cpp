#include "search/PlainSearcher.h"

#include "base/Utf8Cursor.h"

#include <unicode/uchar.h>

namespace {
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
        while ((start = text.indexOf(FPattern, start)) >= 0) {
            if (IsWholeWord(text, start, start + FPattern.size()))
                return TSearchMatch{start, FPattern.size()};
            start = TUtf8Cursor::Align(text, start + 1);
        }
        return std::nullopt;
    }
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
