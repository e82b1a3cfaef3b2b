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
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QStandardPaths>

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
    if (print.Print(printer) == 0 && printer->printerState() == QPrinter::Error)
        TI18nModule::Instance()->ShowError(
            QCoreApplication::translate("TPrintUtils", "Sorry, an error occur: \"%1\"")
                .arg(QCoreApplication::translate("TPrintUtils", "The printer could not be started.")));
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
    TPrintPreviewForm form(&print, Printer(), QApplication::activeWindow(), dialogs);
    form.exec();
}

void TPrintUtils::PreviewFromOptions(QsciScintilla* editor)
{
    PreparePrintTask(editor, QString(), PreviewMode, false);
}
