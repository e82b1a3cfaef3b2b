#include "output/PdfExporter.h"

#include "output/StyledText.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>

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
} // namespace

QString TPdfExporter::Creator()
{
    return QStringLiteral("%1 (%2)").arg(QLatin1String(ProductName), QLatin1String(WebAddress));
}

void TPdfExporter::BuildDocument(const TStyledText& text, QTextDocument& document)
{
    const TStyledText::TStyleLook& base = text.DefaultLook();
    document.setUndoRedoEnabled(false);
    document.setDocumentMargin(0);
    document.setDefaultFont(FontOf(base));
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabStopDistance(QFontMetricsF(document.defaultFont()).horizontalAdvance(u' ') * std::max(text.TabWidth, 1));
    document.setDefaultTextOption(option);

    QTextCursor cursor(&document);
    QTextCharFormat plain;
    plain.setForeground(base.Foreground);
    const QByteArrayView bytes(text.Text);
    bool afterCr = false;
    for (const auto& run : text.Runs) {
        QString part = QString::fromUtf8(bytes.sliced(run.Start, run.Length));
        // Every kind of line break becomes one paragraph break.
        if (afterCr && part.startsWith(u'\n'))
            part.remove(0, 1);
        afterCr = part.endsWith(u'\r');
        part.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        if (part.isEmpty())
            continue;
        if (!text.Differs(run.Style)) {
            cursor.insertText(part, plain);
            continue;
        }
        const TStyledText::TStyleLook& look = text.Looks[run.Style];
        QTextCharFormat format;
        format.setForeground(look.Foreground);
        if (look.Background != base.Background)
            format.setBackground(look.Background);
        if (look.Bold)
            format.setFontWeight(QFont::Bold);
        format.setFontItalic(look.Italic);
        format.setFontUnderline(look.Underline);
        cursor.insertText(part, format);
    }
}

QString TPdfExporter::Export(const TStyledText& text, const QString& title, const QString& path)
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

        QTextDocument document;
        document.documentLayout()->setPaintDevice(&writer);
        BuildDocument(text, document);

        const QRectF page = writer.pageLayout().paintRectPixels(writer.resolution()).translated(
            -writer.pageLayout().paintRectPixels(writer.resolution()).topLeft());
        QFont titleFont = document.defaultFont();
        titleFont.setBold(true);
        const QFontMetricsF titleMetrics(titleFont, &writer);
        const qreal gap = titleMetrics.height() / 2;
        const qreal headerHeight = titleMetrics.height() + 2 * gap;
        const QSizeF body(page.width(), page.height() - headerHeight);
        document.setPageSize(body);

        QPainter painter;
        if (!painter.begin(&writer))
            return QCoreApplication::translate("TPdfExporter", "The PDF cannot be written.");
        const int pages = std::max(document.pageCount(), 1);
        for (int index = 0; index < pages; ++index) {
            if (index > 0)
                writer.newPage();
            painter.setFont(titleFont);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(0, 0, page.width(), titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                             title);
            const qreal rule = titleMetrics.height() + gap;
            painter.drawLine(QPointF(0, rule), QPointF(page.width(), rule));

            painter.save();
            painter.translate(0, headerHeight - index * body.height());
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = QRectF(0, index * body.height(), body.width(), body.height());
            painter.setClipRect(context.clip);
            document.documentLayout()->draw(&painter, context);
            painter.restore();
        }
        painter.end();
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}
