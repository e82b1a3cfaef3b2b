/*
 * Marks the on-screen lines of an editor where the current query's searcher finds a match, with a
 * line background marker and a text-colour indicator. The constructor hooks the editor's UI-update
 * signal to Update followed by FrameCaretLine, and its text-change signal to a flag; Refresh runs
 * the same pair with force. Update caches the last query, the visible line range and the searcher,
 * so repeated UI updates with nothing changed return early. FrameCaretLine only touches the
 * caret-line frame when the caret moves between a marked and an unmarked line.
 */
#include "search/SearchLineMarker.h"

#include "config/EditorConfig.h"
#include "config/WinColor.h"
#include "search/Searcher.h"
#include "syntax/EditorBuffer.h"

#include <Qsci/qsciscintilla.h>

TSearchLineMarker::TSearchLineMarker(QsciScintilla* editor, std::function<TFilesQuery()> query)
    : QObject(editor)
    , FEditor(editor)
    , FQuery(std::move(query))
{
    // Every UI update (scrolling, caret moves, marking itself) rechecks the visible range;
    // FrameCaretLine runs second so it sees the markers this update set.
    connect(editor, &QsciScintilla::SCN_UPDATEUI, this, [this] {
        Update(false);
        FrameCaretLine();
    });
    // Only records the change; the marking waits for the next UI update.
    connect(editor, &QsciScintilla::textChanged, this, [this] { FTextChanged = true; });
}

TSearchLineMarker::~TSearchLineMarker() = default;

void TSearchLineMarker::Refresh()
{
    Update(true);
    FrameCaretLine();
}

// The control paints the caret line over a line's background: on a marked
// line it shows as a frame, so the search colours stay.
void TSearchLineMarker::FrameCaretLine()
{
    TEditorBuffer buffer(FEditor);
    const bool marked = buffer.HasMarker(buffer.LineOf(buffer.Caret()), Marker);
    // Comparing with the cached state keeps the frame from being set again on every UI update.
    if (marked == FCaretLineFramed)
        return;
    FCaretLineFramed = marked;
    buffer.SetCaretLineFrame(marked ? 1 : 0);
}

void TSearchLineMarker::Update(bool force)
{
    // Without a query callback the query is empty, which clears any existing marks.
    const TFilesQuery query = FQuery ? FQuery() : TFilesQuery();
    TEditorBuffer buffer(FEditor);
    const long firstVisible = buffer.FirstVisibleLine();
    const long first = buffer.LineOfVisible(firstVisible);
    // The line below the last visible one is clamped to the document's last line, so a view that
    // reaches past the end never asks for a line that does not exist.
    const long last = qMin(buffer.LineOfVisible(firstVisible + buffer.LinesOnScreen()), buffer.LineCount() - 1);
    // Marking changes the view too; only a real change marks again.
    if (!force && !FTextChanged && query == FMarkedQuery && first == FFirstLine && last == FLastLine)
        return;
    // Taken from the previous query before it is overwritten, so old markers are cleared only when
    // something could have been marked.
    const bool wasMarked = !FMarkedQuery.Text.isEmpty();
    if (query != FMarkedQuery)
        FSearcher = query.Text.isEmpty() ? nullptr : query.MakeSearcher();
    FTextChanged = false;
    FMarkedQuery = query;
    FFirstLine = first;
    FLastLine = last;
    if (wasMarked) {
        // Clears the marker on every line and the indicator over the whole text, not only the old
        // range, since the view may have moved since then.
        buffer.ClearMarker(Marker);
        buffer.ClearIndicator(Indicator, {0, buffer.Length()});
    }
    if (!FSearcher)
        return;

    const auto& colours = TEditorConfig::Values;
    // The colours are defined again on each marking, so a settings change shows up on the next
    // update.
    buffer.DefineLineBackground(Marker, TWinColor::ToQColor(colours.SearchLineBackground));
    buffer.DefineIndicator(Indicator, TEditorBuffer::TIndicatorLook::TextColor, TWinColor::ToQColor(colours.SearchLineForeground));
    for (long line = first; line <= last; ++line) {
        const TEditorBuffer::TRange range{buffer.LineStart(line), buffer.LineEnd(line)};
        // Any match in the line marks the whole line; only whether FindNext finds something
        // matters, not where.
        if (!FSearcher->FindNext(buffer.Bytes(range), 0))
            continue;
        buffer.AddMarker(line, Marker);
        buffer.FillIndicator(Indicator, range);
    }
}
