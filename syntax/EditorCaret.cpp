/*
 * Draws the caret shapes Scintilla cannot draw itself, as a widget over the text area of the
 * editor's viewport. Of returns the one widget per editor, made on first use. Refresh runs on each
 * UI update and zoom: it picks the shape for the current mode, sets Scintilla's caret style to
 * match, and then either hides this widget or sizes it and restarts the blink. paintEvent inverts
 * the rectangles from CaretRects, one per selection's caret. Event filters on the editor and the
 * viewport follow focus changes and resizes.
 */
#include "syntax/EditorCaret.h"

#include "syntax/EditorBuffer.h"

#include <Qsci/qsciscintilla.h>
#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace {
using Sci = QsciScintillaBase;

// Height of Scintilla's own overwrite bar, kept for the painted one.
constexpr int BarHeight = 2;

TEditorCaret::TShape ToShape(int code, TEditorCaret::TShape fallback)
{
    // Codes 0 to 3 map straight to the enum; anything else, such as 5 or -1, gives the mode's
    // fallback.
    return code >= TEditorCaret::VerticalLine && code <= TEditorCaret::Block
        ? static_cast<TEditorCaret::TShape>(code)
        : fallback;
}
} // namespace

TEditorCaret* TEditorCaret::Of(QsciScintilla* editor)
{
    // The constructor parents the widget to the viewport, so later calls find it there instead of
    // stacking a second caret.
    auto* caret = editor->viewport()->findChild<TEditorCaret*>(QString(), Qt::FindDirectChildrenOnly);
    return caret ? caret : new TEditorCaret(editor);
}

TEditorCaret::TEditorCaret(QsciScintilla* editor)
    : QWidget(editor->viewport())
    , FEditor(editor)
{
    setObjectName(QStringLiteral("EditorCaret"));
    // Clicks and drags reach the text below, so selecting with the mouse works as if the widget
    // were not there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Toggling overwrite mode reports a UI update too.
    connect(FEditor, &QsciScintillaBase::SCN_UPDATEUI, this, &TEditorCaret::Refresh);
    connect(FEditor, &QsciScintillaBase::SCN_ZOOM, this, &TEditorCaret::Refresh);
    connect(&FBlinkTimer, &QTimer::timeout, this, [this] {
        FBlinkOn = !FBlinkOn;
        update();
    });
    FEditor->installEventFilter(this);
    FEditor->viewport()->installEventFilter(this);
}

void TEditorCaret::SetShapes(int insertShape, int overwriteShape)
{
    FInsertShape = ToShape(insertShape, VerticalLine);
    FOverwriteShape = ToShape(overwriteShape, Block);
    Refresh();
}

TEditorCaret::TShape TEditorCaret::CurrentShape() const
{
    return FEditor->overwriteMode() ? FOverwriteShape : FInsertShape;
}

bool TEditorCaret::IsNative(TShape shape, bool overwrite)
{
    // Scintilla draws only the bar in overwrite mode, and only the line or the block in insert
    // mode; every other pair is painted.
    return overwrite ? shape == HorizontalLine : shape == VerticalLine || shape == Block;
}

QRect TEditorCaret::ShapeRect(TShape shape, const QRect& cell, int lineWidth)
{
    switch (shape) {
    case VerticalLine:
        return QRect(cell.left(), cell.top(), std::max(lineWidth, 1), cell.height());
    case HorizontalLine:
        // A bar of BarHeight pixels at the cell's foot: for top 10 and height 20, bottom() is 29,
        // so the bar covers rows 28 and 29.
        return QRect(cell.left(), cell.bottom() - BarHeight + 1, cell.width(), BarHeight);
    case HalfBlock:
        // The lower half; an odd height gives it the extra row: height 15 starts 7 rows down and
        // is 8 high.
        return QRect(cell.left(), cell.top() + cell.height() / 2, cell.width(), cell.height() - cell.height() / 2);
    case Block:
        break;
    }
    return cell;
}

