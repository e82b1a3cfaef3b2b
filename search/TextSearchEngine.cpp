/*
 * Turns the engine's record into editor search options, picks the plain or the regular-expression
 * searcher and runs TEditorSearch over the editor. SearchOrReplace wraps that and switches later
 * searches to start from the caret. The engine remembers where a search last selected an empty
 * match, so that repeating the search moves past it. A searcher that cannot search has its reason
 * shown to the user as a message.
 */
#include "search/TextSearchEngine.h"

#include "search/PlainSearcher.h"
#include "search/RegexSearcher.h"
#include "syntax/EditorBuffer.h"
#include "ui/I18nModule.h"

#include <Qsci/qsciscintilla.h>

TTextSearchEngine::TTextSearchEngine()
    : FNormalSearch(std::make_unique<TPlainSearcher>())
    , FRegExpSearch(std::make_unique<TRegexSearcher>())
{
}

TTextSearchEngine::~TTextSearchEngine() = default;

TTextSearchEngine::TResult TTextSearchEngine::SearchResults(QsciScintilla* editor, bool replace, bool backward)
{
    using E = TEditorSearch;
    E::TOptions options;
    options.setFlag(E::MatchCase, CaseSensitive);
    options.setFlag(E::WholeWord, WholeWords);
    options.setFlag(E::Backwards, backward);
    // Without FromCursor the whole scope is searched.
    options.setFlag(E::EntireScope, !FromCursor);
    options.setFlag(E::SelectedOnly, Selection);
    // Replacing is always replace-all with a prompt for each match; FDecision, when set, answers
    // each prompt.
    if (replace)
        options |= E::Replace | E::ReplaceAll | E::Prompt;
    // Both searchers live as long as the engine, so switching RegExp keeps each one's pattern and
    // options.
    TSearcher& searcher = RegExp ? static_cast<TSearcher&>(*FRegExpSearch) : *FNormalSearch;
    TEditorSearch search(editor, searcher);
    // Going on from an empty match the last search found ("^", "a*") moves
    // past it; the caret still there says the user has not moved meanwhile.
    TEditorBuffer buffer(editor);
    if (!replace && FromCursor && FEmptyMatchEditor == editor) {
        const TEditorBuffer::TRange selection = buffer.SelectedRange(0);
        if (selection.Length() == 0 && selection.Start == FEmptyMatchAt)
            search.PassOverEmptyMatchAt(FEmptyMatchAt);
    }
    // Cleared before every search so the remembered spot carries over to the next search only; it
    // is set again below when this one ends on an empty match.
    FEmptyMatchEditor = nullptr;
    const E::TResult result = search.SearchReplace(SearchQuery, ReplaceText, options, FDecision);
    if (result.Failed) {
        if (auto* i18n = TI18nModule::Instance())
            i18n->ShowError(FailureMessage(SearchQuery, searcher));
        return TResult::Failed;
    }
    if (result.Count > 0) {
        // An empty selection after a match means the match itself was empty, e.g. "^" at a line's
        // start; its place is kept for the next search.
        if (const TEditorBuffer::TRange found = buffer.SelectedRange(0); !replace && found.Length() == 0) {
            FEmptyMatchEditor = editor;
            FEmptyMatchAt = found.Start;
        }
        return TResult::Found;
    }
    const TEditorBuffer::TRange selection = buffer.SelectedRange(0);
    // With the selection at 10..15, a backward search leaves the caret at 10 and a forward one at
    // 15.
    buffer.SetEmptySelection(backward ? selection.Start : selection.End);
    buffer.ScrollToCaret();
    return TResult::NotFound;
}

TTextSearchEngine::TResult TTextSearchEngine::SearchOrReplace(QsciScintilla* editor, bool replace)
{
    const TResult result = SearchResults(editor, replace, Backward);
    // Set whatever the result, failures and misses included.
    FromCursor = true;
    return result;
}

QString TTextSearchEngine::FailureMessage(const QString& query, const TSearcher& searcher)
{
    if (!searcher.Error().isEmpty()) {
        // PCRE2 counts bytes of UTF-8; the user counts characters.
        const qsizetype offset = QString::fromUtf8(query.toUtf8().left(searcher.ErrorOffset())).size();
        return tr("The regular expression \"%1\" is not valid: %2 (at offset %3).")
            .arg(query, searcher.Error())
            .arg(offset);
    }
    // No pattern error means the match itself was stopped, for the reason MatchError gives.
    return tr("The search for the regular expression \"%1\" was stopped: %2. The pattern tries too many ways to "
              "match; make it more specific.")
        .arg(query, searcher.MatchError());
}
