#include "search/EditorSearch.h"

#include "search/Searcher.h"
#include "syntax/EditorBuffer.h"

#include <QScopeGuard>

#include <algorithm>

namespace {
// The starts of the lines with a marker, from the line of `from` up to `to`.
QList<qsizetype> MarkedLineStarts(const TEditorBuffer& buffer, qsizetype from, qsizetype to)
{
    QList<qsizetype> starts;
    for (long line = buffer.NextMarkedLine(buffer.LineOf(long(from))); line >= 0;
         line = buffer.NextMarkedLine(line + 1)) {
        const long start = buffer.LineStart(line);
        if (start >= to)
            break;
        starts.append(start);
    }
    return starts;
}
} // namespace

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
        bool any = FindNext(position, found);
        if (any && found.Start == found.End && found.Start == FPassOver) {
            const long next = FBackward ? buffer.PositionBefore(found.Start) : buffer.PositionAfter(found.Start);
            any = next != found.Start && FindNext(next, found);
        }
        if (any) {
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
    const QByteArrayView text = buffer.Text();
    const QList<TSearchMatch> matches = FBackward ? FSearcher.FindAll(text, FScope.Start, position)
                                                  : FSearcher.FindAll(text, position, FScope.End);
    if (!FSearcher.MatchError().isEmpty())
        return -1;
    const qsizetype count = matches.size();
    if (count == 0)
        return 0;

    // The new text goes in piece by piece, each piece from its first match
    // to its last: the undo record keeps the removed and the inserted text
    // in any case, so building the whole new text first would add a third
    // copy. Each piece is read from the control just before it is replaced;
    // the pieces before it have moved it by `shift` bytes.
    const QList<TPiece> pieces =
        Pieces(text, matches, MarkedLineStarts(buffer, matches.first().Start, matches.last().End()));

    // A plain replacement's size is known: the control grows to it at once
    // (growing on the way would hold the old and the new buffer together).
    // This moves the text, so `text` is not read again.
    qsizetype matched = 0;
    for (const TSearchMatch& match : matches)
        matched += match.Length;
    buffer.Reserve(buffer.Length() - long(matched) + long(count * replace.size()));

    const TEditorBuffer::TLargeChange change(buffer);
    long shift = 0;
    for (const TPiece& piece : pieces) {
        const QByteArrayView view = buffer.Bytes({long(piece.Context.Start) + shift, long(piece.Context.End) + shift});
        const qsizetype start = matches[piece.First].Start;
        const qsizetype end = matches[piece.Last - 1].End();
        QByteArray result;
        result.reserve(end - start + (piece.Last - piece.First) * replace.size());
        qsizetype done = start;
        for (qsizetype i = piece.First; i < piece.Last; ++i) {
            const TSearchMatch match{matches[i].Start - piece.Context.Start, matches[i].Length};
            result.append(view.sliced(done - piece.Context.Start, matches[i].Start - done));
            FSearcher.AppendReplacement(result, view, match, replace);
            done = matches[i].End();
        }
        buffer.ReplaceRange({long(start) + shift, long(end) + shift}, result);
        shift += long(result.size() - (end - start));
    }
    buffer.SetEmptySelection(FBackward ? long(matches.first().Start) : long(matches.last().End()) + shift);
    buffer.ScrollToCaret();
    return count;
}

QList<TEditorSearch::TPiece> TEditorSearch::Pieces(QByteArrayView text, const QList<TSearchMatch>& matches,
                                                   const QList<qsizetype>& markedLineStarts)
{
    // A regular expression's replacement may look at the rest of the match's
    // line, so a piece ends only where a line break comes before the next
    // match, and sees the unchanged text up to that match.
    // A piece that takes in a line break merges the next line into the
    // first, with its markers (bookmarks among them), and one put in at a
    // line's start pushes that line's markers down: marked lines stand
    // between pieces, and a piece that starts a marked line holds one match.
    const auto lineBreakBetween = [text](qsizetype from, qsizetype to) {
        const QByteArrayView gap = text.sliced(from, to - from);
        return gap.contains('\n') || gap.contains('\r');
    };
    QList<TPiece> pieces;
    TPiece piece;
    qsizetype marked = 0;
    for (qsizetype i = 1; i < matches.size(); ++i) {
        while (marked < markedLineStarts.size() && markedLineStarts[marked] <= matches[i - 1].End())
            ++marked;
        const bool keepsAMarkedLine =
            (marked < markedLineStarts.size() && markedLineStarts[marked] <= matches[i].Start)
            || (i == piece.First + 1
                && std::binary_search(markedLineStarts.begin(), markedLineStarts.end(), matches[piece.First].Start));
        const bool full = matches[i].Start - matches[piece.First].Start >= PieceBytes
                          && lineBreakBetween(matches[i - 1].End(), matches[i].Start);
        if (!keepsAMarkedLine && !full)
            continue;
        piece.Last = i;
        piece.Context.End = matches[i].Start;
        pieces.append(piece);
        piece = {.First = i, .Last = 0, .Context = {matches[i - 1].End(), 0}};
    }
    piece.Last = matches.size();
    piece.Context.End = text.size();
    pieces.append(piece);
    return pieces;
}
