/*
 * Marks each whole-word occurrence of a single selected word with two indicators, a filled box and
 * a text colour. Update, run by the change watch, works out the word, marks the lines on screen at
 * once and then starts a zero-interval timer whose Continue marks the whole buffer in pieces,
 * stopping each slice after a few milliseconds. Clear stops the timer and removes the marks. Each
 * editor holds at most one marker, found as its direct child.
 */
#include "syntax/WordMarker.h"

#include "config/EditorConfig.h"
#include "config/WinColor.h"
#include "syntax/EditorChangeWatch.h"

#include <Qsci/qsciscintilla.h>
#include <QElapsedTimer>

#include <algorithm>

namespace {
// An idle slice searches pieces of this size until its time is up, so a
// key press waits at most about that long.
constexpr long PieceBytes = 64 * 1024;
// How long one timer slice keeps searching before it gives way to other events.
constexpr int SliceMilliseconds = 8;
} // namespace

// Parented to the editor, so Of can find the marker and it is deleted along with the editor.
TWordMarker::TWordMarker(QsciScintilla* editor, bool enabled, const QColor& background, const QColor& foreground)
    : QObject(editor)
    , FEditor(editor)
    , FEnabled(enabled)
{
    setObjectName(QStringLiteral("WordMarker"));
    TEditorBuffer buffer(editor);
    buffer.DefineIndicator(BoxIndicator, TEditorBuffer::TIndicatorLook::Box, background);
    buffer.DefineIndicator(TextIndicator, TEditorBuffer::TIndicatorLook::TextColor, foreground);
    // A zero interval fires whenever the event loop has no other events waiting.
    FSlices.setInterval(0);
    connect(&FSlices, &QTimer::timeout, this, &TWordMarker::Continue);
    FWatch = new TEditorChangeWatch(editor, this, [this] { Update(); });
}

// Any earlier marker is cleared and deleted first, which keeps a single child for Of to find and
// keeps its marks from staying behind.
TWordMarker* TWordMarker::Install(QsciScintilla* editor)
{
    if (TWordMarker* old = Of(editor)) {
        old->Clear();
        delete old;
    }
    const TEditorConfig::TValues& values = TEditorConfig::Values;
    return new TWordMarker(editor, values.SelectionMarker, TWinColor::ToQColor(values.SelectionMarkerBG),
                           TWinColor::ToQColor(values.SelectionMarkerFG));
}

TWordMarker* TWordMarker::Of(const QsciScintilla* editor)
{
    return editor ? editor->findChild<TWordMarker*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void TWordMarker::Clear()
{
    FSlices.stop();
    FWord.clear();
    if (!FMarked)
        return;
    TEditorBuffer buffer(FEditor);
    buffer.ClearIndicator(BoxIndicator);
    buffer.ClearIndicator(TextIndicator);
    FMarked = false;
}

void TWordMarker::Update()
{
    // The flag is taken even when marking is off, so an old edit cannot force a new search later.
    const bool textChanged = FWatch->TakeTextChanged();
    if (!FEnabled)
        return;
    TEditorBuffer buffer(FEditor);
    const TEditorBuffer::TSelection selection = buffer.Selection();
    const TEditorBuffer::TRange range{std::min(selection.Anchor, selection.Caret),
                                      std::max(selection.Anchor, selection.Caret)};
    QByteArray word;
    // Only one non-empty selection that is a whole word counts: selecting "oo" in "foo" clears the
    // marks.
    if (range.Length() > 0 && buffer.SelectionCount() == 1) {
        word = buffer.Bytes(range).toByteArray();
        const bool whole = std::all_of(word.begin(), word.end(), TEditorBuffer::IsWordByte)
                           && (range.Start == 0 || !TEditorBuffer::IsWordByte(buffer.ByteAt(range.Start - 1)))
                           && (range.End >= buffer.Length() || !TEditorBuffer::IsWordByte(buffer.ByteAt(range.End)));
        if (!whole)
            word.clear();
    }
    // The same word with no edit in between keeps the existing marks and search.
    if (word == FWord && !textChanged)
        return;
    Clear();
    if (word.isEmpty())
        return;
    FWord = word;
    // The lines on screen now, a word's length either side so words across
    // the edges are whole.
    const TEditorBuffer::TRange visible = buffer.VisibleRange();
    // Example: with [1000, 3000) on screen and a 5-byte word, [995, 3005) is marked first.
    FMarkedFirst = {std::max(0l, visible.Start - long(word.size())),
                    std::min(buffer.Length(), visible.End + long(word.size()))};
    Mark(FMarkedFirst);
    // The full pass starts again from 0 and covers the screen part a second time.
    FNext = 0;
    FEnd = buffer.Length();
    FSlices.start();
}

void TWordMarker::Mark(TEditorBuffer::TRange range)
{
    TEditorBuffer buffer(FEditor);
    const long length = buffer.Length();
    const QByteArray text = buffer.Bytes(range).toByteArray();
    const long size = FWord.size();
    for (qsizetype at = text.indexOf(FWord); at >= 0; at = text.indexOf(FWord, at + 1)) {
        const long start = range.Start + at;
        const long end = start + size;
        // The neighbouring byte comes from the piece when it lies inside it, and from the buffer
        // at the piece's edges.
        if (start > 0 && TEditorBuffer::IsWordByte(at > 0 ? text[at - 1] : buffer.ByteAt(start - 1)))
            continue;
        if (end < length && TEditorBuffer::IsWordByte(at + size < text.size() ? text[at + size] : buffer.ByteAt(end)))
            continue;
        buffer.FillIndicator(BoxIndicator, {start, end});
        buffer.FillIndicator(TextIndicator, {start, end});
        FMarked = true;
    }
}

void TWordMarker::Continue()
{
    QElapsedTimer slice;
    slice.start();
    // At least one piece is marked per call while any remain, since the slice timer has only just
    // started.
    while (!FWord.isEmpty() && FNext < FEnd && !slice.hasExpired(SliceMilliseconds)) {
        // Pieces overlap by a word, so none is cut in two; marking twice is harmless.
        const long end = std::min(FEnd, FNext + PieceBytes);
        const long overlap = std::min(long(FWord.size()), end - FNext);
        Mark({FNext, end});
        // Example: a piece [0, 65536) and a 4-byte word give a next start of 65533, so a word
        // beginning at 65533 that crosses the edge is found whole in the next piece.
        FNext = end >= FEnd ? FEnd : end - overlap + 1;
    }
    // With the word gone or the end reached, the timer stops, and Searching then reports false.
    if (FWord.isEmpty() || FNext >= FEnd)
        FSlices.stop();
}
