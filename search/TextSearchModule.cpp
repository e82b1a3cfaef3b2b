/*
 * Holds one plain and one regular-expression searcher; CountMatches gives the plain one the query
 * as its pattern and then counts.
 */
#include "search/TextSearchModule.h"

qsizetype TTextSearchModule::CountMatches(const QString& query, QByteArrayView text)
{
    FPlainSearcher.SetPattern(query);
    return FPlainSearcher.Count(text);
}
