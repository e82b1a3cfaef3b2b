/*
 * Turns a styled text into RTF. The runs are written first into a body, each as a group with its
 * colour and font flags, and colours are numbered as they are met. Only then is the header built
 * (font, the gathered colour table, title, default size), with the body appended after it.
 */
#include "output/RtfExporter.h"

#include "output/StyledText.h"

#include <QList>

namespace {
class TColourTable
{
public:
    // Numbers start at 1 because RTF's entry 0 is the automatic colour; a colour seen before keeps
    // its number.
    int Index(const QColor& color)
    {
        const qsizetype at = FColours.indexOf(color.rgb());
        if (at >= 0)
            return int(at) + 1;
        FColours.append(color.rgb());
        return int(FColours.size());
    }

    QByteArray Table() const
    {
        // Entry 0 is the reader's automatic colour.
        QByteArray table = "{\\colortbl;";
        for (const QRgb rgb : FColours)
            table += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) + "\\blue"
                   + QByteArray::number(qBlue(rgb)) + ";";
        return table + "}\n";
    }

private:
    QList<QRgb> FColours;
};

// The foreground is always set, but the background only when it differs from the default look; its
// index is then given both as the highlight pattern and as the background.
QByteArray RunFormat(const TStyledText::TStyleLook& look, const TStyledText::TStyleLook& base, TColourTable& colours)
{
    QByteArray format = "\\cf" + QByteArray::number(colours.Index(look.Foreground));
    if (look.Background != base.Background) {
        const QByteArray index = QByteArray::number(colours.Index(look.Background));
        format += "\\chcbpat" + index + "\\cb" + index;
    }
    if (look.Bold)
        format += "\\b";
    if (look.Italic)
        format += "\\i";
    if (look.Underline)
        format += "\\ul";
    return format + " ";
}
} // namespace

void TRtfExporter::AppendEscaped(QByteArray& out, const QString& text, bool& afterCr)
{
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        const bool lf = code == u'\n';
        // CR followed by LF makes a single paragraph end: the LF after a CR is dropped, so
        // "a\r\nb" gives a, one \par, then b.
        if (lf && afterCr) {
            afterCr = false;
            continue;
        }
        afterCr = code == u'\r';
        if (lf || afterCr) {
            out += "\\par\n";
        } else if (code == u'\\' || code == u'{' || code == u'}') {
            out += '\\';
            out += char(code);
        } else if (code == u'\t') {
            out += "\\tab ";
        } else if (code < 0x20) {
            // Other control characters become a hex escape, e.g. 0x07 as \'07.
            out += "\\'" + QByteArray::number(code, 16).rightJustified(2, '0');
        } else if (code < 0x80) {
            out += char(code);
        } else {
            // A signed 16-bit number, then the one-character fallback that
            // readers without Unicode show and others skip.
            out += "\\u" + QByteArray::number(qint16(code)) + "?";
        }
    }
}

QByteArray TRtfExporter::Export(const TStyledText& text, const QString& title)
{
    const TStyledText::TStyleLook& base = text.DefaultLook();
    TColourTable colours;
    // The default foreground is entered first, so it is always colour 1, even when no run uses it.
    colours.Index(base.Foreground);
    QByteArray body;
    body.reserve(text.Text.size() + text.Text.size() / 4 + 24 * text.Runs.size());
    bool afterCr = false;
    const QByteArrayView bytes(text.Text);
    for (const auto& run : text.Runs) {
        body += '{';
        // A style missing from Looks is written with the default look.
        body += RunFormat(text.Looks.value(run.Style, base), base, colours);
        AppendEscaped(body, QString::fromUtf8(bytes.sliced(run.Start, run.Length)), afterCr);
        body += '}';
    }

    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fmodern\\fcharset0 ";
    bool unused = false;
    AppendEscaped(rtf, QString::fromUtf8(base.Font.isEmpty() ? QByteArray("Courier New") : base.Font), unused);
    rtf += ";}}\n";
    rtf += colours.Table();
    rtf += "{\\info{\\title ";
    AppendEscaped(rtf, title, unused);
    // RTF sizes are in half-points, so 10 points (also the fallback when no size is known) gives
    // \fs20.
    rtf += "}}\n\\f0\\fs" + QByteArray::number(2 * (base.PointSize > 0 ? base.PointSize : 10)) + "\n";
    rtf += body;
    rtf += "\n}\n";
    return rtf;
}
