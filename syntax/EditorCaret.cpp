#include "syntax/EditorCaret.h"

#include <Qsci/qsciscintilla.h>
#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace {
using Sci = QsciScintillaBase;

constexpr int MarginCount = 5;
// Height of Scintilla's own overwrite bar, kept for the painted one.
constexpr int BarHeight = 2;

long Send(const QsciScintilla* editor, unsigned int message, unsigned long wParam = 0, long lParam = 0)
{
    return editor->SendScintilla(message, wParam, lParam);
}

TEditorCaret::TShape ToShape(int code, TEditorCaret::TShape fallback)
{
    return code >= TEditorCaret::VerticalLine && code <= TEditorCaret::Block
        ? static_cast<TEditorCaret::TShape>(code)
        : fallback;
}
} // namespace

TEditorCaret* TEditorCaret::Of(QsciScintilla* editor)
{
    auto* caret = editor->viewport()->findChild<TEditorCaret*>(QString(), Qt::FindDirectChildrenOnly);
    return caret ? caret : new TEditorCaret(editor);
}

TEditorCaret::TEditorCaret(QsciScintilla* editor)
    : QWidget(editor->viewport())
    , FEditor(editor)
{
    setObjectName(QStringLiteral("EditorCaret"));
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
    return Send(FEditor, Sci::SCI_GETOVERTYPE) ? FOverwriteShape : FInsertShape;
}

bool TEditorCaret::IsNative(TShape shape, bool overwrite)
{
    return overwrite ? shape == HorizontalLine : shape == VerticalLine || shape == Block;
}

QRect TEditorCaret::ShapeRect(TShape shape, const QRect& cell, int lineWidth)
{
    switch (shape) {
    case VerticalLine:
        return QRect(cell.left(), cell.top(), std::max(lineWidth, 1), cell.height());
    case HorizontalLine:
        return QRect(cell.left(), cell.bottom() - BarHeight + 1, cell.width(), BarHeight);
    case HalfBlock:
        return QRect(cell.left(), cell.top() + cell.height() / 2, cell.width(), cell.height() - cell.height() / 2);
    case Block:
        break;
    }
    return cell;
}

void TEditorCaret::Refresh()
{
    const bool overwrite = Send(FEditor, Sci::SCI_GETOVERTYPE) != 0;
    const TShape shape = overwrite ? FOverwriteShape : FInsertShape;
    const bool painted = !IsNative(shape, overwrite);
    const long style = painted ? Sci::CARETSTYLE_INVISIBLE
                               : (shape == Block ? Sci::CARETSTYLE_BLOCK : Sci::CARETSTYLE_LINE);
    if (Send(FEditor, Sci::SCI_GETCARETSTYLE) != style)
        Send(FEditor, Sci::SCI_SETCARETSTYLE, style);
    FPainted = painted;
    if (!painted) {
        FBlinkTimer.stop();
        hide();
        return;
    }
    FBlinkPeriod = int(Send(FEditor, Sci::SCI_GETCARETPERIOD));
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
    int left = 0;
    for (int margin = 0; margin < MarginCount; ++margin)
        left += int(Send(FEditor, Sci::SCI_GETMARGINWIDTHN, margin));
    const QRect area(left, 0, std::max(FEditor->viewport()->width() - left, 0), FEditor->viewport()->height());
    if (geometry() != area)
        setGeometry(area);
}

QList<QRect> TEditorCaret::CaretRects() const
{
    QList<QRect> rects;
    if (!FPainted)
        return rects;
    const TShape shape = CurrentShape();
    const int lineWidth = int(Send(FEditor, Sci::SCI_GETCARETWIDTH));
    const int spaceWidth = int(FEditor->SendScintilla(Sci::SCI_TEXTWIDTH, static_cast<uintptr_t>(Sci::STYLE_DEFAULT), " "));
    const int selections = int(Send(FEditor, Sci::SCI_GETSELECTIONS));
    for (int i = 0; i < selections; ++i) {
        const long position = Send(FEditor, Sci::SCI_GETSELECTIONNCARET, i);
        const long line = Send(FEditor, Sci::SCI_LINEFROMPOSITION, position);
        const int x = int(Send(FEditor, Sci::SCI_POINTXFROMPOSITION, 0, position));
        const int y = int(Send(FEditor, Sci::SCI_POINTYFROMPOSITION, 0, position));
        const int height = int(Send(FEditor, Sci::SCI_TEXTHEIGHT, line));
        // The cell is the character under the caret; a tab or a line end
        // counts as one space, as the caret should not stretch over them.
        int width = spaceWidth;
        const long next = Send(FEditor, Sci::SCI_POSITIONAFTER, position);
        const int ch = int(Send(FEditor, Sci::SCI_GETCHARAT, position));
        if (next > position && ch != '\t' && ch != '\r' && ch != '\n'
            && Send(FEditor, Sci::SCI_LINEFROMPOSITION, next) == line)
            width = int(Send(FEditor, Sci::SCI_POINTXFROMPOSITION, 0, next)) - x;
        const QRect cell(x - this->x(), y, std::max(width, 1), height);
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
    } else if (watched == FEditor->viewport() && event->type() == QEvent::Resize && FPainted) {
        UpdateGeometry();
    }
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
