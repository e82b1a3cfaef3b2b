/*
 * Builds an HTML page as UTF-8 bytes from a styled text. The style sheet has a body rule from the
 * default look, a pre rule for its font and size, and a class .sN for each look that differs from
 * the default. The text follows inside pre, and each run in a differing look is wrapped in a span
 * of its class. The text, the title and the font name all pass through AppendEscaped.
 */
#include "output/HtmlExporter.h"

#include "output/StyledText.h"

namespace {
QByteArray Css(const QColor& color)
{
    // HexRgb gives "#rrggbb" without alpha, so a translucent colour is written opaque.
    return color.name(QColor::HexRgb).toLatin1();
}

// Both colours are always written; each set flag adds one more declaration.
QByteArray Declarations(const TStyledText::TStyleLook& look)
{
    QByteArray css = "color: " + Css(look.Foreground) + "; background-color: " + Css(look.Background) + ";";
    if (look.Bold)
        css += " font-weight: bold;";
    if (look.Italic)
        css += " font-style: italic;";
    if (look.Underline)
        css += " text-decoration: underline;";
    return css;
}
} // namespace

void THtmlExporter::AppendEscaped(QByteArray& out, QByteArrayView bytes)
{
    // Every byte of a multi-byte UTF-8 sequence is above 0x7f, so looking at
    // single bytes never splits a character.
    qsizetype plain = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char* entity = nullptr;
        switch (bytes[i]) {
        case '&': entity = "&amp;"; break;
        case '<': entity = "&lt;"; break;
        case '>': entity = "&gt;"; break;
        case '"': entity = "&quot;"; break;
        default: continue;
        }
        // Copies the unchanged stretch since the last escaped byte in one append; e.g. "a<b"
        // appends "a", then "&lt;", and the final slice adds "b".
        out.append(bytes.sliced(plain, i - plain));
        out.append(entity);
        plain = i + 1;
    }
    out.append(bytes.sliced(plain));
}

QByteArray THtmlExporter::Export(const TStyledText& text, const QString& title)
{
    QByteArray html;
    // Only a size guess: the text, a quarter more for entities, 40 bytes of span markup per run
    // and 1024 for the head. The array still grows past it.
    html.reserve(text.Text.size() + text.Text.size() / 4 + 40 * text.Runs.size() + 1024);
    html += "<html>\n<head>\n<meta charset=\"utf-8\"/>\n<title>";
    AppendEscaped(html, title.toUtf8());
    html += "</title>\n<style type=\"text/css\">\n";
    const TStyledText::TStyleLook& base = text.DefaultLook();
    html += "body { " + Declarations(base) + " }\n";
    html += "pre { font-family: '";
    AppendEscaped(html, base.Font);
    // A point size of zero or less falls back to 10pt, the same default the PDF font uses.
    html += "', monospace; font-size: " + QByteArray::number(base.PointSize > 0 ? base.PointSize : 10) + "pt; }\n";
    for (auto look = text.Looks.cbegin(); look != text.Looks.cend(); ++look)
        if (text.Differs(look.key()))
            html += ".s" + QByteArray::number(look.key()) + " { " + Declarations(*look) + " }\n";
    html += "</style>\n</head>\n<body>\n<pre>";
    const QByteArrayView bytes(text.Text);
    for (const auto& run : text.Runs) {
        // Runs index bytes of the UTF-8 text, so each Start and Length must stay inside it.
        const QByteArrayView part = bytes.sliced(run.Start, run.Length);
        if (!text.Differs(run.Style)) {
            AppendEscaped(html, part);
            continue;
        }
        html += "<span class=\"s" + QByteArray::number(run.Style) + "\">";
        AppendEscaped(html, part);
        html += "</span>";
    }
    html += "</pre>\n</body>\n</html>\n";
    return html;
}
