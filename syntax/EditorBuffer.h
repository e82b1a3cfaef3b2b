#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QList>
#include <QPoint>

class QPainter;
class QRect;
class QsciScintilla;

// An editor control seen as its UTF-8 bytes: positions are byte offsets and
// lines are 0-based. Every Scintilla message the program sends outside the
// highlighter goes through here, so the messages' casts live in one place;
// what QScintilla wraps one to one is left to QScintilla. Cheap to make on
// the fly: it only holds the control.
class TEditorBuffer
{
public:
    // The bytes [Start, End).
    struct TRange
    {
        long Start = 0;
        long End = 0;
        long Length() const { return End - Start; }
        friend bool operator==(const TRange&, const TRange&) = default;
    };

    // Scintilla's selection modes, with its values.
    enum class TSelectionMode { Stream = 0, Rectangle = 1, Lines = 2, Thin = 3 };

    struct TSelection
    {
        long Anchor = 0;
        long Caret = 0;
        TSelectionMode Mode = TSelectionMode::Stream;
        friend bool operator==(const TSelection&, const TSelection&) = default;
    };

    // Bytes of one style.
    struct TStyleRun
    {
        long Start = 0;
        long Length = 0;
        int Style = 0;
        friend bool operator==(const TStyleRun&, const TStyleRun&) = default;
    };

    // Puts a whole new text into the control while it lives: not an edit (no
    // undo step, the document ends up unmodified with the caret at the start),
    // and without change notifications, which would each carry a copy of the
    // inserted text.
    class TLoading
    {
    public:
        // `length` is the size the text will have, allocated at once.
        TLoading(QsciScintilla* editor, long length);
        ~TLoading();
        TLoading(const TLoading&) = delete;
        TLoading& operator=(const TLoading&) = delete;

        void Append(QByteArrayView utf8);
        // Drops what was appended, for a load that failed halfway.
        void Clear();

    private:
        QsciScintilla* FEditor;
        long FEventMask;
    };

