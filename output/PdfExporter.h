#pragma once

#include <QString>

class TStyledText;

// Writes a styled text as a PDF of real text: each page headed by the
// document's title and a rule, long lines wrapped, pages broken between
// lines, the title and the program as the file's metadata.
class TPdfExporter
{
public:
    TPdfExporter() = delete;

    // The reason when writing failed, else empty.
    static QString Export(const TStyledText& text, const QString& title, const QString& path);
    // "Tovel Editor (address)".
    static QString Creator();
};
