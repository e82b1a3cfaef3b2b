#pragma once

#include <QDialog>

class QAction;
class QLabel;
class QMenu;
class QPrintPreviewWidget;
class QPrinter;
class TDialogsModule;
class TEditorPrint;

// The print preview window: the pages of a print run, zoomed and paged
// through from its context menu, and printed from there.
class TPrintPreviewForm : public QDialog
{
    Q_OBJECT

public:
    TPrintPreviewForm(TEditorPrint* print, QPrinter* printer, QWidget* parent = nullptr,
                      TDialogsModule* dialogs = nullptr);

    QPrintPreviewWidget* EditorPrintPreview;
    QLabel* StatusPanel;
    QAction* PrintAction;
    QList<QAction*> ZoomActions;
    QAction* PageWidthAction;
    QAction* WholePageAction;
    QAction* ZoomInOutAction;
    QAction* FirstPageAction;
    QAction* NextPageAction;
    QAction* PreviousPageAction;
    QAction* LastPageAction;
    QAction* CloseAction;
    QMenu* EditorPrintPreviewPopup;

    // "Tovel Editor - Print preview - Showing page 1 of 3".
    void UpdateCaption();

private:
    void GoToPage(int page);
    void ShowPopup(QWidget* widget, const QPoint& pos);

    TEditorPrint* FPrint;
    TDialogsModule* FDialogs;
};
