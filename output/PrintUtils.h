#pragma once

#include <QString>

class QPrinter;
class QWidget;
class QsciScintilla;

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
    // Modes 0 and 1 print at once, 2 shows the preview; others do nothing.
    static void PreparePrintTask(QsciScintilla* editor, const QString& title, int mode, bool selectionOnly);
    static void PreviewFromOptions(QsciScintilla* editor);
};
