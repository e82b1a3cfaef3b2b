#pragma once

#include <QString>

class QTextDocument;
class TStyledText;

// Writes a styled text as a PDF of real text: each page headed by the
// document's title and a rule, the text broken between lines into pages, the
// title and the program as the file's metadata.
class TPdfExporter
{
public:
    TPdfExporter() = delete;

    // The reason when writing failed, else empty.
    static QString Export(const TStyledText& text, const QString& title, const QString& path);
    // The text with its styles as rich text, in the default style's font.
    static void BuildDocument(const TStyledText& text, QTextDocument& document);
    // "Tovel Editor (address)".
    static QString Creator();
};