void TEditorCaret::Refresh()
{
    TEditorBuffer buffer(FEditor);
    const bool overwrite = FEditor->overwriteMode();
    const TShape shape = overwrite ? FOverwriteShape : FInsertShape;
    const bool painted = !IsNative(shape, overwrite);
    // When this widget paints, Scintilla's caret is made invisible so the two never show together.
    const int style = painted ? Sci::CARETSTYLE_INVISIBLE
                              : (shape == Block ? Sci::CARETSTYLE_BLOCK : Sci::CARETSTYLE_LINE);
    if (buffer.CaretStyle() != style)
        buffer.SetCaretStyle(style);
    FPainted = painted;
    if (!painted) {
        FBlinkTimer.stop();
        hide();
        return;
    }
    // Read on each refresh; a period of 0 makes RestartBlink stop the timer, so the caret stays
    // lit.
    FBlinkPeriod = buffer.CaretPeriod();
    UpdateGeometry();
    show();
    RestartBlink();
    update();
}

void TEditorCaret::RestartBlink()
{
    // A caret that just moved is shown at once, as Scintilla does.
    FBlinkOn = true;
    if (FPainted && FBlinkPeriod > 0)
        FBlinkTimer.start(FBlinkPeriod);
    else
        FBlinkTimer.stop();
}

void TEditorCaret::UpdateGeometry()
{
    const int left = TEditorBuffer(FEditor).MarginsWidth();
    // The area starts right of the margins so a caret scrolled left is not painted over the
    // gutter; the width is clamped at 0 when the margins fill the viewport.
    const QRect area(left, 0, std::max(FEditor->viewport()->width() - left, 0), FEditor->viewport()->height());
    if (geometry() != area)
        setGeometry(area);
}

QList<QRect> TEditorCaret::CaretRects() const
{
    QList<QRect> rects;
    if (!FPainted)
        return rects;
    const TEditorBuffer buffer(FEditor);
    const TShape shape = CurrentShape();
    const int lineWidth = buffer.CaretWidth();
    const int spaceWidth = buffer.TextWidth(Sci::STYLE_DEFAULT, " ");
    const int selections = buffer.SelectionCount();
    for (int i = 0; i < selections; ++i) {
        const long position = buffer.SelectionCaret(i);
        const long line = buffer.LineOf(position);
        const QPoint at = buffer.PointAt(position);
        const int height = buffer.TextHeight(line);
        // The cell is the character under the caret; a tab or a line end
        // counts as one space, as the caret should not stretch over them.
        int width = spaceWidth;
        const long next = buffer.PositionAfter(position);
        const char ch = buffer.ByteAt(position);
        // At the end of the text PositionAfter does not advance, and a next position on another
        // line would stretch the cell to that line; both keep the one-space width.
        if (next > position && ch != '\t' && ch != '\r' && ch != '\n' && buffer.LineOf(next) == line)
            width = buffer.PointAt(next).x() - at.x();
        // PointAt gives viewport coordinates, and this widget starts at the margins, so its x is
        // taken off. The width is at least 1, so a zero-width character still shows a caret.
        const QRect cell(at.x() - this->x(), at.y(), std::max(width, 1), height);
        rects.append(ShapeRect(shape, cell, lineWidth));
    }
    return rects;
}

bool TEditorCaret::eventFilter(QObject* watched, QEvent* event)
{
    // No Scintilla calls here: focus leaves while the editor is destroyed.
    if (watched == FEditor && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        RestartBlink();
        update();
    } else if (event->type() == QEvent::Resize && FPainted && watched == FEditor->viewport()) {
        UpdateGeometry();
    }
    // The base result is returned, so the editor and the viewport still get every event.
    return QWidget::eventFilter(watched, event);
}

void TEditorCaret::paintEvent(QPaintEvent*)
{
    if (!FBlinkOn || !FEditor->hasFocus())
        return;
    QPainter painter(this);
    // Inverting keeps the character under a block caret readable.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    for (const QRect& rect : CaretRects())
        painter.fillRect(rect, Qt::white);
}
