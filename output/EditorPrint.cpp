#include "output/EditorPrint.h"

#include "syntax/EditorBuffer.h"

#include <Qsci/qsciscintilla.h>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {
// Scintilla's print colour modes.
constexpr int BlackOnWhite = 2;
constexpr int ColourOnWhite = 3;
constexpr int LineNumberStyle = 33;
constexpr int MarginCount = 5;

// The text a print holds: the whole text, or each range of the selection in
// the text's order (a block selection has one a line, empty ones too).
QList<TEditorBuffer::TRange> PrintedRanges(const TEditorBuffer& source, bool selectionOnly)
{
    if (!selectionOnly)
        return {{0, source.Length()}};
    const TEditorBuffer::TSelectionMode mode = source.Selection().Mode;
    const bool block = mode == TEditorBuffer::TSelectionMode::Rectangle || mode == TEditorBuffer::TSelectionMode::Thin;
    QList<TEditorBuffer::TRange> ranges;
    for (int i = 0; i < source.SelectionCount(); ++i) {
        const TEditorBuffer::TRange range = source.SelectedRange(i);
        if (block || range.Length() > 0)
            ranges.append(range);
    }
    std::sort(ranges.begin(), ranges.end(),
              [](const TEditorBuffer::TRange& a, const TEditorBuffer::TRange& b) { return a.Start < b.Start; });
    return ranges;
}
}

TEditorPrint::TEditorPrint(QsciScintilla* editor, const QString& title, bool selectionOnly,
                           const TPrintConfig::TValues& config)
    : FView(std::make_unique<QsciScintilla>())
    , FTitle(title)
    , FConfig(config)
    , FStarted(QDateTime::currentDateTime())
{
    const TEditorBuffer source(editor);
    const QList<TEditorBuffer::TRange> ranges = PrintedRanges(source, selectionOnly);
    const QByteArray lineBreak = source.LineBreakBytes();
    long length = 0;
    for (const TEditorBuffer::TRange& range : ranges)
        length += range.Length() + long(lineBreak.size());

    // A view of its own: printing changes the looks and margins of its view,
    // and the lexer belongs to the document, so the editor's is not shared.
    FView->setUtf8(true);
    {
        TEditorBuffer::TLoading loading(FView.get(), length);
        for (qsizetype i = 0; i < ranges.size(); ++i) {
            if (i > 0)
                loading.Append(lineBreak);
            loading.Append(source.Bytes(ranges[i]));
        }
    }
    TEditorBuffer view(FView.get());
    view.StyleByProgram();
    view.StartStyling(0);
    for (qsizetype i = 0; i < ranges.size(); ++i) {
        if (i > 0)
            view.SetStyling(long(lineBreak.size()), TEditorBuffer::DefaultStyle);
        for (const TEditorBuffer::TStyleRun& run : source.StyleRuns(ranges[i]))
            view.SetStyling(run.Length, run.Style);
    }

    const TEditorBuffer::TStyleLook base = source.StyleLook(TEditorBuffer::DefaultStyle);
    view.SetStyleLook(TEditorBuffer::DefaultStyle, base);
    view.ClearStyles();
    if (FConfig.Syntax)
        for (int style = 0; style < 256; ++style)
            view.SetStyleLook(style, source.StyleLook(style));
    view.SetStyleLook(LineNumberStyle, source.StyleLook(LineNumberStyle));
    FView->setTabWidth(editor->tabWidth());
    for (int margin = 0; margin < MarginCount; ++margin)
        FView->setMarginWidth(margin, 0);
    if (FConfig.Lines) {
        FView->setMarginType(0, QsciScintilla::NumberMargin);
        FView->setMarginWidth(0, QStringLiteral("00000"));
    }
    view.SetPrintColourMode(FConfig.Color ? ColourOnWhite : BlackOnWhite);
    view.SetPrintWrap(FConfig.Wordwrap);

    FFont = QFont(base.Font.isEmpty() ? QStringLiteral("Courier New") : QString::fromUtf8(base.Font));
    FFont.setPointSize(base.PointSize > 0 ? base.PointSize : 10);
}

TEditorPrint::~TEditorPrint() = default;

