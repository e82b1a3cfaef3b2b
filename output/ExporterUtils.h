#pragma once

#include "output/PdfExporter.h"

#include <QByteArray>
#include <QString>

class QsciScintilla;
class TCommandGuard;
class TDialogsModule;
class TStyledText;

enum class TExporterFormat { HTML, RTF, TEX, PDF };

// Exports a document, with its highlighter's colours, to a file the user
// names.
class TExporterUtils
{
public:
    TExporterUtils() = delete;

    // Asks for the file (starting in `directory`), writes it and shows it in
    // the file manager; a long PDF shows its progress and can be cancelled,
    // the window repainting meanwhile under `guard`. The file's path; empty
    // when the user cancelled or writing failed (which was reported).
    static QString ExportEditor(QsciScintilla* editor, const QString& title, TExporterFormat format,
                                TDialogsModule* dialogs, TCommandGuard* guard, const QString& directory);

    // Something other than blanks and line breaks: what can be exported.
    // Looks at no more of the text than it must.
    static bool HasText(QsciScintilla* editor);
    // The title without its extension: "notes.txt" suggests "notes".
    static QString SuggestedFileName(const QString& title);
    // The document in a text format (not PDF).
    static QByteArray ExportText(const TStyledText& text, const QString& title, TExporterFormat format);
    // Writes `format` to `path`; the reason when it failed, else empty.
    static QString WriteFile(const TStyledText& text, const QString& title, TExporterFormat format,
                             const QString& path, const TPdfExporter::TProgress& progress = {});
    // "html", "rtf", "tex", "pdf".
    static QString DefaultExtension(TExporterFormat format);
    // The save dialog's filter, "desc|*.ext" style.
    static QString Filter(TExporterFormat format);
};
