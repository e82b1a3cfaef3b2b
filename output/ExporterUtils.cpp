/*
 * Exports an editor's styled text to HTML, RTF, TeX or PDF. ExportEditor asks for a file path,
 * then shows a progress dialog that can be cancelled and writes the file through WriteFile.
 * WriteFile hands PDF to TPdfExporter along with the progress callback and sends every other
 * format through ExportText, writing the resulting bytes with TSafeFile. Errors are shown to the
 * user, a cancelled export ends silently, and a finished file is shown in the file manager. HTML
 * is the format used when no other case matches.
 */
#include "output/ExporterUtils.h"

#include "app/CommandGuard.h"
#include "app/DialogsModule.h"
#include "app/SysUtils.h"
#include "base/SafeFile.h"
#include "output/HtmlExporter.h"
#include "output/PdfExporter.h"
#include "output/RtfExporter.h"
#include "output/StyledText.h"
#include "output/TexExporter.h"
#include "syntax/EditorBuffer.h"
#include "ui/I18nModule.h"

#include <Qsci/qsciscintilla.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProgressDialog>

#include <algorithm>

bool TExporterUtils::HasText(QsciScintilla* editor)
{
    const TEditorBuffer buffer(editor);
    const long length = buffer.Length();
    constexpr long Chunk = 4096;
    // The text is read 4096 bytes at a time, and the scan stops at the first byte above a space.
    // Tabs and line breaks count as blank; UTF-8 bytes of non-ASCII characters are 0x80 or above
    // and count as text. Example: in 10000 bytes whose first visible byte is at 9000, three chunks
    // are read.
    for (long at = 0; at < length; at += Chunk) {
        const QByteArrayView bytes = buffer.Bytes({at, std::min(at + Chunk, length)});
        if (std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) > ' '; }))
            return true;
    }
    return false;
}

QString TExporterUtils::SuggestedFileName(const QString& title)
{
    // A leading dot starts a name, not an extension.
    const qsizetype dot = title.lastIndexOf(u'.');
    // "a.b.txt" suggests "a.b", and ".bashrc" (dot at 0) or a name without any dot is kept whole.
    return dot > 0 ? title.left(dot) : title;
}

QString TExporterUtils::DefaultExtension(TExporterFormat format)
{
    switch (format) {
    case TExporterFormat::RTF: return QStringLiteral("rtf");
    case TExporterFormat::TEX: return QStringLiteral("tex");
    case TExporterFormat::PDF: return QStringLiteral("pdf");
    // HTML breaks out of the switch to the shared return below, which also covers any value
    // outside the enumeration.
    case TExporterFormat::HTML: break;
    }
    return QStringLiteral("html");
}

QString TExporterUtils::Filter(TExporterFormat format)
{
    switch (format) {
    case TExporterFormat::RTF:
        return QCoreApplication::translate("TExporterUtils", "Rich Text Format Documents (*.rtf)|*.rtf|");
    case TExporterFormat::TEX: return QCoreApplication::translate("TExporterUtils", "TeX Files (*.tex)|*.tex|");
    // The PDF filter has no description to translate.
    case TExporterFormat::PDF: return QStringLiteral("PDF|*.pdf|");
    case TExporterFormat::HTML: break;
    }
    return QCoreApplication::translate("TExporterUtils", "HTML Documents (*.html;*.htm)|*.html;*.htm|");
}

QByteArray TExporterUtils::ExportText(const TStyledText& text, const QString& title, TExporterFormat format)
{
    switch (format) {
    case TExporterFormat::RTF: return TRtfExporter::Export(text, title);
    case TExporterFormat::TEX: return TTexExporter::Export(text, title);
    case TExporterFormat::HTML:
    // PDF produces no text; WriteFile sends it to its own exporter before this function is
    // reached.
    case TExporterFormat::PDF: break;
    }
    return THtmlExporter::Export(text, title);
}

QString TExporterUtils::WriteFile(const TStyledText& text, const QString& title, TExporterFormat format,
                                  const QString& path, const TPdfExporter::TProgress& progress)
{
    if (format == TExporterFormat::PDF)
        return TPdfExporter::Export(text, title, path, progress);
    const QByteArray bytes = ExportText(text, title, format);
    // The bytes are written as a single part; a failed result carries its reason text.
    const TSaveResult result = TSafeFile::Write(path, {bytes});
    return result ? QString() : result.ErrorText;
}

QString TExporterUtils::ExportEditor(QsciScintilla* editor, const QString& title, TExporterFormat format,
                                     TDialogsModule* dialogs, TCommandGuard* guard, const QString& directory)
{
    const QString start = QDir(directory).filePath(SuggestedFileName(title));
    const QString path = dialogs->ChooseFileToSave(TDialogsModule::SaveDialogTitle(), start,
                                                   TDialogsModule::ToDialogFilter(Filter(format)),
                                                   DefaultExtension(format));
    // An empty path means the user cancelled the dialog; nothing is written.
    if (path.isEmpty())
        return path;
    // Laying out a large PDF takes long: the window repaints and Cancel works
    // meanwhile, while the user's commands and closes wait.
    QProgressDialog progress(QCoreApplication::translate("TExporterUtils", "Exporting %1...").arg(title),
                             QCoreApplication::translate("TExporterUtils", "Cancel"), 0, 1000, editor->window());
    progress.setWindowModality(Qt::WindowModal);
    // Exports that finish within half a second never show the dialog.
    progress.setMinimumDuration(500);
    // Held for the whole write, so that events are processed under the guard while the export
    // runs.
    TCommandGuard::TEventsAllowed events(*guard);
    QElapsedTimer sinceShown;
    sinceShown.start();
    const QString error =
        WriteFile(TStyledText::FromEditor(editor), title, format, path, [&](qsizetype done, qsizetype total) {
            // Updated at most every 50 ms so that repainting does not slow the export; a total of
            // 0 shows 0.
            if (sinceShown.elapsed() >= 50) {
                progress.setValue(total > 0 ? int(done * 1000 / total) : 0);
                sinceShown.restart();
            }
            // Answering false once Cancel is pressed asks the exporter to stop.
            return !progress.wasCanceled();
        });
    // Closes the dialog before any error message appears.
    progress.reset();
    // A cancelled PDF is recognised by its error text and ends without a message.
    if (error == TPdfExporter::CancelledText())
        return QString();
    if (!error.isEmpty()) {
        TI18nModule::Instance()->ShowFileError(path, error);
        return QString();
    }
    // Only a file that was written successfully is shown in the file manager.
    TSysUtils::ExploreFile(path);
    return path;
}