QString TEditorPrint::ExpandTokens(const QString& text, int page, int pages, const QDateTime& now)
{
    const QLocale locale;
    const QString date = locale.toString(now.date(), QLocale::ShortFormat);
    const QString time = locale.toString(now.time(), QLocale::ShortFormat);
    QString expanded = text;
    expanded.replace(QStringLiteral("$DATETIME$"), date + u' ' + time)
        .replace(QStringLiteral("$TIMEDATE$"), time + u' ' + date)
        .replace(QStringLiteral("$DATE$"), date)
        .replace(QStringLiteral("$TIME$"), time)
        .replace(QStringLiteral("$PAGENUM$"), QString::number(page))
        .replace(QStringLiteral("$PAGECOUNT$"), QString::number(pages));
    return expanded;
}

TEditorPrint::TPageRects TEditorPrint::Rects(const QPrinter& printer, int page) const
{
    const double pixelsPerUnit = TPrintConfig::MillimetersPerUnit(FConfig.UnitSystem) * printer.resolution() / 25.4;
    const auto pixels = [pixelsPerUnit](int units) { return int(units * pixelsPerUnit + 0.5); };
    const QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
    int left = pixels(FConfig.Left + FConfig.Gutter);
    int right = pixels(FConfig.Right);
    // Facing pages bind on the other side.
    if (FConfig.Mirror && page % 2 == 0)
        std::swap(left, right);
    TPageRects rects;
    const int top = pixels(FConfig.Top);
    rects.Body = QRect(left, top, paper.width() - left - right, paper.height() - top - pixels(FConfig.Bottom));
    rects.TextLeft = left + pixels(FConfig.LeftHFText);
    rects.TextRight = paper.width() - right - pixels(FConfig.RightHFText);
    rects.HeaderTop = pixels(FConfig.HeaderMargin);
    rects.FooterBottom = paper.height() - pixels(FConfig.FooterMargin);
    rects.Internal = pixels(FConfig.HInternal);
    return rects;
}

void TEditorPrint::DrawHeaderAndFooter(QPainter& painter, const TPageRects& rects, int page, int pages) const
{
    painter.save();
    painter.setFont(FFont);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(FFont, painter.device());
    const int width = rects.TextRight - rects.TextLeft;
    // Several lines of a template make one item.
    if (!FConfig.Header.isEmpty()) {
        const QString text = ExpandTokens(FConfig.Header, page, pages, FStarted);
        const QRect bounds = metrics.boundingRect(QRect(rects.TextLeft, rects.HeaderTop, width, 0),
                                                  Qt::AlignLeft | Qt::AlignTop, text);
        painter.drawText(bounds, Qt::AlignLeft | Qt::AlignTop, text);
        const int rule = bounds.bottom() + rects.Internal;
        painter.drawLine(rects.Body.left(), rule, rects.Body.right(), rule);
    }
    if (!FConfig.Footer.isEmpty()) {
        const QString text = ExpandTokens(FConfig.Footer, page, pages, FStarted);
        QRect bounds = metrics.boundingRect(QRect(rects.TextLeft, 0, width, 0), Qt::AlignLeft | Qt::AlignTop, text);
        bounds.moveBottom(rects.FooterBottom);
        painter.drawText(bounds, Qt::AlignLeft | Qt::AlignTop, text);
        const int rule = bounds.top() - rects.Internal;
        painter.drawLine(rects.Body.left(), rule, rects.Body.right(), rule);
    }
    painter.restore();
}

int TEditorPrint::Run(QPainter& painter, QPrinter& printer, int pages)
{
    const bool draw = pages > 0;
    const TEditorBuffer view(FView.get());
    const long end = view.Length();
    long position = 0;
    int page = 0;
    while (position < end) {
        ++page;
        if (draw && page > 1)
            printer.newPage();
        const TPageRects rects = Rects(printer, page);
        if (draw)
            DrawHeaderAndFooter(painter, rects, page, pages);
        const long next = view.FormatRange(draw, &painter, rects.Body, position, end);
        // A page too small for a single line would never end.
        if (next <= position)
            break;
        position = next;
    }
    return page;
}

int TEditorPrint::Print(QPrinter* printer)
{
    printer->setFullPage(true);
    printer->setDocName(FTitle);
    QPainter painter;
    if (!painter.begin(printer))
        return 0;
    const int pages = Run(painter, *printer, 0);
    if (pages > 0)
        Run(painter, *printer, pages);
    painter.end();
    return pages;
}
