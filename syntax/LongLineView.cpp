#include "syntax/LongLineView.h"

#include "config/EditorConfig.h"
#include "syntax/EditorBuffer.h"
#include "syntax/Highlighter.h"

#include <QList>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
using Sci = QsciScintillaBase;

// The offset of the first line in `text` (which starts a line) that is
// longer than the limit without its line break, or -1. Lines end at LF, CR or
// CR LF, so a long stretch without LF is a long line only when it has no CR
// either. Only lines that start before `to` are looked for; `text` holds
// `length` bytes, at least `to` + the limit + 1 unless the document ends.
long FindLongLine(const char* text, long length, long to)
{
    const long limit = TLongLineView::LongLineBytes;
    long lineStart = 0;
    while (lineStart < to) {
        const void* feed = std::memchr(text + lineStart, '\n', size_t(length - lineStart));
        const long feedAt = feed ? long(static_cast<const char*>(feed) - text) : length;
        if (feedAt - lineStart > limit) {
            for (long at = lineStart; at < to;) {
                const void* ret = std::memchr(text + at, '\r', size_t(feedAt - at));
                const long retAt = ret ? long(static_cast<const char*>(ret) - text) : feedAt;
                if (retAt - at > limit)
                    return at;
                if (!ret)
                    break;
                at = retAt + 1;
            }
        }
        if (!feed)
            return -1;
        lineStart = feedAt + 1;
    }
    return -1;
}

// Runs of one style, set in as few calls as the runs allow.
class TStyleRuns
{
public:
    TStyleRuns(QsciScintilla* editor, long start)
        : FBuffer(editor)
    {
        FBuffer.StartStyling(start);
    }
    ~TStyleRuns() { Flush(); }

    void Add(long length, int style)
    {
        if (length <= 0)
            return;
        if (style != FStyle)
            Flush();
        FStyle = style;
        FLength += length;
    }

private:
    void Flush()
    {
        if (FLength > 0)
            FBuffer.SetStyling(FLength, FStyle);
        FLength = 0;
    }

    TEditorBuffer FBuffer;
    long FLength = 0;
    int FStyle = 0;
};
} // namespace

TLongLineView::TLongLineView(QsciScintilla* editor)
    : QObject(editor)
    , FEditor(editor)
{
    setObjectName(QStringLiteral("LongLineView"));
    connect(FEditor, &QsciScintillaBase::SCN_STYLENEEDED, this, &TLongLineView::StyleNeeded);
    connect(FEditor, &QsciScintillaBase::SCN_UPDATEUI, this, &TLongLineView::CaretMoved);
    // QScintilla works out the caret's column on every caret move, counting
    // from the start of the line; this view reports the moves itself.
    disconnect(FEditor, SIGNAL(SCN_UPDATEUI(int)), FEditor, SLOT(handleUpdateUI(int)));
    connect(FEditor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
                TextChanged(position, type, length);
            });
}

