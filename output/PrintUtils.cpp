#include "output/PrintUtils.h"

#include "app/DialogsModule.h"
#include "output/EditorPrint.h"
#include "output/PrintPreviewForm.h"
#include "ui/I18nModule.h"

#include <Qsci/qsciprinter.h>
#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QStandardPaths>

#ifdef __GLIBC__
#include <malloc.h>
#endif

QPrinter* TPrintUtils::Printer()
{
    // Kept to the end of the process, as the user's choice of printer is.
    static QsciPrinter* const printer = new QsciPrinter;
    return printer;
}

std::unique_ptr<QPrintDialog> TPrintUtils::ConfigDialog(QWidget* parent)
{
    // The dialog's own options stay: printing to a PDF file, paper size and
    // orientation.
    return std::make_unique<QPrintDialog>(Printer(), parent);
}

void TPrintUtils::ShowConfigDialog(QWidget* parent)
{
    ConfigDialog(parent)->exec();
}

bool TPrintUtils::CanPrint(const QPrinter& printer)
{
    // Without printers Qt falls back to PDF, with no file to write to.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    return !QPrinterInfo::printerInfo(printer.printerName()).isNull();
}

void TPrintUtils::PrintDirect(TEditorPrint& print, TDialogsModule* dialogs)
{
    QPrinter* printer = Printer();
    std::unique_ptr<QPrinter> file;
    if (!CanPrint(*printer)) {
        const QString title =
            QCoreApplication::translate("TPrintUtils", "No printer can be used: print to a PDF file");
        if (!dialogs) {
            TI18nModule::Instance()->ShowError(title);
            return;
        }
        QString name = print.Title();
        if (const qsizetype dot = name.lastIndexOf(u'.'); dot > 0)
            name.truncate(dot);
        const QString path = dialogs->ChooseFileToSave(
            title, QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(name),
            TDialogsModule::ToDialogFilter(QStringLiteral("PDF|*.pdf")), QStringLiteral("pdf"));
        if (path.isEmpty())
            return;
        file = std::make_unique<QPrinter>(QPrinter::HighResolution);
        file->setOutputFormat(QPrinter::PdfFormat);
        file->setOutputFileName(path);
        file->setPageLayout(printer->pageLayout());
        printer = file.get();
    }
    // Qt refuses to start a printer that went away, or a file it cannot
    // write, and says nothing.
    const int pages = PrintWithProgress(print, printer, QApplication::activeWindow());
    if (pages == 0 && !print.Cancelled() && printer->printerState() == QPrinter::Error)
        TI18nModule::Instance()->ShowError(
            QCoreApplication::translate("TPrintUtils", "Sorry, an error occur: \"%1\"")
                .arg(QCoreApplication::translate("TPrintUtils", "The printer could not be started.")));
}

int TPrintUtils::PrintWithProgress(TEditorPrint& print, QPrinter* printer, QWidget* parent)
{
    // The window repaints and Cancel works while the pages are laid out.
    QProgressDialog progress(QCoreApplication::translate("TPrintUtils", "Printing %1...").arg(print.Title()),
                             QCoreApplication::translate("TPrintUtils", "Cancel"), 0, 1000, parent);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    QElapsedTimer sinceShown;
    sinceShown.start();
    const int pages = print.Print(printer, [&](long done, long total) {
        if (sinceShown.elapsed() >= 50) {
            progress.setValue(total > 0 ? int(done * 1000 / total) : 0);
            sinceShown.restart();
        }
        return !progress.wasCanceled();
    });
    progress.reset();
    return pages;
}

std::unique_ptr<QPrinter> TPrintUtils::PreviewPrinter()
{
    auto printer = std::make_unique<QPrinter>();
    if (Printer()->outputFormat() == QPrinter::NativeFormat && CanPrint(*Printer()))
        printer->setPrinterName(Printer()->printerName());
    printer->setPageLayout(Printer()->pageLayout());
    return printer;
}

void TPrintUtils::PreviewClosed()
{
    // A preview holds every page drawn; once freed, the allocator would keep
    // that memory for the process.
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void TPrintUtils::PreparePrintTask(QsciScintilla* editor, const QString& title, int mode, bool selectionOnly,
                                   TDialogsModule* dialogs)
{
    if (mode < PrintMode || mode > PreviewMode)
        return;
    TEditorPrint print(editor, title, selectionOnly);
    if (mode != PreviewMode) {
        PrintDirect(print, dialogs);
        return;
    }
    {
        const std::unique_ptr<QPrinter> printer = PreviewPrinter();
        TPrintPreviewForm form(&print, printer.get(), QApplication::activeWindow(), dialogs);
        form.exec();
    }
    PreviewClosed();
}

void TPrintUtils::PreviewFromOptions(QsciScintilla* editor)
{
    PreparePrintTask(editor, QString(), PreviewMode, false);
}
