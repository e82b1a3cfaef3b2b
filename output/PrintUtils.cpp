#include "output/PrintUtils.h"

#include "output/EditorPrint.h"
#include "output/PrintPreviewForm.h"

#include <Qsci/qsciprinter.h>
#include <Qsci/qsciscintilla.h>
#include <QApplication>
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
        print.Print(Printer());
        return;
    }
    TPrintPreviewForm form(&print, Printer(), QApplication::activeWindow());
    form.exec();
}

void TPrintUtils::PreviewFromOptions(QsciScintilla* editor)
{
    PreparePrintTask(editor, QString(), PreviewMode, false);
}
