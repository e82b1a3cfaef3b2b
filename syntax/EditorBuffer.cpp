/*
 * Wraps a QsciScintilla behind one set of calls, most of them a single Scintilla message through
 * Send; positions and lengths are byte offsets into the document's text. TLoading and TLargeChange
 * are scopes: each constructor saves the modification event mask and sets it to zero, and each
 * destructor restores it, so edits in between send no notifications. TLoading also turns undo off
 * for a load and ends at an unmodified start. TLargeChange groups its edits into one undo step and
 * sends the editor's change signals itself. The style readers colourise whole lines before reading
 * styles, as painting does.
 */
#include "syntax/EditorBuffer.h"

#include <Qsci/qsciscintilla.h>
#include <QColor>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {
using Sci = QsciScintillaBase;

// Modes are cast straight to Scintilla's numbers in Selection, Select and SetSelectionMode, so the
// enum must keep these values.
static_assert(int(TEditorBuffer::TSelectionMode::Stream) == Sci::SC_SEL_STREAM
              && int(TEditorBuffer::TSelectionMode::Rectangle) == Sci::SC_SEL_RECTANGLE
              && int(TEditorBuffer::TSelectionMode::Lines) == Sci::SC_SEL_LINES
              && int(TEditorBuffer::TSelectionMode::Thin) == Sci::SC_SEL_THIN);

// These are Scintilla's margins 0 to 4, walked by MarginsWidth and DefineLineBackground.
constexpr int MarginCount = 5;
// Bytes whose styles are read at once.
constexpr long StyleChunk = 64 * 1024;

unsigned long Unsigned(long value)
{
    // Positions go into Scintilla's unsigned wParam slot.
    return static_cast<unsigned long>(value);
}
} // namespace

TEditorBuffer::TLoading::TLoading(QsciScintilla* editor, long length)
    : FEditor(editor)
    , FEventMask(editor->SendScintilla(Sci::SCI_GETMODEVENTMASK))
{
    // With events and undo off, appending a large file sends no notifications and keeps no undo
    // copy of it.
    FEditor->SendScintilla(Sci::SCI_SETMODEVENTMASK, 0ul);
    FEditor->SendScintilla(Sci::SCI_SETUNDOCOLLECTION, 0ul);
    FEditor->SendScintilla(Sci::SCI_CLEARALL);
    // One allocation of the final size instead of growing step by step.
    FEditor->SendScintilla(Sci::SCI_ALLOCATE, Unsigned(length) + 1);
}

TEditorBuffer::TLoading::~TLoading()
{
    FEditor->SendScintilla(Sci::SCI_SETMODEVENTMASK, Unsigned(FEventMask));
    // Undo restarts empty, so the load itself cannot be undone, and the save point marks the
    // loaded text as unmodified.
    FEditor->SendScintilla(Sci::SCI_SETUNDOCOLLECTION, 1ul);
    FEditor->SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    // To the start without "go to", which lays the first line out to show
    // the caret: for a line of megabytes that is most of the load.
    FEditor->SendScintilla(Sci::SCI_SETEMPTYSELECTION, 0ul);
    FEditor->SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, 0ul);
    FEditor->SendScintilla(Sci::SCI_SETXOFFSET, 0ul);
    FEditor->SendScintilla(Sci::SCI_SETSAVEPOINT);
}

void TEditorBuffer::TLoading::Append(QByteArrayView utf8)
{
    // The bytes go after the end without moving the selection or scrolling.
    FEditor->SendScintilla(Sci::SCI_APPENDTEXT, Unsigned(utf8.size()), utf8.data());
}

void TEditorBuffer::TLoading::Clear()
{
    FEditor->SendScintilla(Sci::SCI_CLEARALL);
}

long TEditorBuffer::Send(unsigned int message, unsigned long wParam, long lParam) const
{
    return FEditor->SendScintilla(message, wParam, lParam);
}

long TEditorBuffer::Length() const
{
    return Send(Sci::SCI_GETLENGTH);
}

