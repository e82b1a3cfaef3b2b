#pragma once

#include "search/Searcher.h"

#include <vector>

// Finds literal text. Without case sensitivity each character is compared
// by its Unicode case fold, so "É" finds "é" and "K" the Kelvin sign. With
// whole words a match counts only where the characters on both sides are
// absent or word breaks.
class TPlainSearcher : public TSearcher
{
public:
    using TSearcher::FindAll;
    bool SetPattern(const QString& pattern) override;
    QList<TSearchMatch> FindAll(QByteArrayView text, qsizetype from, qsizetype to) const override;
    qsizetype Count(QByteArrayView text) const override;
    std::optional<TSearchMatch> FindNext(QByteArrayView text, qsizetype from) const override;

    // Codes below 48, 58 to 64, 91 to 94, 96, 123 to 126, 167, 176 and 180:
    // letters, digits, "_" and most characters above 126 join words.
    static bool IsWordBreak(int code);

private:
    std::optional<TSearchMatch> FindForward(QByteArrayView text, qsizetype from) const;
    std::optional<TSearchMatch> FindBackward(QByteArrayView text, qsizetype from) const;
    // Without case: from an anchor byte found fast to the match around it.
    std::optional<TSearchMatch> FindFoldedForward(QByteArrayView text, qsizetype from) const;
    // Where the pattern's characters [first, last) starting at `start` end, or -1.
    qsizetype MatchAt(QByteArrayView text, qsizetype start, qsizetype first, qsizetype last) const;
    qsizetype MatchAt(QByteArrayView text, qsizetype start) const { return MatchAt(text, start, 0, qsizetype(FFolded.size())); }
    // Where the pattern's characters [0, last) ending at `end` start, or -1.
    qsizetype MatchBefore(QByteArrayView text, qsizetype end, qsizetype last) const;
    qsizetype MatchBefore(QByteArrayView text, qsizetype end) const { return MatchBefore(text, end, qsizetype(FFolded.size())); }
    bool IsWholeWord(QByteArrayView text, qsizetype start, qsizetype end) const;

    QByteArray FPattern;
    // The pattern's characters, case folded.
    std::vector<int> FFolded;
    // The rarest character of the pattern that only ASCII bytes match, in
    // both cases; -1 when there is none.
    qsizetype FAnchor = -1;
    // With case: the pattern's rarest byte, looked for first.
    qsizetype FRareByte = 0;
    char FAnchorLower = 0;
    char FAnchorUpper = 0;
};