TLongLineView* TLongLineView::Of(const QsciScintilla* editor)
{
    return editor ? editor->findChild<TLongLineView*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool TLongLineView::HasLongLine(const char* text, long length)
{
    return length > LongLineBytes && FindLongLine(text, length, length) >= 0;
}

void TLongLineView::Update(QsciScintilla* editor)
{
    TEditorBuffer buffer(editor);
    const long length = buffer.Length();
    // Right after a load the text is already in one piece; asking for it as
    // Text() would make room for a terminating null, which copies the whole
    // text into a bigger buffer.
    const bool needed = HasLongLine(buffer.Bytes({0, length}).data(), length);
    TLongLineView* view = Of(editor);
    if (!needed && !view)
        return;
    if (!view) {
        view = new TLongLineView(editor);
        SetWrapMode(editor, editor->wrapMode());
    } else if (!needed) {
        buffer.SetStyleVisible(HiddenStyle, true);
        connect(editor, SIGNAL(SCN_UPDATEUI(int)), editor, SLOT(handleUpdateUI(int)));
        delete view;
        view = nullptr;
        SetWrapMode(editor, TEditorConfig::Values.Wordwrap ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
    } else {
        view->FStyled = false;
        view->FWindowStart = view->FWindowEnd = 0;
    }

    if (THighlighter* highlighter = THighlighter::Of(editor)) {
        highlighter->Reinstall(editor);
    } else if (view) {
        view->TakeStyling();
    } else {
        buffer.StyleNothing();
        buffer.StartStyling(0);
    }
}

void TLongLineView::SetWrapMode(QsciScintilla* editor, QsciScintilla::WrapMode mode)
{
    editor->setWrapMode(mode == QsciScintilla::WrapNone && Of(editor) ? QsciScintilla::WrapWord : mode);
}

void TLongLineView::TakeStyling()
{
    TEditorBuffer buffer(FEditor);
    buffer.StyleByProgram();
    buffer.SetStyleVisible(HiddenStyle, false);
    if (FStyled)
        return;
    // Styled now, not when first painted: finding the caret's place lays its
    // line out, and that must not measure the whole line.
    FWindowStart = FWindowEnd = 0;
    PlaceWindow();
    StyleRange(0, buffer.Length());
    FStyled = true;
}

void TLongLineView::StyleNeeded(int end)
{
    StyleRange(TEditorBuffer(FEditor).EndStyled(), end);
}

void TLongLineView::StyleRange(long start, long end)
{
    const TEditorBuffer buffer(FEditor);
    const long length = buffer.Length();
    end = std::min(end, length);
    if (start >= end)
        return;
    TStyleRuns runs(FEditor, start);
    long at = start;
    while (at < end) {
        const long line = buffer.LineOf(at);
        const long lineStart = buffer.LineStart(line);
        const long next = buffer.LineStart(line + 1);
        if (buffer.LineEnd(line) - lineStart > LongLineBytes) {
            long windowStart = lineStart;
            long windowEnd = CharacterStart(std::min(lineStart + WindowBytes, next));
            if (FWindowEnd > FWindowStart && FWindowStart >= lineStart && FWindowStart < next) {
                windowStart = FWindowStart;
                windowEnd = std::min(FWindowEnd, next);
            }
            const long stop = std::min(next, end);
            windowStart = std::clamp(windowStart, at, stop);
            windowEnd = std::clamp(windowEnd, windowStart, stop);
            runs.Add(windowStart - at, HiddenStyle);
            runs.Add(windowEnd - windowStart, 0);
            runs.Add(stop - windowEnd, HiddenStyle);
            at = stop;
            continue;
        }
        // The short lines up to the next long one are plain text; only the
        // part of the text they are in is looked at.
        long plainEnd = end;
        if (next < end) {
            const long available = std::min(length, end + LongLineBytes + 1) - next;
            const char* text = buffer.Bytes({next, next + available}).data();
            const long found = FindLongLine(text, available, end - next);
            if (found >= 0)
                plainEnd = next + found;
        }
        runs.Add(plainEnd - at, 0);
        at = plainEnd;
    }
}

long TLongLineView::CharacterStart(long position) const
{
    // UTF-8 continuation bytes are 10xxxxxx.
    for (int i = 0; i < 3 && position > 0; ++i) {
        if ((TEditorBuffer(FEditor).ByteAt(position) & 0xC0) != 0x80)
            break;
        --position;
    }
    return position;
}

bool TLongLineView::PlaceWindow()
{
    const TEditorBuffer buffer(FEditor);
    const long caret = buffer.Caret();
    const long line = buffer.LineOf(caret);
    const long lineStart = buffer.LineStart(line);
    const long lineEnd = buffer.LineEnd(line);
    if (lineEnd - lineStart <= LongLineBytes)
        return false;
    // The window moves once the caret comes near an edge that is not the
    // line's own.
    const long margin = WindowBytes / 4;
    const bool inWindow = FWindowEnd > FWindowStart && FWindowStart >= lineStart && FWindowStart <= lineEnd
                          && caret >= (FWindowStart == lineStart ? lineStart : FWindowStart + margin)
                          && caret <= (FWindowEnd >= lineEnd ? lineEnd : FWindowEnd - margin);
    if (inWindow)
        return false;
    const long end = std::min(std::max(caret - WindowBytes / 2, lineStart) + WindowBytes, lineEnd);
    FWindowStart = CharacterStart(std::max(end - WindowBytes, lineStart));
    FWindowEnd = end == lineEnd ? end : CharacterStart(end);
    return true;
}

void TLongLineView::CaretMoved()
{
    TEditorBuffer buffer(FEditor);
    const long caret = buffer.Caret();
    if (caret != FCaret) {
        FCaret = caret;
        // The index is the byte in the line, not the column: nothing here
        // reads it, and the column is counted from the line's start.
        const long line = buffer.LineOf(caret);
        emit FEditor->cursorPositionChanged(int(line), int(caret - buffer.LineStart(line)));
    }
    // At once, even when Scintilla reports this from a paint (it then paints
    // again): a paint with the caret out of the window shows the row that
    // holds the whole hidden rest, and painting that walks all of it.
    if (FollowCaret())
        buffer.ScrollToCaret();
}

bool TLongLineView::FollowCaret()
{
    const long oldStart = FWindowStart;
    const long oldEnd = FWindowEnd;
    TEditorBuffer buffer(FEditor);
    const auto lineStartOf = [&buffer](long position) { return buffer.LineStart(buffer.LineOf(position)); };
    const long oldLineStart = oldEnd > oldStart ? lineStartOf(oldStart) : -1;
    if (!PlaceWindow())
        return false;
    // Only what was shown and what is shown now change: the old and the new
    // window, and the start of each line, shown while it has no window.
    const long newLineStart = lineStartOf(FWindowStart);
    QList<std::pair<long, long>> changed{{FWindowStart, FWindowEnd}};
    if (oldEnd > oldStart)
        changed.append({oldStart, oldEnd});
    if (oldLineStart != newLineStart) {
        changed.append({newLineStart, newLineStart + WindowBytes});
        if (oldLineStart >= 0)
            changed.append({oldLineStart, oldLineStart + WindowBytes});
    }
    // Text Scintilla has not styled yet is styled when it asks for it.
    const long styled = buffer.EndStyled();
    for (const auto& [from, to] : changed)
        if (from < styled)
            StyleRange(from, std::min(to, styled));
    buffer.StartStyling(styled);
    return true;
}

void TLongLineView::TextChanged(int position, int type, int length)
{
    if (!(type & (Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT)) || FWindowEnd <= FWindowStart)
        return;
    const long at = position;
    if (type & Sci::SC_MOD_INSERTTEXT) {
        if (at < FWindowStart)
            FWindowStart += length;
        if (at <= FWindowEnd)
            FWindowEnd += length;
        return;
    }
    const auto moved = [&](long p) { return p <= at ? p : std::max(p - length, at); };
    FWindowStart = moved(FWindowStart);
    FWindowEnd = moved(FWindowEnd);
}
