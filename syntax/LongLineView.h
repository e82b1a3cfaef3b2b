#pragma once

#include <Qsci/qsciscintilla.h>
#include <QObject>

// How an editor shows lines too long to lay out whole. Scintilla measures
// every character of a line each time it lays the line out and keeps four
// bytes of position per byte, so a line of many megabytes freezes the window
// for minutes. In a document with such a line the text is not highlighted
// and each long line shows a window of its text: around the caret on the
// caret's line, the start on the others. The rest is styled hidden, which
// Scintilla lays out without measuring; the window follows the caret. Such a
// document always wraps: every paint of a line walks it from the first
// character in view to its end, a wrapped line only its rows in view. The
// text itself is never touched.
class TLongLineView : public QObject
{
    Q_OBJECT

public:
    // A line longer than this many bytes is shown through a window.
    static constexpr long LongLineBytes = 256 * 1024;
    // Bytes of a long line shown at once.
    static constexpr long WindowBytes = 128 * 1024;
    // The style of the hidden part; no lexer runs while the view is on.
    static constexpr int HiddenStyle = 127;

    // Turns the view on when `editor`'s text has a long line and off when it
    // has none; for after the whole text was replaced. The highlighter takes
    // the editor back when the view goes.
    static void Update(QsciScintilla* editor);
    // The view of `editor`, or null while its lines are all short enough.
    static TLongLineView* Of(const QsciScintilla* editor);
    // Sets `editor`'s wrap mode, which stays on while it has a view.
    static void SetWrapMode(QsciScintilla* editor, QsciScintilla::WrapMode mode);

    // Whether `text` has a line longer than LongLineBytes.
    static bool HasLongLine(const char* text, long length);

    // Takes the styling over from any lexer; the highlighter calls this
    // wherever it would install a lexer or leave the text plain.
    void TakeStyling();

    // The part of the caret's line shown in full, as document positions.
    long WindowStart() const { return FWindowStart; }
    long WindowEnd() const { return FWindowEnd; }

private:
    explicit TLongLineView(QsciScintilla* editor);

    void StyleNeeded(int end);
    // Styles [start, end) as the document's lines and the window say.
    void StyleRange(long start, long end);
    long CharacterStart(long position) const;
    // Puts the window around the caret when it is on a long line and not
    // well inside the window already; true when the window moved.
    bool PlaceWindow();
    void CaretMoved();
    // Moves the window to the caret when needed; true when it moved.
    bool FollowCaret();
    void TextChanged(int position, int type, int length);

    QsciScintilla* FEditor;
    // The window on the caret's long line; empty before the caret is on one.
    long FWindowStart = 0;
    long FWindowEnd = 0;
    bool FStyled = false;
    long FCaret = -1;
};
