/*
 * Prints a document or its selection by copying the text and its style bytes into a hidden
 * QsciScintilla owned by this object, then laying that copy out page by page with Scintilla's
 * range formatting. Print calls Run twice: first with no page count, to lay out every page without
 * drawing and count them, then again to draw, so that $PAGECOUNT$ in headers and footers is known.
 * On each page Rects turns the configured margins into printer pixels, the header and footer are
 * drawn around the body, and FormatPage formats text into the body and returns a TPageEnd for the
 * next page. That value carries over how many rows of a wrapped line earlier pages have already
 * printed. RowHeight is measured once by a binary search, and the progress callback can stop
 * either pass.
 */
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
// Scintilla's line-number style; here it also styles the numbers written into the text of a
// printed selection.
constexpr int LineNumberStyle = 33;
// Margins 0 to 4 are zeroed before margin 0 is set up for line numbers.
constexpr int MarginCount = 5;

// The text a print holds: the whole text, or each range of the selection in
// the text's order (a block selection has one a line, empty ones too).
QList<TEditorBuffer::TRange> PrintedRanges(const TEditorBuffer& source, bool selectionOnly)
{
    if (!selectionOnly)
        return {{0, source.Length()}};
    const TEditorBuffer::TSelectionMode mode = source.Selection().Mode;
    // A block selection keeps its empty ranges so that each of its lines still prints a row; empty
    // ranges of a stream selection, such as bare carets, are dropped.
    const bool block = mode == TEditorBuffer::TSelectionMode::Rectangle || mode == TEditorBuffer::TSelectionMode::Thin;
    QList<TEditorBuffer::TRange> ranges;
    for (int i = 0; i < source.SelectionCount(); ++i) {
        const TEditorBuffer::TRange range = source.SelectedRange(i);
        if (block || range.Length() > 0)
            ranges.append(range);
    }
    // Sorted by start so that the ranges print in text order, whatever order the selections are
    // numbered in.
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
    QList<TEditorBuffer::TRange> ranges = PrintedRanges(source, selectionOnly);
    // The control numbers the lines of the copy from 1: a selection's lines
    // carry the document's own numbers in their text instead.
    const bool numbersInText = selectionOnly && FConfig.Lines;
    // numbers[i] holds the prefix for ranges[i] once the ranges have been split into lines below.
    QList<QByteArray> numbers;
    if (numbersInText) {
        QList<TEditorBuffer::TRange> lines;
        for (const TEditorBuffer::TRange& range : std::as_const(ranges)) {
            const long first = source.LineOf(range.Start);
            const long last = source.LineOf(range.End);
            for (long line = first; line <= last; ++line) {
                const TEditorBuffer::TRange piece{std::max(range.Start, source.LineStart(line)),
                                                  std::min(range.End, source.LineEnd(line))};
                // A selection that ends at a line's start holds nothing of it.
                if (line > first && piece.Start == range.End)
                    break;
                lines.append(piece);
                // Index 3 gives "    4  ": the one-based number right-justified to five columns,
                // then two spaces. Numbers above 99999 are not cut, only wider.
                numbers.append(QByteArray::number(qlonglong(line + 1)).rightJustified(5) + "  ");
            }
        }
        ranges = lines;
    }
    const QByteArray lineBreak = source.LineBreakBytes();
    long length = 0;
    // The size handed to the loader, counting a line break with every range.
    for (qsizetype i = 0; i < ranges.size(); ++i)
        length += ranges[i].Length() + long(lineBreak.size()) + (numbersInText ? long(numbers[i].size()) : 0);

    // A view of its own: printing changes the looks and margins of its view,
    // and the lexer belongs to the document, so the editor's is not shared.
    FView->setUtf8(true);
    {
        TEditorBuffer::TLoading loading(FView.get(), length);
        for (qsizetype i = 0; i < ranges.size(); ++i) {
            // The ranges are joined by the document's own line break bytes, which places every
            // selection piece on a line of its own.
            if (i > 0)
                loading.Append(lineBreak);
            if (numbersInText)
                loading.Append(numbers[i]);
            loading.Append(source.Bytes(ranges[i]));
        }
    }
    TEditorBuffer view(FView.get());
    view.StyleByProgram();
    view.StartStyling(0);
    // The styling below walks exactly the bytes appended above, in the same order: the line break,
    // then the number prefix, then the range's own style runs. Any mismatch would shift every
    // later style.
    for (qsizetype i = 0; i < ranges.size(); ++i) {
        if (i > 0)
            view.SetStyling(long(lineBreak.size()), TEditorBuffer::DefaultStyle);
        if (numbersInText)
            view.SetStyling(long(numbers[i].size()), LineNumberStyle);
        for (const TEditorBuffer::TStyleRun& run : source.StyleRuns(ranges[i]))
            view.SetStyling(run.Length, run.Style);
    }

    const TEditorBuffer::TStyleLook base = source.StyleLook(TEditorBuffer::DefaultStyle);
    view.SetStyleLook(TEditorBuffer::DefaultStyle, base);
    // The default look is set first, so that clearing the styles spreads it to every style;
    // without Syntax the whole print then looks like the default style.
    view.ClearStyles();
    if (FConfig.Syntax)
        for (int style = 0; style < 256; ++style)
            view.SetStyleLook(style, source.StyleLook(style));
    // Set last so the number prefixes keep the editor's line-number look even when syntax colours
    // are off.
    view.SetStyleLook(LineNumberStyle, source.StyleLook(LineNumberStyle));
    // The same tab width keeps indented columns where they are in the editor.
    FView->setTabWidth(editor->tabWidth());
    for (int margin = 0; margin < MarginCount; ++margin)
        FView->setMarginWidth(margin, 0);
    if (FConfig.Lines && !numbersInText) {
        FView->setMarginType(0, QsciScintilla::NumberMargin);
        // The width of "00000" leaves room for five-digit line numbers.
        FView->setMarginWidth(0, QStringLiteral("00000"));
    }
    view.SetPrintColourMode(FConfig.Color ? ColourOnWhite : BlackOnWhite);
    view.SetPrintWrap(FConfig.Wordwrap);

    // The header and footer font, taken from the document's default style, falling back to Courier
    // New at 10 points when that style names no font or size.
    FFont = QFont(base.Font.isEmpty() ? QStringLiteral("Courier New") : QString::fromUtf8(base.Font));
    FFont.setPointSize(base.PointSize > 0 ? base.PointSize : 10);
}

