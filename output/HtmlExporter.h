#pragma once

#include <QByteArray>
#include <QString>

class TStyledText;

// Writes a styled text as an HTML page in UTF-8: one class per style in a
// style sheet, the text in a pre element. The page starts with its html
// element, nothing before it.
class THtmlExporter
{
public:
    THtmlExporter() = delete;

    static QByteArray Export(const TStyledText& text, const QString& title);
    // Appends `bytes` (UTF-8) with the characters markup gives a meaning to
    // written as references.
    static void AppendEscaped(QByteArray& out, QByteArrayView bytes);
};
