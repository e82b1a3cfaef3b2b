#pragma once

#include "search/Searcher.h"

#include <array>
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
    // Where a match starting at `start` ends, or -1.
    qsizetype MatchAt(QByteArrayView text, qsizetype start) const;
    // Where a match ending at `end` starts, or -1.
    qsizetype MatchBefore(QByteArrayView text, qsizetype end) const;
    bool IsWholeWord(QByteArrayView text, qsizetype start, qsizetype end) const;

    QByteArray FPattern;
    // The pattern's characters, case folded.
    std::vector<int> FFolded;
    // The bytes a match without case can start at.
    std::array<bool, 256> FStartBytes{};
};
