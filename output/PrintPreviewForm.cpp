/*
 * A modal dialog around a print preview widget built on the caller's printer. The widget asks for
 * its pages through paintRequested and gets them from the editor's print run, with a progress
 * window. A context menu offers printing, fixed zoom steps, fitting and paging. The window title
 * follows the current page, and the status panel shows the zoom step last chosen.
 */
#include "output/PrintPreviewForm.h"

#include "output/EditorPrint.h"
#include "output/PrintUtils.h"

#include <QActionGroup>
#include <QGraphicsView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

TPrintPreviewForm::TPrintPreviewForm(TEditorPrint* print, QPrinter* printer, QWidget* parent,
                                     TDialogsModule* dialogs)
    : QDialog(parent)
    , EditorPrintPreview(new QPrintPreviewWidget(printer, this))
    , StatusPanel(new QLabel)
    , FPrint(print)
    , FDialogs(dialogs)
{
    setObjectName(QStringLiteral("PrintPreviewForm"));
    setWindowTitle(tr("Tovel Editor - Print preview"));
    setSizeGripEnabled(true);
    resize(800, 600);
    EditorPrintPreview->setObjectName(QStringLiteral("EditorPrintPreview"));
    EditorPrintPreview->setStyleSheet(QStringLiteral("background-color: silver;"));
    auto* statusBar = new QStatusBar;
    statusBar->addWidget(StatusPanel, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(EditorPrintPreview, 1);
    layout->addWidget(statusBar);

    // Each time the preview needs its pages, the whole run is printed again into the preview's
    // printer, so a long document can show the progress window each time.
    connect(EditorPrintPreview, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* previewPrinter) { TPrintUtils::PrintWithProgress(*FPrint, previewPrinter, this); });
    connect(EditorPrintPreview, &QPrintPreviewWidget::previewChanged, this, &TPrintPreviewForm::UpdateCaption);
    // Scrolling changes the current page, so the inner view's scroll bar also refreshes the title;
    // if no such view is found, only previewChanged does.
    if (auto* view = EditorPrintPreview->findChild<QGraphicsView*>())
        connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, &TPrintPreviewForm::UpdateCaption);

    const auto add = [this](const QString& caption, const QKeySequence& shortcut, auto handler) {
        auto* action = new QAction(caption, this);
        action->setShortcut(shortcut);
        // The window holds them so their keys work without the menu.
        addAction(action);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    const auto separator = [this] {
        auto* action = new QAction(this);
        action->setSeparator(true);
        return action;
    };

    // Prints through the shared printer of every run, not the preview's own printer, so the output
    // goes where the setup dialog left it, or into a PDF file.
    PrintAction = add(tr("Print"), QKeySequence(Qt::CTRL | Qt::Key_I), [this] { TPrintUtils::PrintDirect(*FPrint, FDialogs); });
    auto* zoomGroup = new QActionGroup(this);
    // The steps share an exclusive group, so checking one unchecks the others; 100 starts checked
    // to match the zoom set at the end of the constructor.
    for (const int percent : {25, 50, 100, 200, 400}) {
        QAction* zoom = add(tr("%1%").arg(percent), QKeySequence(), [this, percent] {
            EditorPrintPreview->setZoomMode(QPrintPreviewWidget::CustomZoom);
            EditorPrintPreview->setZoomFactor(percent / 100.0);
            // The status panel shows the step chosen, e.g. "200%" for a factor of 2.0.
            StatusPanel->setText(tr("%1%").arg(percent));
        });
        zoom->setCheckable(true);
        zoom->setChecked(percent == 100);
        zoomGroup->addAction(zoom);
        ZoomActions.append(zoom);
    }
    // Fitting changes the zoom without touching the checked step or the status panel.
    PageWidthAction = add(tr("Page width"), QKeySequence(), [this] { EditorPrintPreview->fitToWidth(); });
    WholePageAction = add(tr("Whole page"), QKeySequence(), [this] { EditorPrintPreview->fitInView(); });
    ZoomInOutAction = add(tr("Zoom in / Zoom out"), QKeySequence(), [this] { EditorPrintPreview->fitToWidth(); });
    // Paging goes through GoToPage, so a step past either end stays on the first or last page.
    FirstPageAction = add(tr("First page"), QKeySequence(Qt::ALT | Qt::Key_P), [this] { GoToPage(1); });
    NextPageAction = add(tr("Next page"), QKeySequence(Qt::ALT | Qt::Key_S),
                         [this] { GoToPage(EditorPrintPreview->currentPage() + 1); });
    PreviousPageAction = add(tr("Previous page"), QKeySequence(Qt::ALT | Qt::Key_A),
                             [this] { GoToPage(EditorPrintPreview->currentPage() - 1); });
    LastPageAction = add(tr("Last page"), QKeySequence(Qt::ALT | Qt::Key_U),
                         [this] { GoToPage(EditorPrintPreview->pageCount()); });
    CloseAction = add(tr("Close"), QKeySequence(), [this] { reject(); });

    EditorPrintPreviewPopup = new QMenu(this);
    EditorPrintPreviewPopup->setObjectName(QStringLiteral("EditorPrintPreviewPopup"));
    EditorPrintPreviewPopup->addActions({PrintAction, separator()});
    EditorPrintPreviewPopup->addActions(ZoomActions);
    EditorPrintPreviewPopup->addActions({separator(), PageWidthAction, WholePageAction, separator(), FirstPageAction,
                                         NextPageAction, PreviousPageAction, LastPageAction, separator(),
                                         CloseAction});
    // The pages are shown by a view inside the preview, which takes the
    // right click and the menu key for itself.
    QList<QWidget*> surfaces{EditorPrintPreview};
    if (auto* view = EditorPrintPreview->findChild<QGraphicsView*>())
        surfaces << view << view->viewport();
    // Each surface asks for a custom menu and opens the same popup at the point clicked, mapped
    // from that surface's own coordinates.
    for (QWidget* surface : surfaces) {
        surface->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(surface, &QWidget::customContextMenuRequested, this,
                [this, surface](const QPoint& pos) { ShowPopup(surface, pos); });
    }

    EditorPrintPreview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    EditorPrintPreview->setZoomFactor(1.0);
    StatusPanel->setText(tr("%1%").arg(100));
    // The dialog is centred over the parent's top-level window rather than over the parent widget
    // itself.
    if (parent) {
        const QRect area = parent->window()->geometry();
        move(area.center() - rect().center());
    }
}

void TPrintPreviewForm::ShowPopup(QWidget* widget, const QPoint& pos)
{
    EditorPrintPreviewPopup->popup(widget->mapToGlobal(pos));
}

void TPrintPreviewForm::GoToPage(int page)
{
    // The upper bound is at least 1, which keeps clamp's range valid while the preview has no
    // pages; with 3 pages, a request for 4 shows page 3 and a request for 0 shows page 1.
    EditorPrintPreview->setCurrentPage(std::clamp(page, 1, std::max(EditorPrintPreview->pageCount(), 1)));
    UpdateCaption();
}

void TPrintPreviewForm::UpdateCaption()
{
    setWindowTitle(tr("Tovel Editor - Print preview - Showing page %1 of %2")
                       .arg(EditorPrintPreview->currentPage())
                       .arg(EditorPrintPreview->pageCount()));
}
