#pragma once

#include "search/EditorSearch.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <memory>

class QsciScintilla;
class TPlainSearcher;
class TRegexSearcher;
class TSearcher;

// Every search or replace inside a document goes through the one engine the
// search commands own: it holds the search options, the query and the
// replacement, and runs the editor's search with the plain or the
// regular-expression searcher. The record lives as long as the program and
// outlives switching documents.
class TTextSearchEngine
{
    Q_DECLARE_TR_FUNCTIONS(TTextSearchEngine)

public:
    enum class TResult {
        NotFound,
        Found,
        // The searcher could not search; the user has been told why.
        Failed,
    };

    TTextSearchEngine();
    ~TTextSearchEngine();
    TTextSearchEngine(const TTextSearchEngine&) = delete;
    TTextSearchEngine& operator=(const TTextSearchEngine&) = delete;

    // The record; all false or empty at first.
    bool Backward = false;
    bool Selection = false;
    // Plain searches only.
    bool WholeWords = false;
    // False starts at the start (backwards: the end) of the scope.
    bool FromCursor = false;
    bool CaseSensitive = false;
    bool RegExp = false;
    QString ReplaceText;
    // Also tells the commands whether a search has been made.
    QString SearchQuery;

    TPlainSearcher& NormalSearch() const { return *FNormalSearch; }
    TRegexSearcher& RegExpSearch() const { return *FRegExpSearch; }

    // Who decides each replacement; without one every match is replaced.
    void SetReplaceDecision(TEditorSearch::TReplaceDecision decision) { FDecision = std::move(decision); }

    // Runs the editor's search (with `replace`: replace all, asking for each
    // match) with the record's options, but in the direction `backward`
    // says. Found when a match was found and, when replacing, not skipped.
    // Nothing found collapses the selection, to its start backwards and to
    // its end forwards, and puts the caret there.
    TResult SearchResults(QsciScintilla* editor, bool replace, bool backward);
    // SearchResults in the record's direction; every later search of the
    // query then goes on from the caret.
    TResult SearchOrReplace(QsciScintilla* editor, bool replace);

    // What the user is told when a searcher cannot search.
    static QString FailureMessage(const QString& query, const TSearcher& searcher);

private:
    std::unique_ptr<TPlainSearcher> FNormalSearch;
    std::unique_ptr<TRegexSearcher> FRegExpSearch;
    TEditorSearch::TReplaceDecision FDecision;
    // Where the last search found an empty match, and in which editor.
    QPointer<QObject> FEmptyMatchEditor;
    long FEmptyMatchAt = -1;
};
