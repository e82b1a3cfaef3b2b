#pragma once

#include "search/Searcher.h"

#include <QString>

#include <memory>

// What a search in files looks for: the query, whether it is a regular
// expression, and the options the searchers match with. The line marking
// of a document looks for one too.
struct TFilesQuery
{
    QString Text;
    bool RegExp = false;
    TSearchOptions Options;
    friend bool operator==(const TFilesQuery&, const TFilesQuery&) = default;

    // A searcher set up for the query, for one thread; null with `error` set
    // when the pattern cannot be used.
    std::unique_ptr<TSearcher> MakeSearcher(QString* error = nullptr) const;
};
