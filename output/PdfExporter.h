#pragma once

#include <QString>

#include <functional>

class TStyledText;

// Writes a styled text as a PDF of real text: each page headed by the
// document's title and a rule, long lines wrapped, pages broken between
// lines, the title and the program as the file's metadata.
class TPdfExporter
{
public:
    TPdfExporter() = delete;

    // Told how many bytes of the text are laid out; false stops the export.
    using TProgress = std::function<bool(qsizetype done, qsizetype total)>;

    // The reason when writing failed or `progress` stopped it, else empty.
    // A stopped or failed export leaves no file.
    static QString Export(const TStyledText& text, const QString& title, const QString& path,
                          const TProgress& progress = {});
    static QString CancelledText();
    // "Tovel Editor (address)".
    static QString Creator();
};