QByteArrayView TEditorBuffer::Text() const
{
    const long length = Length();
    // The pointer is into Scintilla's own storage, made contiguous for the call. An edit can move
    // it, so read the view before changing the text.
    const auto* text = reinterpret_cast<const char*>(Send(Sci::SCI_GETCHARACTERPOINTER));
    return QByteArrayView(text, qsizetype(length));
}

QByteArrayView TEditorBuffer::Bytes(TRange range) const
{
    // Only the asked range has to be contiguous, which can cost less than Text on a large
    // document.
    const long pointer = Send(Sci::SCI_GETRANGEPOINTER, Unsigned(range.Start), range.Length());
    const auto* text = reinterpret_cast<const char*>(pointer);
    return QByteArrayView(text, qsizetype(range.Length()));
}

char TEditorBuffer::ByteAt(long position) const
{
    return char(Send(Sci::SCI_GETCHARAT, Unsigned(position)));
}

// This is the next character's position, stepping over a whole UTF-8 sequence; at the end of the
// text it stays at the end.
long TEditorBuffer::PositionAfter(long position) const
{
    return Send(Sci::SCI_POSITIONAFTER, Unsigned(position));
}

long TEditorBuffer::PositionBefore(long position) const
{
    return Send(Sci::SCI_POSITIONBEFORE, Unsigned(position));
}

long TEditorBuffer::CharacterCount(TRange range) const
{
    // Scintilla's own count steps from one character to the next, which on a
    // line of megabytes is felt on every caret move; in UTF-8 they are the
    // bytes that do not continue a sequence. A caret read while a
    // replacement is under way may still point past the shorter text.
    range.End = std::min(range.End, Length());
    if (range.End <= range.Start)
        return 0;
    // Other code pages fall back to Scintilla's count.
    if (Send(Sci::SCI_GETCODEPAGE) != Sci::SC_CP_UTF8)
        return Send(Sci::SCI_COUNTCHARACTERS, Unsigned(range.Start), range.End);
    const auto* text = reinterpret_cast<const unsigned char*>(Bytes(range).data());
    const long length = range.Length();
    long continuing = 0;
    long i = 0;
    // Eight bytes at a time: a continuation byte has its top bit set and the
    // next one clear.
    for (; i + 8 <= length; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text + i, sizeof word);
        // Shifting left by one brings each byte's second bit under its top bit, so the mask keeps
        // the top bits of bytes shaped 10xxxxxx.
        continuing += std::popcount(word & ~(word << 1) & 0x8080808080808080ull);
    }
    for (; i < length; ++i)
        continuing += (text[i] & 0xC0) == 0x80;
    // For example, "é" is C3 A9; A9 continues the sequence, so the two bytes count as one
    // character.
    return length - continuing;
}

void TEditorBuffer::ReplaceText(QByteArrayView utf8)
{
    ReplaceRange({0, Length()}, utf8);
}

void TEditorBuffer::SetText(QByteArrayView utf8)
{
    ReplaceText(utf8);
    // With the undo buffer empty, the set text cannot be undone back to the old one.
    Send(Sci::SCI_EMPTYUNDOBUFFER);
}

void TEditorBuffer::ReplaceRange(TRange range, QByteArrayView utf8)
{
    // Replacing a target is one undo step and, unlike setting the text, takes
    // null bytes too; Scintilla wants a pointer even for no bytes.
    Send(Sci::SCI_SETTARGETRANGE, Unsigned(range.Start), range.End);
    FEditor->SendScintilla(Sci::SCI_REPLACETARGET, static_cast<uintptr_t>(utf8.size()),
                           utf8.isEmpty() ? "" : utf8.data());
}

void TEditorBuffer::InsertAt(long position, QByteArrayView utf8)
{
    // A target takes null bytes too, and moves the selection as typing would.
    Send(Sci::SCI_SETTARGETRANGE, Unsigned(position), position);
    FEditor->SendScintilla(Sci::SCI_REPLACETARGET, static_cast<uintptr_t>(utf8.size()),
                           utf8.isEmpty() ? "" : utf8.data());
}

