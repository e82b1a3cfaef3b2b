#pragma once

#include <QList>
#include <QRect>
#include <QTimer>
#include <QWidget>

class QsciScintilla;

// The caret shapes of the settings for insert and overwrite mode. Scintilla
// draws a vertical line or a block in insert mode and always a bar under the
// character in overwrite mode; any other shape is painted by this widget, laid
// over the text area, while Scintilla's own caret is hidden.
class TEditorCaret : public QWidget
{
    Q_OBJECT

public:
    enum TShape { VerticalLine = 0, HorizontalLine = 1, HalfBlock = 2, Block = 3 };

    // The caret of `editor`, created on first use.
    static TEditorCaret* Of(QsciScintilla* editor);

    // Out-of-range codes fall back to each mode's default shape.
    void SetShapes(int insertShape, int overwriteShape);
    TShape InsertShape() const { return FInsertShape; }
    TShape OverwriteShape() const { return FOverwriteShape; }
    // The shape for the editor's current mode.
    TShape CurrentShape() const;
    // Whether this widget draws the caret rather than Scintilla.
    bool IsPainted() const { return FPainted; }

    // Whether Scintilla can draw `shape` itself in that mode.
    static bool IsNative(TShape shape, bool overwrite);
    // The part of a character cell the caret covers.
    static QRect ShapeRect(TShape shape, const QRect& cell, int lineWidth);
    // Where the painted carets are, in this widget's coordinates.
    QList<QRect> CaretRects() const;

    // Follows the mode, the caret position and scrolling.
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TEditorCaret(QsciScintilla* editor);

    void UpdateGeometry();
    void RestartBlink();

    QsciScintilla* FEditor;
    TShape FInsertShape = VerticalLine;
    TShape FOverwriteShape = Block;
    bool FPainted = false;
    bool FBlinkOn = true;
    int FBlinkPeriod = 0;
    QTimer FBlinkTimer;
};
