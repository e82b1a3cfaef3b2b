#pragma once

#include "search/PlainSearcher.h"
#include "search/RegexSearcher.h"

#include <QByteArrayView>
#include <QString>

// The searchers shared by the match count and by search and replace in
// files. They keep whatever pattern and options they were last given.
class TTextSearchModule
{
public:
    TPlainSearcher& PlainSearcher() { return FPlainSearcher; }
    TRegexSearcher& RegexSearcher() { return FRegexSearcher; }

    // The occurrences of `query` as literal text in `text`, with the plain
    // searcher's options as they stand.
    qsizetype CountMatches(const QString& query, QByteArrayView text);

private:
    TPlainSearcher FPlainSearcher;
    TRegexSearcher FRegexSearcher;
};