QByteArray TEditorBuffer::LineBreakBytes() const
{
    switch (Send(Sci::SCI_GETEOLMODE)) {
    case Sci::SC_EOL_CRLF:
        return QByteArrayLiteral("\r\n");
    case Sci::SC_EOL_CR:
        return QByteArrayLiteral("\r");
    default:
        return QByteArrayLiteral("\n");
    }
}

void TEditorBuffer::AppendLine(QByteArrayView utf8)
{
    const long length = Length();
    // An empty document counts as ending in a line break, so nothing goes before its first line.
    const char last = length > 0 ? ByteAt(length - 1) : '\n';
    QByteArray line;
    // In CRLF mode, "abc" and "d" give "abc\r\nd", while "abc\n" and "d" give "abc\nd".
    if (last != '\n' && last != '\r')
        line = LineBreakBytes();
    line += utf8;
    InsertAt(length, line);
}

void TEditorBuffer::InsertBlock(QByteArrayView utf8)
{
    const TSelection selection = Selection();
    const bool selected = selection.Anchor != selection.Caret;
    const long caret = selection.Caret;
    const long firstLine = LineOf(caret);
    // The column is counted as Scintilla shows it, so a tab counts for its width.
    const long column = Send(Sci::SCI_GETCOLUMN, Unsigned(caret));

    // The block's lines, at any kind of line break.
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    // "\r\n", "\r" and "\n" each end a line. Text after the last break, even empty, is a line too,
    // so "a\n" gives "a" and "".
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        if (utf8[i] != '\r' && utf8[i] != '\n')
            continue;
        lines.append(utf8.sliced(start, i - start));
        if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines.append(utf8.sliced(start));

    // All lines go in as one undo step.
    Send(Sci::SCI_BEGINUNDOACTION);
    long end = caret;
    long firstLength = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        long position = caret;
        QByteArray piece;
        if (i > 0) {
            const long line = firstLine + long(i);
            // Past the last line, a line break is appended first, so every block line gets a line
            // of its own.
            if (line >= LineCount())
                InsertAt(Length(), LineBreakBytes());
            // For example, column 4 on a line of two characters finds the position at the line's
            // end, column 2, and two spaces go before the piece.
            position = Send(Sci::SCI_FINDCOLUMN, Unsigned(line), column);
            // A shorter line is filled up to the column.
            piece.fill(' ', std::max(0L, column - Send(Sci::SCI_GETCOLUMN, Unsigned(position))));
        }
        piece += lines[i];
        InsertAt(position, piece);
        // end is just after the last piece inserted, which is where the caret goes when nothing
        // was selected.
        end = position + long(piece.size());
        if (i == 0)
            firstLength = long(piece.size());
    }
    Send(Sci::SCI_ENDUNDOACTION);
    if (!selected)
        SetEmptySelection(end);
    // Scintilla moves what follows an insertion but not a caret right at it:
    // a caret at the start of the selection moves on with the selected text.
    else if (caret < selection.Anchor)
        Select({Send(Sci::SCI_GETANCHOR), caret + firstLength, selection.Mode});
}

TEditorBuffer::TLargeChange::TLargeChange(TEditorBuffer& buffer)
    : FBuffer(buffer)
    , FLines(buffer.LineCount())
    , FEventMask(buffer.Send(Sci::SCI_GETMODEVENTMASK))
{
    FBuffer.Send(Sci::SCI_SETMODEVENTMASK, 0);
    // Events stay off until the destructor restores the saved mask.
    FBuffer.BeginUndoAction();
}

TEditorBuffer::TLargeChange::~TLargeChange()
{
    FBuffer.EndUndoAction();
    FBuffer.Send(Sci::SCI_SETMODEVENTMASK, Unsigned(FEventMask));
    // With the mask at zero, the edits sent no modification notices. So textChanged is sent once
    // here, and linesChanged only when the line count differs from the one taken at the start.
    emit FBuffer.FEditor->textChanged();
    if (FBuffer.LineCount() != FLines)
        emit FBuffer.FEditor->linesChanged();
}

