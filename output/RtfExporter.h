#pragma once

#include <QByteArray>
#include <QString>

class TStyledText;

// Writes a styled text as RTF: a colour table of the styles' colours, one
// group per styled run. RTF is 7-bit: characters past ASCII become \u
// escapes (two for a character beyond the 16-bit range).
class TRtfExporter
{
public:
    TRtfExporter() = delete;

    static QByteArray Export(const TStyledText& text, const QString& title);
    // Appends `text` with RTF's special characters escaped and its line
    // breaks as paragraph ends. `afterCr` carries a CR at the end of one piece
    // over to an LF at the start of the next.
    static void AppendEscaped(QByteArray& out, const QString& text, bool& afterCr);
};
