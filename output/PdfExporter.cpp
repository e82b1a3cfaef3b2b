#include "output/PdfExporter.h"

#include "output/StyledText.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>

namespace {
constexpr char ProductName[] = "Tovel Editor";
constexpr char WebAddress[] = "https://tovel-editor.org";

QFont FontOf(const TStyledText::TStyleLook& look)
{
    QFont font(look.Font.isEmpty() ? QStringLiteral("Courier New") : QString::fromUtf8(look.Font));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(look.PointSize > 0 ? look.PointSize : 10);
    return font;
}

QTextCharFormat FormatOf(const TStyledText& text, int style)
{
    const TStyledText::TStyleLook& base = text.DefaultLook();
    const TStyledText::TStyleLook& look = text.Differs(style) ? text.Looks[style] : base;
    QTextCharFormat format;
    format.setForeground(look.Foreground);
    if (look.Background != base.Background)
        format.setBackground(look.Background);
    if (look.Bold)
        format.setFontWeight(QFont::Bold);
    format.setFontItalic(look.Italic);
    format.setFontUnderline(look.Underline);
    return format;
}

// Pages of a PDF with the title and a rule on top of each, filled line by
// line: a line that does not fit on the rest of a page starts the next.
class TPdfPages
{
public:
    TPdfPages(QPdfWriter& writer, QPainter& painter, const QString& title, const QFont& font)
        : FWriter(writer)
        , FPainter(painter)
        , FTitle(title)
        , FTitleFont(font)
        , FPage(writer.pageLayout().paintRectPixels(writer.resolution()))
    {
        FPage.moveTopLeft(QPoint(0, 0));
        FTitleFont.setBold(true);
        const QFontMetricsF metrics(FTitleFont, &writer);
        FRule = metrics.height() * 1.25;
        FBodyTop = FRule + metrics.height() / 2;
        StartPage();
    }

    qreal Width() const { return FPage.width(); }

    void Draw(QTextLayout& layout)
    {
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            if (FY + line.height() > FPage.height() && FY > FBodyTop) {
                FWriter.newPage();
                StartPage();
            }
            line.draw(&FPainter, QPointF(0, FY - line.y()));
            FY += line.height();
        }
    }

private:
    void StartPage()
    {
        FPainter.setFont(FTitleFont);
        FPainter.setPen(Qt::black);
        FPainter.drawText(QRectF(0, 0, FPage.width(), FRule), Qt::AlignLeft | Qt::AlignTop, FTitle);
        FPainter.drawLine(QPointF(0, FRule), QPointF(FPage.width(), FRule));
        FY = FBodyTop;
    }

    QPdfWriter& FWriter;
    QPainter& FPainter;
    QString FTitle;
    QFont FTitleFont;
    QRect FPage;
    qreal FRule = 0;
    qreal FBodyTop = 0;
    qreal FY = 0;
};
} // namespace

QString TPdfExporter::Creator()
{
    return QStringLiteral("%1 (%2)").arg(QLatin1String(ProductName), QLatin1String(WebAddress));
}

QString TPdfExporter::CancelledText()
{
    return QCoreApplication::translate("TPdfExporter", "The export was cancelled.");
}

QString TPdfExporter::Export(const TStyledText& text, const QString& title, const QString& path,
                             const TProgress& progress)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setTitle(title.trimmed());
        writer.setCreator(Creator());
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                         QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer))
            return QCoreApplication::translate("TPdfExporter", "The PDF cannot be written.");
        const QFont font = FontOf(text.DefaultLook());
        TPdfPages pages(writer, painter, title, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTabStopDistance(QFontMetricsF(font, &writer).horizontalAdvance(u' ') * std::max(text.TabWidth, 1));

        // One layout per line of the document, its runs as formats.
        QString line;
        QList<QTextLayout::FormatRange> formats;
        const auto flush = [&] {
            QTextLayout layout(line, font, &writer);
            layout.setTextOption(option);
            layout.setFormats(formats);
            layout.beginLayout();
            for (QTextLine textLine = layout.createLine(); textLine.isValid(); textLine = layout.createLine())
                textLine.setLineWidth(pages.Width());
            layout.endLayout();
            pages.Draw(layout);
            line.clear();
            formats.clear();
        };
        const QByteArrayView bytes(text.Text);
        bool afterCr = false;
        for (const auto& run : text.Runs) {
            if (progress && !progress(run.Start, text.Text.size())) {
                painter.end();
                file.cancelWriting();
                return CancelledText();
            }
            const QString part = QString::fromUtf8(bytes.sliced(run.Start, run.Length));
            const QTextCharFormat format = FormatOf(text, run.Style);
            qsizetype from = 0;
            const auto append = [&](qsizetype to) {
                if (to > from) {
                    formats.append({int(line.size()), int(to - from), format});
                    line += QStringView(part).mid(from, to - from);
                }
                from = to + 1;
            };
            for (qsizetype i = 0; i < part.size(); ++i) {
                const QChar ch = part[i];
                // CR LF, LF and a lone CR each end a line.
                if (ch == u'\n' && afterCr) {
                    afterCr = false;
                    from = i + 1;
                    continue;
                }
                afterCr = ch == u'\r';
                if (ch != u'\n' && ch != u'\r')
                    continue;
                append(i);
                flush();
            }
            append(part.size());
        }
        if (!line.isEmpty() || text.Text.isEmpty())
            flush();
        painter.end();
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}
