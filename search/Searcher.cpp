/*
 * The searcher base's shared state: the options, the pattern error with its offset, and a default
 * replacement that is the replacement text unchanged.
 */
#include "search/Searcher.h"

void TSearcher::SetOptions(const TSearchOptions& options)
{
    FOptions = options;
}

QByteArray TSearcher::Replacement(QByteArrayView text, const TSearchMatch& match, QByteArrayView replaceText) const
{
    QByteArray result;
    AppendReplacement(result, text, match, replaceText);
    return result;
}

void TSearcher::AppendReplacement(QByteArray& result, QByteArrayView, const TSearchMatch&,
                                  QByteArrayView replaceText) const
{
    // Text and match are ignored here; because AppendReplacement is virtual, a derived searcher
    // can build its replacement from the match instead.
    result.append(replaceText);
}

void TSearcher::SetError(const QString& error, qsizetype offset)
{
    FError = error;
    FErrorOffset = offset;
}