void TEditorBuffer::Reserve(long length)
{
    // The buffer only grows: a length at or below the current one asks for nothing.
    if (length > Length())
        Send(Sci::SCI_ALLOCATE, Unsigned(length) + 1);
}

void TEditorBuffer::BeginUndoAction()
{
    Send(Sci::SCI_BEGINUNDOACTION);
}

void TEditorBuffer::EndUndoAction()
{
    Send(Sci::SCI_ENDUNDOACTION);
}

void TEditorBuffer::DeleteForward()
{
    Send(Sci::SCI_CLEAR);
}

bool TEditorBuffer::CanPaste() const
{
    return Send(Sci::SCI_CANPASTE) != 0;
}

long TEditorBuffer::LineCount() const
{
    return Send(Sci::SCI_GETLINECOUNT);
}

long TEditorBuffer::LineOf(long position) const
{
    return Send(Sci::SCI_LINEFROMPOSITION, Unsigned(position));
}

long TEditorBuffer::LineStart(long line) const
{
    return Send(Sci::SCI_POSITIONFROMLINE, Unsigned(line));
}

long TEditorBuffer::LineEnd(long line) const
{
    return Send(Sci::SCI_GETLINEENDPOSITION, Unsigned(line));
}

long TEditorBuffer::LineLength(long line) const
{
    // Scintilla's line length counts the line-break bytes, unlike LineEnd minus LineStart.
    return Send(Sci::SCI_LINELENGTH, Unsigned(line));
}

TEditorBuffer::TSelection TEditorBuffer::Selection() const
{
    // These are the anchor and caret as Scintilla keeps them, so the caret can be before the
    // anchor.
    return {Send(Sci::SCI_GETANCHOR), Send(Sci::SCI_GETCURRENTPOS),
            static_cast<TSelectionMode>(Send(Sci::SCI_GETSELECTIONMODE))};
}

void TEditorBuffer::Select(const TSelection& selection)
{
    // Setting the selection makes it a stream; setting the stream mode again
    // would make caret moves extend it.
    Send(Sci::SCI_SETSEL, Unsigned(selection.Anchor), selection.Caret);
    if (selection.Mode != TSelectionMode::Stream)
        Send(Sci::SCI_SETSELECTIONMODE, Unsigned(long(selection.Mode)));
}

void TEditorBuffer::SetSelectionMode(TSelectionMode mode)
{
    Send(Sci::SCI_SETSELECTIONMODE, Unsigned(long(mode)));
    // Setting the mode also makes plain caret moves extend the selection.
    Send(Sci::SCI_CANCEL);
}

long TEditorBuffer::Caret() const
{
    return Send(Sci::SCI_GETCURRENTPOS);
}

void TEditorBuffer::SetEmptySelection(long position)
{
    Send(Sci::SCI_SETEMPTYSELECTION, Unsigned(position));
}

TEditorBuffer::TRange TEditorBuffer::WordAt(long position) const
{
    // The last argument 1 keeps the range to word characters.
    return {Send(Sci::SCI_WORDSTARTPOSITION, Unsigned(position), 1), Send(Sci::SCI_WORDENDPOSITION, Unsigned(position), 1)};
}

int TEditorBuffer::SelectionCount() const
{
    return int(Send(Sci::SCI_GETSELECTIONS));
}

TEditorBuffer::TRange TEditorBuffer::SelectedRange(int index) const
{
    // These are the start and end of selection `index` in order, whichever end the caret is at.
    return {Send(Sci::SCI_GETSELECTIONNSTART, Unsigned(index)), Send(Sci::SCI_GETSELECTIONNEND, Unsigned(index))};
}

long TEditorBuffer::SelectionCaret(int index) const
{
    return Send(Sci::SCI_GETSELECTIONNCARET, Unsigned(index));
}

void TEditorBuffer::AddMarker(long line, int marker)
{
    FEditor->markerAdd(int(line), marker);
}

long TEditorBuffer::NextMarker(long fromLine, int marker) const
{
    // The mask holds only this marker's bit. Scintilla answers -1 when no line from fromLine
    // onward has it.
    return Send(Sci::SCI_MARKERNEXT, Unsigned(fromLine), long(1ul << marker));
}

