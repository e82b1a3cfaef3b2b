#include "output/PrintUtils.h"

#include "output/EditorPrint.h"
#include "output/PrintPreviewForm.h"
#include "ui/I18nModule.h"

#include <Qsci/qsciprinter.h>
#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QCoreApplication>
#include <QPrintDialog>

QPrinter* TPrintUtils::Printer()
{
    // Kept to the end of the process, as the user's choice of printer is.
    static QsciPrinter* const printer = new QsciPrinter;
    return printer;
}

void TPrintUtils::ShowConfigDialog(QWidget* parent)
{
    QPrintDialog dialog(Printer(), parent);
    dialog.setOptions({});
    dialog.exec();
}

void TPrintUtils::PreparePrintTask(QsciScintilla* editor, const QString& title, int mode, bool selectionOnly)
{
    if (mode < PrintMode || mode > PreviewMode)
        return;
    TEditorPrint print(editor, title, selectionOnly);
    if (mode != PreviewMode) {
        // Without a printer (or a file for the PDF printer) Qt refuses to
        // start and says nothing.
        if (print.Print(Printer()) == 0 && Printer()->printerState() == QPrinter::Error)
            TI18nModule::Instance()->ShowError(
                QCoreApplication::translate("TPrintUtils", "Sorry, an error occur: \"%1\"")
                    .arg(QCoreApplication::translate("TPrintUtils", "The printer could not be started.")));
        return;
    }
    TPrintPreviewForm form(&print, Printer(), QApplication::activeWindow());
    form.exec();
}

void TPrintUtils::PreviewFromOptions(QsciScintilla* editor)
{
    PreparePrintTask(editor, QString(), PreviewMode, false);
}
