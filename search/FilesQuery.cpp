/*
 * Builds a regular-expression or plain searcher for the query and sets its options and pattern.
 * When the pattern is rejected, it returns null and passes on the searcher's error.
 */
#include "search/FilesQuery.h"

#include "search/PlainSearcher.h"
#include "search/RegexSearcher.h"

std::unique_ptr<TSearcher> TFilesQuery::MakeSearcher(QString* error) const
{
    std::unique_ptr<TSearcher> searcher;
    if (RegExp)
        searcher = std::make_unique<TRegexSearcher>();
    else
        searcher = std::make_unique<TPlainSearcher>();
    TSearchOptions options = Options;
    // Files are always searched forward, whatever the option says.
    options.Backward = false;
    searcher->SetOptions(options);
    if (!searcher->SetPattern(Text)) {
        if (error)
            *error = searcher->Error();
        return nullptr;
    }
    return searcher;
}