long TEditorBuffer::NextMarkedLine(long fromLine) const
{
    // A mask of -1 has every bit set, so any marker counts.
    return Send(Sci::SCI_MARKERNEXT, Unsigned(fromLine), -1);
}

void TEditorBuffer::ClearMarker(int marker)
{
    FEditor->markerDeleteAll(marker);
}

void TEditorBuffer::DeleteMarker(long line, int marker)
{
    Send(Sci::SCI_MARKERDELETE, Unsigned(line), marker);
}

bool TEditorBuffer::HasMarker(long line, int marker) const
{
    return (Send(Sci::SCI_MARKERGET, Unsigned(line)) & (1l << marker)) != 0;
}

void TEditorBuffer::DefineLineBackground(int marker, const QColor& color)
{
    // Through QScintilla, which adds only the markers it defined.
    FEditor->markerDefine(QsciScintilla::Background, marker);
    FEditor->setMarkerBackgroundColor(color, marker);
    // A marker a margin shows is drawn there instead of behind the line.
    for (int margin = 0; margin < MarginCount; ++margin)
        Send(Sci::SCI_SETMARGINMASKN, Unsigned(margin), Send(Sci::SCI_GETMARGINMASKN, Unsigned(margin)) & ~(1l << marker));
}

void TEditorBuffer::FillIndicator(int indicator, TRange range)
{
    // Empty or reversed ranges are ignored. The indicator is made current before filling, since
    // the fill acts on the current one.
    if (range.Length() <= 0)
        return;
    Send(Sci::SCI_SETINDICATORCURRENT, Unsigned(indicator));
    Send(Sci::SCI_INDICATORFILLRANGE, Unsigned(range.Start), range.Length());
}

void TEditorBuffer::ClearIndicator(int indicator, TRange range)
{
    if (range.Length() <= 0)
        return;
    Send(Sci::SCI_SETINDICATORCURRENT, Unsigned(indicator));
    // Clearing also acts on the current indicator, so it is set first.
    Send(Sci::SCI_INDICATORCLEARRANGE, Unsigned(range.Start), range.Length());
}

bool TEditorBuffer::HasIndicator(int indicator, long position) const
{
    // This is the indicator's value at the position; 0 means not set.
    return Send(Sci::SCI_INDICATORVALUEAT, Unsigned(indicator), position) != 0;
}

QList<TEditorBuffer::TStyleRun> TEditorBuffer::StyleRuns(TRange range) const
{
    QList<TStyleRun> runs;
    range.End = std::min(range.End, Length());
    // For example, a range of -5 to 10 in a text of 8 bytes becomes 0 to 8.
    range.Start = std::clamp(range.Start, 0l, range.End);
    if (range.Start == range.End)
        return runs;
    EnsureStyled(range.End);
    // Each byte comes with its style, and two nulls close the lot.
    QByteArray cells(2 * std::min(range.Length(), StyleChunk) + 2, Qt::Uninitialized);
    // One buffer, sized for the first chunk, serves every chunk, since no chunk is longer.
    for (long at = range.Start; at < range.End; at += StyleChunk) {
        const long end = std::min(at + StyleChunk, range.End);
        FEditor->SendScintilla(Sci::SCI_GETSTYLEDTEXT, at, end, cells.data());
        // Styles sit at odd offsets, after each byte, hence the +1 and the step of two.
        const auto* styles = reinterpret_cast<const unsigned char*>(cells.constData()) + 1;
        for (long i = 0; i < end - at; ++i) {
            const int style = styles[2 * i];
            // A run carries on across chunk borders, so styles 5, 5, 7 give runs of 2 bytes and 1
            // byte.
            if (!runs.isEmpty() && runs.back().Style == style)
                ++runs.back().Length;
            else
                runs.append({at + i, 1, style});
        }
    }
    return runs;
}

