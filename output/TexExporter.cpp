/*
 * Writes a styled text as a LaTeX article in a typewriter font. The preamble defines one colour
 * for the default look and one for each style that looks different. Each run is then escaped into
 * the body, wrapped in a group with its colour, bold and italic when its look differs. Lines end
 * in forced breaks and tabs become fixed spaces, so the page keeps the text's columns.
 */
#include "output/TexExporter.h"

#include "output/StyledText.h"

namespace {
// Every line starts with an empty box, so an empty line can be ended and a
// "[" at a line's start is not read as an argument of the break before it.
constexpr char LineStart[] = "\\mbox{}";

const char* Command(char16_t code)
{
    switch (code) {
    case u'\\': return "\\textbackslash{}";
    case u'{': return "\\{";
    case u'}': return "\\}";
    case u'$': return "\\$";
    case u'&': return "\\&";
    case u'#': return "\\#";
    case u'%': return "\\%";
    case u'_': return "\\_";
    case u'^': return "\\textasciicircum{}";
    case u'~': return "\\textasciitilde{}";
    case u'<': return "\\textless{}";
    case u'>': return "\\textgreater{}";
    case u'|': return "\\textbar{}";
    case u'"': return "\\textquotedbl{}";
    case u'\'': return "\\textquotesingle{}";
    case u'`': return "\\textasciigrave{}";
    // Keeps "--" from becoming a dash.
    case u'-': return "-{}";
    // A space becomes a control space, so runs of spaces keep their width instead of collapsing.
    case u' ': return "\\ ";
    default: return nullptr;
    }
}

QByteArray ColourName(int style)
{
    return "s" + QByteArray::number(style);
}
} // namespace

void TTexExporter::AppendEscaped(QByteArray& out, const QString& text, int tabWidth, int& column, bool& afterCr)
{
    // At least 1, so the modulo below never divides by zero.
    tabWidth = std::max(tabWidth, 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t code = text[i].unicode();
        const bool lf = code == u'\n';
        if (lf && afterCr) {
            afterCr = false;
            continue;
        }
        afterCr = code == u'\r';
        if (lf || afterCr) {
            out += "\\\\\n";
            out += LineStart;
            column = 0;
            continue;
        }
        if (code == u'\t') {
            // Pads to the next tab stop and always writes at least one space: with width 4, a tab
            // at column 3 gives one space and a tab at column 4 gives four.
            do {
                out += "\\ ";
                ++column;
            } while (column % tabWidth != 0);
            continue;
        }
        // Every other character takes one column, a surrogate pair included; a control character
        // such as 0x01 comes out as ^A, and 0x7f as ^?.
        ++column;
        if (const char* command = Command(code))
            out += command;
        else if (code < 0x20 || code == 0x7f)
            // A control character shows in caret notation.
            out += "\\textasciicircum{}" + QByteArray(1, char(code ^ 0x40));
        else if (code < 0x80)
            out += char(code);
        else if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            out += QStringView(text).mid(i++, 2).toUtf8();
        else
            out += QStringView(text).mid(i, 1).toUtf8();
    }
}

QByteArray TTexExporter::Export(const TStyledText& text, const QString& title)
{
    QByteArray tex =
        "\\documentclass{article}\n"
        "\\usepackage[T1]{fontenc}\n"
        "\\usepackage[utf8]{inputenc}\n"
        "\\usepackage{textcomp}\n"
        "\\usepackage{xcolor}\n";
    const auto define = [&tex](const QByteArray& name, const QColor& color) {
        tex += "\\definecolor{" + name + "}{HTML}{" + color.name(QColor::HexRgb).mid(1).toUpper().toLatin1() + "}\n";
    };
    const TStyledText::TStyleLook& base = text.DefaultLook();
    define("default", base.Foreground);
    for (auto look = text.Looks.cbegin(); look != text.Looks.cend(); ++look)
        if (text.Differs(look.key()))
            define(ColourName(look.key()), look->Foreground);
    int column = 0;
    bool afterCr = false;
    tex += "\\title{";
    // The title goes through the same escaping with a tab width of 8; column and CR state are
    // reset afterwards, so the body starts fresh.
    AppendEscaped(tex, title, 8, column, afterCr);
    tex += "}\n\\begin{document}\n\\noindent\\ttfamily\\color{default}\n";
    tex += LineStart;
    column = 0;
    afterCr = false;
    const QByteArrayView bytes(text.Text);
    for (const auto& run : text.Runs) {
        const QString part = QString::fromUtf8(bytes.sliced(run.Start, run.Length));
        // Runs that look like the default need no group and take the document's default colour.
        if (!text.Differs(run.Style)) {
            AppendEscaped(tex, part, text.TabWidth, column, afterCr);
            continue;
        }
        const TStyledText::TStyleLook& look = text.Looks[run.Style];
        tex += "{\\color{" + ColourName(run.Style) + "}";
        if (look.Bold)
            tex += "\\bfseries";
        if (look.Italic)
            tex += "\\itshape";
        // The empty group ends the font commands, so a letter that follows is not read as part of
        // their names.
        tex += "{}";
        AppendEscaped(tex, part, text.TabWidth, column, afterCr);
        tex += "}";
    }
    tex += "\n\\end{document}\n";
    return tex;
}