    // A byte of a word: letters, digits, "_", and every byte of a multi-byte
    // character, so words of any script end only where a non-letter does.
    static bool IsWordByte(char c)
    {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x80 || (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_';
    }

    explicit TEditorBuffer(QsciScintilla* editor)
        : FEditor(editor)
    {
    }

    // The text.
    long Length() const;
    // The whole text in one piece, valid until the next change.
    QByteArrayView Text() const;
    // Part of the text, valid until the next change. Unlike Text() this never
    // makes room for a terminating null, which can copy the whole text.
    QByteArrayView Bytes(TRange range) const;
    char ByteAt(long position) const;
    // The start of the character after the one at `position`.
    long PositionAfter(long position) const;
    // The start of the character before the one at `position`.
    long PositionBefore(long position) const;
    // Characters, not bytes, in `range`.
    long CharacterCount(TRange range) const;
    // Replaces the whole text with `utf8`, byte for byte, as one undo step.
    void ReplaceText(QByteArrayView utf8);
    // The same, leaving nothing to undo: a text that starts a document.
    void SetText(QByteArrayView utf8);
    // Appends `utf8` as a new last line, after a line break of the
    // document's kind unless the text is empty or already ends with one.
    void AppendLine(QByteArrayView utf8);
    // Inserts `utf8` at the caret as a block, as one undo step: each further
    // line goes into the next line at the caret's column (padded with spaces,
    // added at the end when missing). A selection stays on its text; without
    // one the caret ends after the inserted block.
    void InsertBlock(QByteArrayView utf8);
    // Replaces `range` with `utf8` as one undo step.
    void ReplaceRange(TRange range, QByteArrayView utf8);
    // Edits of megabytes, made while one lives, are one undo step. The
    // control's change notifications would each carry a copy of the removed
    // and the inserted text, so they are held back, and the editor's text
    // and lines signals tell of all the edits once, at its end.
    class TLargeChange
    {
    public:
        explicit TLargeChange(TEditorBuffer& buffer);
        ~TLargeChange();
        TLargeChange(const TLargeChange&) = delete;
        TLargeChange& operator=(const TLargeChange&) = delete;

    private:
        TEditorBuffer& FBuffer;
        long FLines;
        long FEventMask;
    };
    // Makes room for a text of `length` bytes at once, before a large change
    // needs it (growing then would hold the old and the new buffers together).
    void Reserve(long length);
    // Edits between the two make one undo step; the pairs nest.
    void BeginUndoAction();
    void EndUndoAction();
    // Deletes the selection, or the character after the caret when none.
    void DeleteForward();
    bool CanPaste() const;

    // Lines.
    long LineCount() const;
    long LineOf(long position) const;
    long LineStart(long line) const;
    // Where the line's break starts.
    long LineEnd(long line) const;
    // Its length in bytes, its break included.
    long LineLength(long line) const;
    // The bytes of the line break new lines get.
    QByteArray LineBreakBytes() const;

    // The main selection. Selecting in a mode other than the stream one also
    // makes plain caret moves extend the selection, as in Scintilla.
    TSelection Selection() const;
    void Select(const TSelection& selection);
    // Puts the selection into `mode` without making caret moves extend it:
    // the next plain move makes it a stream again.
    void SetSelectionMode(TSelectionMode mode);
    long Caret() const;
    void SetEmptySelection(long position);
    // The word around `position` (letters, digits and "_" as the control
    // sees them); empty when there is none.
    TRange WordAt(long position) const;
    // All selections: one, or one per line of a rectangle.
    int SelectionCount() const;
    TRange SelectedRange(int index) const;
    long SelectionCaret(int index) const;

    // Markers (0 to 31) on lines. Only a marker defined on the control can be
    // added.
    void AddMarker(long line, int marker);
    // The first line from `fromLine` on with the marker, or -1.
    long NextMarker(long fromLine, int marker) const;
    // The first line from `fromLine` on with any marker, or -1.
    long NextMarkedLine(long fromLine) const;
    void ClearMarker(int marker);
    void DeleteMarker(long line, int marker);
    bool HasMarker(long line, int marker) const;
    // Defines `marker` as a background colour behind the whole line, shown
    // in no margin.
    void DefineLineBackground(int marker, const QColor& color);

    // How a style paints, as the control holds it.
    struct TStyleLook
    {
        QColor Foreground;
        QColor Background;
        bool Bold = false;
        bool Italic = false;
        bool Underline = false;
        QByteArray Font;
        int PointSize = 0;
        friend bool operator==(const TStyleLook&, const TStyleLook&) = default;
    };
    // The style every other starts from; text of no other style shows in it.
    static constexpr int DefaultStyle = 32;

    // Styles. The runs of `range` are styled first, as painting would.
    QList<TStyleRun> StyleRuns(TRange range) const;
    // Styles the text up to `end`, as painting would.
    void EnsureStyled(long end) const;
    long EndStyled() const;
    TStyleLook StyleLook(int style) const;
    void SetStyleLook(int style, const TStyleLook& look);
    // Every style takes the default style's look.
    void ClearStyles();
    // Styling by the program: from `position` on, SetStyling gives each next
    // `length` bytes a style.
    void StartStyling(long position);
    void SetStyling(long length, int style);
    // The control asks the program to style what it shows, with no lexer.
    void StyleByProgram();
    // No lexer and no styling: everything in the default style.
    void StyleNothing();
    void SetStyleVisible(int style, bool visible);
    void SetStyleFont(int style, const QByteArray& name, int pointSize);
    void SetStyleForeground(int style, const QColor& color);
    // Scintilla's SC_EFF_QUALITY_ values.
    void SetFontQuality(int quality);

    // Printing, with Scintilla's SC_PRINT_ colour modes.
    void SetPrintColourMode(int mode);
    void SetPrintWrap(bool wrap);
    // Lays out the text from `start` on, up to `end`, into `area` and draws
    // it when `draw`; where the next page starts.
    long FormatRange(bool draw, QPainter* painter, const QRect& area, long start, long end) const;

    // The style of the byte at `position`, styled first as painting would.
    int StyleAt(long position) const;

    // Indicators: marks over ranges of text, drawn by the control. Numbers 8
    // to 31 are the program's; each user of one names it where it lives.
    enum class TIndicatorLook {
        Box,       // a filled box under the text
        TextColor, // the text itself in the colour
    };
    void DefineIndicator(int indicator, TIndicatorLook look, const QColor& color);
    void FillIndicator(int indicator, TRange range);
    void ClearIndicator(int indicator, TRange range);
    void ClearIndicator(int indicator);
    bool HasIndicator(int indicator, long position) const;
    // Where the indicator is set, in order.
    QList<TRange> IndicatorRanges(int indicator) const;

    // The screen: visible lines count wrapped rows and skip hidden lines.
    long FirstVisibleLine() const;
    void SetFirstVisibleLine(long visibleLine);
    long LinesOnScreen() const;
    long VisibleLine(long line) const;
    long LineOfVisible(long visibleLine) const;
    void ScrollToCaret();
    // Scrolls as little as it takes to show `range`, its start if not all of it fits.
    void ScrollToRange(TRange range);

    // The text of the lines on screen, whole lines.
    TRange VisibleRange() const;
    // Viewport coordinates.
    QPoint PointAt(long position) const;
    // The position nearest `point`, or -1 when it is not over text.
    long PositionAt(QPoint point) const;
    int TextHeight(long line) const;
    int TextWidth(int style, const QByteArray& text) const;
    // The width of all margins together: where the text area starts.
    int MarginsWidth() const;
    QByteArray MarginText(long line) const;
    // An empty text clears the line's.
    void SetMarginText(long line, const QByteArray& text);
    int MarginStyle(long line) const;
    void SetMarginStyle(long line, int style);

    // The caret and the mouse. Caret styles are Scintilla's CARETSTYLE_ values.
    int CaretStyle() const;
    void SetCaretStyle(int style);
    int CaretPeriod() const;
    int CaretWidth() const;
    // The caret line as a frame of this width, or filled with 0.
    void SetCaretLineFrame(int width);
    // Whether the rectangle key pressed during a mouse selection turns it
    // into a rectangle.
    void SetMouseRectangleSwitch(bool enabled);

private:
    void InsertAt(long position, QByteArrayView utf8);
    long Send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;

    QsciScintilla* FEditor;
};