void TEditorBuffer::EnsureStyled(long end) const
{
    // From the start of the line styling stopped in, as painting styles.
    const long styled = EndStyled();
    // Nothing is done when styling already reaches end.
    if (styled < end)
        Send(Sci::SCI_COLOURISE, Unsigned(LineStart(LineOf(styled))), end);
}

TEditorBuffer::TStyleLook TEditorBuffer::StyleLook(int style) const
{
    // Scintilla's colours are 0xBBGGRR.
    const auto colour = [](long bgr) { return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff)); };
    TStyleLook look;
    look.Foreground = colour(Send(Sci::SCI_STYLEGETFORE, Unsigned(style)));
    look.Background = colour(Send(Sci::SCI_STYLEGETBACK, Unsigned(style)));
    look.Bold = Send(Sci::SCI_STYLEGETBOLD, Unsigned(style)) != 0;
    look.Italic = Send(Sci::SCI_STYLEGETITALIC, Unsigned(style)) != 0;
    look.Underline = Send(Sci::SCI_STYLEGETUNDERLINE, Unsigned(style)) != 0;
    look.PointSize = int(Send(Sci::SCI_STYLEGETSIZE, Unsigned(style)));
    QByteArray font(256, '\0');
    FEditor->SendScintilla(Sci::SCI_STYLEGETFONT, Unsigned(style), static_cast<void*>(font.data()));
    // Scintilla writes the name with a trailing null, and the name is cut there.
    look.Font = font.left(qsizetype(std::strlen(font.constData())));
    return look;
}

void TEditorBuffer::SetStyleLook(int style, const TStyleLook& look)
{
    FEditor->SendScintilla(Sci::SCI_STYLESETFORE, Unsigned(style), look.Foreground);
    FEditor->SendScintilla(Sci::SCI_STYLESETBACK, Unsigned(style), look.Background);
    Send(Sci::SCI_STYLESETBOLD, Unsigned(style), look.Bold);
    Send(Sci::SCI_STYLESETITALIC, Unsigned(style), look.Italic);
    Send(Sci::SCI_STYLESETUNDERLINE, Unsigned(style), look.Underline);
    // An empty Font leaves the style's font and size as they are.
    if (!look.Font.isEmpty())
        SetStyleFont(style, look.Font, look.PointSize);
}

void TEditorBuffer::ClearStyles()
{
    // Every style takes the default style's look.
    Send(Sci::SCI_STYLECLEARALL);
}

int TEditorBuffer::StyleAt(long position) const
{
    // Outside the text, the style is 0.
    if (position < 0 || position >= Length())
        return 0;
    const long styled = EndStyled();
    // Whole lines, as painting styles them: a lexer stopped inside a word
    // would style it as a shorter one.
    if (styled <= position) {
        const long next = LineOf(position) + 1;
        // Styling runs to the start of the next line, or to the end of the text on the last line.
        Send(Sci::SCI_COLOURISE, Unsigned(LineStart(LineOf(styled))), next < LineCount() ? LineStart(next) : Length());
    }
    return int(Send(Sci::SCI_GETSTYLEAT, Unsigned(position)));
}

void TEditorBuffer::DefineIndicator(int indicator, TIndicatorLook look, const QColor& color)
{
    const auto i = Unsigned(indicator);
    // A box is filled and outlined at full alpha and drawn under the text; the other look
    // recolours the text itself.
    if (look == TIndicatorLook::Box) {
        Send(Sci::SCI_INDICSETSTYLE, i, Sci::INDIC_STRAIGHTBOX);
        Send(Sci::SCI_INDICSETALPHA, i, 255);
        Send(Sci::SCI_INDICSETOUTLINEALPHA, i, 255);
        Send(Sci::SCI_INDICSETUNDER, i, 1);
    } else {
        Send(Sci::SCI_INDICSETSTYLE, i, Sci::INDIC_TEXTFORE);
    }
    // Scintilla takes 0xBBGGRR, so pure red (255, 0, 0) is sent as 0x0000FF.
    Send(Sci::SCI_INDICSETFORE, i, color.red() | color.green() << 8 | color.blue() << 16);
}

