/*
 * Writes a styled text to a PDF through a QSaveFile, so the target is replaced only on commit.
 * Export splits the runs at line ends and hands each finished line, with its run styles as parts,
 * to TPdfLinePainter. TPdfPages then draws the painter's rows, opening a new titled page when a
 * row would overflow. Errors come back as text; an empty string means success.
 */
#include "output/PdfExporter.h"

#include "output/PdfLinePainter.h"
#include "output/StyledText.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {
constexpr char ProductName[] = "Tovel Editor";
constexpr char WebAddress[] = "https://tovel-editor.org";

QFont FontOf(const TStyledText::TStyleLook& look)
{
    // Without a font name a monospace face is requested, and the TypeWriter hint lets a
    // fixed-pitch substitute stand in.
    QFont font(look.Font.isEmpty() ? QStringLiteral("Courier New") : QString::fromUtf8(look.Font));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(look.PointSize > 0 ? look.PointSize : 10);
    return font;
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
        // The rule sits one and a quarter title lines down and the body half a line below it; e.g.
        // a line height of 20 gives a rule at 25 and a body top at 35.
        FRule = metrics.height() * 1.25;
        FBodyTop = FRule + metrics.height() / 2;
        StartPage();
    }

    qreal Width() const { return FPage.width(); }

    void Draw(const TPdfLinePainter& line)
    {
        for (int i = 0; i < line.RowCount(); ++i) {
            const qreal height = line.RowHeight(i);
            // The FY > FBodyTop test keeps a row taller than a page from producing endless new
            // pages: at a page's top such a row is drawn anyway.
            if (FY + height > FPage.height() && FY > FBodyTop) {
                FWriter.newPage();
                StartPage();
            }
            line.DrawRow(FPainter, i, FY);
            FY += height;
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
        TPdfLinePainter painterOfLines(text, font, &writer, pages.Width());

        // Each line of the document laid out by itself, its runs as parts.
        QString line;
        QList<TPdfLinePainter::TPart> parts;
        const auto flush = [&] {
            painterOfLines.Layout(line, parts);
            pages.Draw(painterOfLines);
            line.clear();
            parts.clear();
        };
        const QByteArrayView bytes(text.Text);
        bool afterCr = false;
        for (const auto& run : text.Runs) {
            // Progress is reported in bytes before each run; cancelling ends the painter and
            // discards the unwritten file.
            if (progress && !progress(run.Start, text.Text.size())) {
                painter.end();
                file.cancelWriting();
                return CancelledText();
            }
            const QString part = QString::fromUtf8(bytes.sliced(run.Start, run.Length));
            qsizetype from = 0;
            // Takes the run's characters from `from` up to, but not including, `to` as one part,
            // then moves past the break at `to`; an empty stretch adds no part.
            const auto append = [&](qsizetype to) {
                if (to > from) {
                    parts.append({int(to - from), run.Style});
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
        // A last line without a break still needs flushing. An empty text lays out one empty line;
        // a text ending in a break adds no trailing line.
        if (!line.isEmpty() || text.Text.isEmpty())
            flush();
        painter.end();
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}
