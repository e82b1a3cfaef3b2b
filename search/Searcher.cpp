#include "search/Searcher.h"

void TSearcher::SetOptions(const TSearchOptions& options)
{
    FOptions = options;
}

QByteArray TSearcher::Replacement(QByteArrayView, const TSearchMatch&, QByteArrayView replaceText) const
{
    return replaceText.toByteArray();
}

void TSearcher::SetError(const QString& error, qsizetype offset)
{
    FError = error;
    FErrorOffset = offset;
}