TEditorPrint::~TEditorPrint() = default;

QString TEditorPrint::ExpandTokens(const QString& text, int page, int pages, const QDateTime& now)
{
    // A default-constructed QLocale formats the date and time the way the application's default
    // locale does.
    const QLocale locale;
    const QString date = locale.toString(now.date(), QLocale::ShortFormat);
    const QString time = locale.toString(now.time(), QLocale::ShortFormat);
    QString expanded = text;
    // Example: "Page $PAGENUM$ of $PAGECOUNT$" on page 2 of 5 becomes "Page 2 of 5".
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
    // Configured units are turned into printer pixels through millimetres. Example: at 600 dpi,
    // one millimetre is about 23.62 pixels, so a 20 mm margin becomes int(472.4 + 0.5) = 472
    // pixels.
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
    // Saving and restoring keeps the font and pen set here from affecting the text that
    // FormatRange draws afterwards.
    painter.save();
    painter.setFont(FFont);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(FFont, painter.device());
    const int width = rects.TextRight - rects.TextLeft;
    // Several lines of a template make one item.
    if (!FConfig.Header.isEmpty()) {
        const QString text = ExpandTokens(FConfig.Header, page, pages, FStarted);
        // A zero height with top alignment lets a template of several lines grow downward from
        // HeaderTop; the rule is drawn Internal pixels below its last line, across the width of
        // the body.
        const QRect bounds = metrics.boundingRect(QRect(rects.TextLeft, rects.HeaderTop, width, 0),
                                                  Qt::AlignLeft | Qt::AlignTop, text);
        painter.drawText(bounds, Qt::AlignLeft | Qt::AlignTop, text);
        const int rule = bounds.bottom() + rects.Internal;
        painter.drawLine(rects.Body.left(), rule, rects.Body.right(), rule);
    }
    if (!FConfig.Footer.isEmpty()) {
        const QString text = ExpandTokens(FConfig.Footer, page, pages, FStarted);
        QRect bounds = metrics.boundingRect(QRect(rects.TextLeft, 0, width, 0), Qt::AlignLeft | Qt::AlignTop, text);
        // The footer is measured the same way and then moved so that its last line ends at
        // FooterBottom; its rule goes Internal pixels above its first line.
        bounds.moveBottom(rects.FooterBottom);
        painter.drawText(bounds, Qt::AlignLeft | Qt::AlignTop, text);
        const int rule = bounds.top() - rects.Internal;
        painter.drawLine(rects.Body.left(), rule, rects.Body.right(), rule);
    }
    painter.restore();
}

