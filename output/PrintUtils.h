#pragma once

#include <QString>

#include <memory>

class QPrintDialog;
class QPrinter;
class QWidget;
class QsciScintilla;
class TDialogsModule;
class TEditorPrint;

// Print runs of a document: straight to the printer or through the preview.
class TPrintUtils
{
public:
    TPrintUtils() = delete;

    enum TMode { PrintMode = 0, PrintDirectMode = 1, PreviewMode = 2 };

    // The printer of every run, as the setup dialog left it.
    static QPrinter* Printer();
    // The printer, paper and orientation for the rest of the run.
    static void ShowConfigDialog(QWidget* parent);
    static std::unique_ptr<QPrintDialog> ConfigDialog(QWidget* parent);
    // Modes 0 and 1 print at once, 2 shows the preview; others do nothing.
    // Without a printer `dialogs` asks for a PDF file to print to instead.
    static void PreparePrintTask(QsciScintilla* editor, const QString& title, int mode, bool selectionOnly,
                                 TDialogsModule* dialogs = nullptr);
    // Prints every page of `print` on the printer, or into a PDF file when
    // no printer can be used.
    static void PrintDirect(TEditorPrint& print, TDialogsModule* dialogs);
    // Prints with a progress window and Cancel once the run takes long; the
    // number of pages, or 0 when it could not start.
    static int PrintWithProgress(TEditorPrint& print, QPrinter* printer, QWidget* parent);
    // A printer of its own for one preview, with the paper of the printer:
    // a printer keeps the pages of the last preview made on it.
    static std::unique_ptr<QPrinter> PreviewPrinter();
    // Hands the memory of a closed preview's pages back to the system.
    static void PreviewClosed();
    // Whether the printer leads anywhere: a printer that exists, or a file.
    static bool CanPrint(const QPrinter& printer);
    static void PreviewFromOptions(QsciScintilla* editor);
};