void TEditorBuffer::ClearIndicator(int indicator)
{
    ClearIndicator(indicator, {0, Length()});
}

QList<TEditorBuffer::TRange> TEditorBuffer::IndicatorRanges(int indicator) const
{
    QList<TRange> ranges;
    const long length = Length();
    long at = 0;
    while (at < length) {
        // INDICATOREND gives the end of the run of equal values starting at `at`. Only runs with a
        // value are kept, and a run that does not advance stops the walk.
        const long end = Send(Sci::SCI_INDICATOREND, Unsigned(indicator), at);
        if (end <= at)
            break;
        if (HasIndicator(indicator, at))
            ranges.append({at, end});
        at = end;
    }
    return ranges;
}

long TEditorBuffer::EndStyled() const
{
    // Scintilla styles the text in order, and this is the position it has reached.
    return Send(Sci::SCI_GETENDSTYLED);
}

void TEditorBuffer::StartStyling(long position)
{
    Send(Sci::SCI_STARTSTYLING, Unsigned(position));
}

void TEditorBuffer::SetStyling(long length, int style)
{
    // Styling runs on from the position set by StartStyling, each call giving the next `length`
    // bytes one style.
    Send(Sci::SCI_SETSTYLING, Unsigned(length), style);
}

void TEditorBuffer::StyleByProgram()
{
    // With the container lexer, the program styles the text itself through StartStyling and
    // SetStyling.
    Send(Sci::SCI_SETLEXER, Sci::SCLEX_CONTAINER);
}

void TEditorBuffer::StyleNothing()
{
    Send(Sci::SCI_SETLEXER, Sci::SCLEX_NULL);
}

void TEditorBuffer::SetStyleVisible(int style, bool visible)
{
    Send(Sci::SCI_STYLESETVISIBLE, Unsigned(style), visible);
}

void TEditorBuffer::SetStyleFont(int style, const QByteArray& name, int pointSize)
{
    FEditor->SendScintilla(Sci::SCI_STYLESETFONT, static_cast<uintptr_t>(style), name.constData());
    Send(Sci::SCI_STYLESETSIZE, Unsigned(style), pointSize);
}

void TEditorBuffer::SetStyleForeground(int style, const QColor& color)
{
    FEditor->SendScintilla(Sci::SCI_STYLESETFORE, Unsigned(style), color);
}

void TEditorBuffer::SetFontQuality(int quality)
{
    Send(Sci::SCI_SETFONTQUALITY, Unsigned(quality));
}

void TEditorBuffer::SetPrintColourMode(int mode)
{
    Send(Sci::SCI_SETPRINTCOLOURMODE, Unsigned(mode));
}

void TEditorBuffer::SetPrintWrap(bool wrap)
{
    // Printing wraps at words or not at all.
    Send(Sci::SCI_SETPRINTWRAPMODE, wrap ? Sci::SC_WRAP_WORD : Sci::SC_WRAP_NONE);
}

long TEditorBuffer::FormatRange(bool draw, QPainter* painter, const QRect& area, long start, long end) const
{
    // With draw false it only measures. The result is the position after the last character that
    // fit.
    return FEditor->SendScintilla(Sci::SCI_FORMATRANGE, draw, painter, area, start, end);
}

long TEditorBuffer::FirstVisibleLine() const
{
    return Send(Sci::SCI_GETFIRSTVISIBLELINE);
}

void TEditorBuffer::SetFirstVisibleLine(long visibleLine)
{
    Send(Sci::SCI_SETFIRSTVISIBLELINE, Unsigned(visibleLine));
}

long TEditorBuffer::LinesOnScreen() const
{
    return Send(Sci::SCI_LINESONSCREEN);
}

long TEditorBuffer::VisibleLine(long line) const
{
    // This maps a document line to a display line, which differs once lines are folded or wrapped.
    return Send(Sci::SCI_VISIBLEFROMDOCLINE, Unsigned(line));
}

long TEditorBuffer::LineOfVisible(long visibleLine) const
{
    return Send(Sci::SCI_DOCLINEFROMVISIBLE, Unsigned(visibleLine));
}