int TEditorPrint::RowHeight(QPainter& painter, const QRect& body) const
{
    // The smallest area that takes the first row.
    const TEditorBuffer view(FView.get());
    int low = 1;
    int high = body.height();
    // A result above 0 means some text fitted. If even the full body height fits none, the page
    // can hold no row and 0 is returned.
    if (view.FormatRange(false, &painter, QRect(body.left(), 0, body.width(), high), 0, 0) <= 0)
        return 0;
    // A binary search for the smallest height in which formatting still fits a row. Example: with
    // a body 1000 pixels high and rows 50 pixels high, the search narrows 1..1000 down to 50.
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (view.FormatRange(false, &painter, QRect(body.left(), 0, body.width(), middle), 0, 0) > 0)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

int TEditorPrint::RowsBefore(QPainter& painter, const QRect& body, int rowHeight, long position, int most) const
{
    const TEditorBuffer view(FView.get());
    const long lineStart = view.LineStart(view.LineOf(position));
    int low = 1;
    // A binary search for the fewest rows, counted from the line's start, that reach `position`;
    // that count is the number of rows of the line printed before it. If `position` is never
    // reached, the result is `most`.
    int high = std::max(most, 1);
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const QRect area(body.left(), 0, body.width(), middle * rowHeight);
        if (view.FormatRange(false, &painter, area, lineStart, lineStart) >= position)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

TEditorPrint::TPageEnd TEditorPrint::FormatPage(QPainter& painter, const QRect& body, int rowHeight,
                                                const TPageEnd& start, bool draw) const
{
    const TEditorBuffer view(FView.get());
    const long end = view.Length();
    const long line = view.LineOf(start.Position);
    TPageEnd next;
    // The page starts at the start of a line, so formatting can begin right there.
    if (start.Rows == 0) {
        next.Position = view.FormatRange(draw, &painter, body, start.Position, end);
    } else {
        // A page that starts inside a wrapped line is drawn right, but the
        // control then counts the rows of the earlier pages once more and its
        // next position skips text. Measured instead from the line's start,
        // its earlier rows above the page.
        if (draw)
            view.FormatRange(true, &painter, body, start.Position, end);
        // The area is stretched upward by the rows already printed, so formatting from the line's
        // start puts those rows above the body and reports where this page really ends.
        const QRect area(body.left(), body.top() - start.Rows * rowHeight, body.width(),
                         body.height() + start.Rows * rowHeight);
        next.Position = view.FormatRange(false, &painter, area, view.LineStart(line), end);
    }
    const long nextLine = view.LineOf(next.Position);
    const int pageRows = body.height() / rowHeight;
    // Example: a line that wraps to 100 rows, with 40 rows on a page, gives Rows of 40 after page
    // 1 and 80 after page 2; after page 3 the line is done and Rows is back to 0.
    if (next.Position >= end || next.Position == view.LineStart(nextLine))
        next.Rows = 0;
    else if (nextLine == line)
        next.Rows = start.Rows + pageRows;
    else
        next.Rows = RowsBefore(painter, body, rowHeight, next.Position, pageRows);
    return next;
}

int TEditorPrint::Run(QPainter& painter, QPrinter& printer, int pages, const TProgress& progress)
{
    // The first pass is called with 0 pages and draws nothing; it only counts.
    const bool draw = pages > 0;
    const TEditorBuffer view(FView.get());
    const long end = view.Length();
    TPageEnd position;
    int page = 0;
    int rowHeight = 0;
    while (position.Position < end) {
        ++page;
        // Each page after the first needs newPage; the first page is already open once the painter
        // has begun.
        if (draw && page > 1)
            printer.newPage();
        const TPageRects rects = Rects(printer, page);
        if (draw)
            DrawHeaderAndFooter(painter, rects, page, pages);
        // Measured on the first page's body only; mirrored pages share the same height, and only
        // their left and right edges change.
        if (rowHeight == 0)
            rowHeight = RowHeight(painter, rects.Body);
        // A page too small for a single line would never end.
        if (rowHeight == 0)
            break;
        const TPageEnd next = FormatPage(painter, rects.Body, rowHeight, position, draw);
        // A page that moves no text further on would repeat forever, so the loop stops.
        if (next.Position <= position.Position)
            break;
        position = next;
        // Laying out is the first half of the work, drawing the second.
        if (progress && !progress((draw ? end : 0) + position.Position, 2 * end)) {
            FCancelled = true;
            break;
        }
    }
    return page;
}

int TEditorPrint::Print(QPrinter* printer, const TProgress& progress)
{
    FCancelled = false;
    // Full-page mode puts the painter's origin at the paper's corner, which matches Rects
    // measuring every margin from the full paper rectangle.
    printer->setFullPage(true);
    printer->setDocName(FTitle);
    QPainter painter;
    if (!painter.begin(printer))
        return 0;
    int pages = Run(painter, *printer, 0, progress);
    // When the first pass stopped on a page it could not fill or was cancelled, nothing is drawn;
    // an empty document gives 0 pages and no second pass.
    if (pages > 0 && !FCancelled)
        pages = Run(painter, *printer, pages, progress);
    // Aborting keeps a cancelled run from producing a partial print.
    if (FCancelled)
        printer->abort();
    painter.end();
    return pages;
}
