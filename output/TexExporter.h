#pragma once

#include <QByteArray>
#include <QString>

class TStyledText;

// Writes a styled text as a LaTeX document in UTF-8: one colour per style,
// the text in a typewriter font, line for line, with its spaces kept.
class TTexExporter
{
public:
    TTexExporter() = delete;

    static QByteArray Export(const TStyledText& text, const QString& title);
    // Appends `text` with every character LaTeX would read as markup written
    // as a command. Line breaks end the line; tabs become spaces up to the
    // next stop of `tabWidth`. `column` and `afterCr` carry over from one
    // piece to the next.
    static void AppendEscaped(QByteArray& out, const QString& text, int tabWidth, int& column, bool& afterCr);
};
