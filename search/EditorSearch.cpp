#include "search/EditorSearch.h"

#include "search/Searcher.h"
#include "syntax/EditorBuffer.h"

#include <QScopeGuard>

TEditorSearch::TEditorSearch(QsciScintilla* editor, TSearcher& searcher)
    : FEditor(editor)
    , FSearcher(searcher)
{
}

TEditorSearch::TResult TEditorSearch::SearchReplace(const QString& search, const QString& replace, TOptions options,
                                                    const TReplaceDecision& decision)
{
    TResult result;
    FBackward = options.testFlag(Backwards);
    FSearcher.SetOptions({.CaseSensitive = options.testFlag(MatchCase),
                          .WholeWords = options.testFlag(WholeWord),
                          .Backward = FBackward});
    if (!FSearcher.SetPattern(search)) {
        result.Failed = true;
        return result;
    }

    TEditorBuffer buffer(FEditor);
    const TEditorBuffer::TRange selection = buffer.SelectedRange(0);
    long position = 0;
    if (options.testFlag(SelectedOnly) && selection.Length() > 0) {
        FScope = {selection.Start, selection.End};
        position = FBackward ? FScope.End : FScope.Start;
    } else {
        FScope = {0, buffer.Length()};
        // From the caret; a selection (a match found before) is passed over,
        // so turning round goes to the match before it, not to it again.
        if (options.testFlag(EntireScope))
            position = FBackward ? FScope.End : FScope.Start;
        else
            position = FBackward ? selection.Start : selection.End;
    }

    TFound found;
    if (!options.testFlag(Replace)) {
        if (FindNext(position, found)) {
            Select(found);
            result.Count = 1;
        }
        result.Failed = !FSearcher.MatchError().isEmpty();
        return result;
    }

    const QByteArray replaceText = replace.toUtf8();
    const bool all = options.testFlag(ReplaceAll);
    const bool prompt = options.testFlag(Prompt);
    // Whatever one run replaces, one Undo takes back.
    buffer.BeginUndoAction();
    const auto endUndo = qScopeGuard([&buffer] { buffer.EndUndoAction(); });
    while (FindNext(position, found)) {
        ++result.Count;
        TReplaceAction action = all ? TReplaceAction::ReplaceAll : TReplaceAction::Replace;
        if (prompt) {
            Select(found);
            action = decision ? decision({FEditor, search, replace, found.Start, found.End}) : TReplaceAction::Replace;
            if (action == TReplaceAction::Cancel)
                break;
        }
        if (action == TReplaceAction::ReplaceAll) {
            const qsizetype replaced = ReplaceRest(FBackward ? found.End : found.Start, replaceText);
            if (replaced < 0)
                result.Failed = true;
            else
                result.Count += replaced - 1;
            return result;
        }
        const bool empty = found.Start == found.End;
        if (action == TReplaceAction::Skip) {
            --result.Count;
            position = FBackward ? found.Start : found.End;
        } else {
            const QByteArray text =
                FSearcher.Replacement(buffer.Text(), {found.Start, found.End - found.Start}, replaceText);
            buffer.ReplaceRange({found.Start, found.End}, text);
            FScope.End += long(text.size()) - (found.End - found.Start);
            position = FBackward ? found.Start : found.Start + long(text.size());
            buffer.SetEmptySelection(position);
        }
        if (!all)
            break;
        // An empty match was taken where it is; the next search starts one
        // character on, or it would find it again.
        if (empty) {
            if (FBackward ? position <= FScope.Start : position >= FScope.End)
                break;
            position = FBackward ? buffer.PositionBefore(position) : buffer.PositionAfter(position);
        }
    }
    result.Failed = !FSearcher.MatchError().isEmpty();
    return result;
}

bool TEditorSearch::FindNext(long position, TFound& found) const
{
    const QByteArrayView text = TEditorBuffer(FEditor).Text();
    const auto match = FSearcher.FindNext(text, position);
    if (!match || match->Start < FScope.Start || match->End() > FScope.End)
        return false;
    found = {long(match->Start), long(match->End())};
    return true;
}

void TEditorSearch::Select(const TFound& found)
{
    TEditorBuffer buffer(FEditor);
    if (FBackward)
        buffer.Select({found.End, found.Start});
    else
        buffer.Select({found.Start, found.End});
    buffer.ScrollToRange({found.Start, found.End});
}

qsizetype TEditorSearch::ReplaceRest(long position, const QByteArray& replace)
{
    TEditorBuffer buffer(FEditor);
    QByteArrayView text = buffer.Text();
    QList<TSearchMatch> matches = FBackward ? FSearcher.FindAll(text, FScope.Start, position)
                                            : FSearcher.FindAll(text, position, FScope.End);
    if (!FSearcher.MatchError().isEmpty())
        return -1;
    const qsizetype count = matches.size();
    if (count == 0)
        return 0;

    // The new text from the first match to the last, put in with one
    // replacement: the control's cost for each change grows with the whole
    // document, so a change per match (or per piece) costs far more than
    // building the text once, and its undo would too.
    const qsizetype start = matches.first().Start;
    const qsizetype end = matches.last().End();
    qsizetype matched = 0;
    for (const TSearchMatch& match : std::as_const(matches))
        matched += match.Length;
    // A plain replacement's size is known: the control grows to it before
    // the new text takes memory too.
    const qsizetype estimate = end - start - matched + count * replace.size();
    buffer.Reserve(buffer.Length() - long(end - start) + long(estimate));
    text = buffer.Text();
    QByteArray result;
    result.reserve(estimate);
    qsizetype done = start;
    for (const TSearchMatch& match : std::as_const(matches)) {
        result.append(text.sliced(done, match.Start - done));
        FSearcher.AppendReplacement(result, text, match, replace);
        done = match.End();
    }
    matches = {};
    buffer.ReplaceLargeRange({long(start), long(end)}, result);
    buffer.SetEmptySelection(FBackward ? long(start) : long(start + result.size()));
    buffer.ScrollToCaret();
    return count;
}