void TEditorBuffer::ScrollToCaret()
{
    Send(Sci::SCI_SCROLLCARET);
}

void TEditorBuffer::ScrollToRange(TRange range)
{
    // Scintilla shows the second position first when both do not fit.
    Send(Sci::SCI_SCROLLRANGE, Unsigned(range.End), range.Start);
}

TEditorBuffer::TRange TEditorBuffer::VisibleRange() const
{
    const long first = LineOfVisible(FirstVisibleLine());
    const long last = LineOfVisible(FirstVisibleLine() + std::max(LinesOnScreen(), 1l));
    return {LineStart(first), last + 1 < LineCount() ? LineStart(last + 1) : Length()};
}

QPoint TEditorBuffer::PointAt(long position) const
{
    return QPoint(int(Send(Sci::SCI_POINTXFROMPOSITION, 0, position)),
                  int(Send(Sci::SCI_POINTYFROMPOSITION, 0, position)));
}

long TEditorBuffer::PositionAt(QPoint point) const
{
    // The close variant answers -1 for a point away from any text.
    return Send(Sci::SCI_POSITIONFROMPOINTCLOSE, Unsigned(point.x()), point.y());
}

int TEditorBuffer::TextHeight(long line) const
{
    return int(Send(Sci::SCI_TEXTHEIGHT, Unsigned(line)));
}

int TEditorBuffer::TextWidth(int style, const QByteArray& text) const
{
    // This is the width in pixels of the text drawn in the given style.
    return int(FEditor->SendScintilla(Sci::SCI_TEXTWIDTH, static_cast<uintptr_t>(style), text.constData()));
}

int TEditorBuffer::MarginsWidth() const
{
    // The sum covers all five margins' widths.
    int width = 0;
    for (int margin = 0; margin < MarginCount; ++margin)
        width += int(Send(Sci::SCI_GETMARGINWIDTHN, Unsigned(margin)));
    return width;
}

QByteArray TEditorBuffer::MarginText(long line) const
{
    // Asked without a buffer, Scintilla returns only the text's length.
    const long length = Send(Sci::SCI_MARGINGETTEXT, Unsigned(line));
    if (length <= 0)
        return QByteArray();
    // Room for the null Scintilla writes after the text.
    QByteArray text(length + 1, Qt::Uninitialized);
    FEditor->SendScintilla(Sci::SCI_MARGINGETTEXT, Unsigned(line), static_cast<void*>(text.data()));
    text.resize(length);
    return text;
}

void TEditorBuffer::SetMarginText(long line, const QByteArray& text)
{
    // An empty text is sent as a null pointer rather than an empty string.
    FEditor->SendScintilla(Sci::SCI_MARGINSETTEXT, static_cast<uintptr_t>(line),
                           text.isEmpty() ? static_cast<const char*>(nullptr) : text.constData());
}

int TEditorBuffer::MarginStyle(long line) const
{
    return int(Send(Sci::SCI_MARGINGETSTYLE, Unsigned(line)));
}

void TEditorBuffer::SetMarginStyle(long line, int style)
{
    Send(Sci::SCI_MARGINSETSTYLE, Unsigned(line), style);
}

void TEditorBuffer::SetCaretLineFrame(int width)
{
    Send(Sci::SCI_SETCARETLINEFRAME, Unsigned(width));
}

int TEditorBuffer::CaretStyle() const
{
    return int(Send(Sci::SCI_GETCARETSTYLE));
}

void TEditorBuffer::SetCaretStyle(int style)
{
    Send(Sci::SCI_SETCARETSTYLE, Unsigned(style));
}

int TEditorBuffer::CaretPeriod() const
{
    return int(Send(Sci::SCI_GETCARETPERIOD));
}

int TEditorBuffer::CaretWidth() const
{
    return int(Send(Sci::SCI_GETCARETWIDTH));
}

void TEditorBuffer::SetMouseRectangleSwitch(bool enabled)
{
    Send(Sci::SCI_SETMOUSESELECTIONRECTANGULARSWITCH, enabled);
}
