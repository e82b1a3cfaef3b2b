#include "ui/PageControl.h"

#include <QEvent>
#include <QStackedWidget>

TPageControl::TPageControl(QWidget* parent)
    : QTabWidget(parent)
    , FTabBar(new TTabBar(this))
{
    setTabBar(FTabBar);
    setDocumentMode(true);
    // The tab widget's own page stack; should a Qt have none, pages switch as before.
    FStack = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // Before anyone else's handler, so they find the new page ready to paint.
    connect(this, &QTabWidget::currentChanged, this, &TPageControl::CurrentPageChanged);
}

void TPageControl::tabInserted(int index)
{
    QWidget* page = widget(index);
    page->installEventFilter(this);
    page->setUpdatesEnabled(page == currentWidget());
    QTabWidget::tabInserted(index);
}

void TPageControl::showEvent(QShowEvent* event)
{
    if (FStack)
        FStack->setUpdatesEnabled(true);
    QTabWidget::showEvent(event);
}

void TPageControl::hideEvent(QHideEvent* event)
{
    QTabWidget::hideEvent(event);
    if (FStack)
        FStack->setUpdatesEnabled(false);
}

void TPageControl::CurrentPageChanged()
{
    QWidget* current = currentWidget();
    if (FShownPage == current)
        return;
    // A page that left the control (closed, or taken elsewhere) is not ours to
    // freeze. Mostly the page is still where it was shown.
    if (FShownPage && (widget(FShownIndex) == FShownPage || indexOf(FShownPage) >= 0))
        FShownPage->setUpdatesEnabled(false);
    if (current)
        current->setUpdatesEnabled(true);
    FShownPage = current;
    FShownIndex = currentIndex();
}

bool TPageControl::eventFilter(QObject* watched, QEvent* event)
{
    // A page moved to another parent paints there as any other widget.
    if (event->type() == QEvent::ParentChange && watched->isWidgetType()) {
        auto* page = static_cast<QWidget*>(watched);
        if (indexOf(page) < 0) {
            page->removeEventFilter(this);
            page->setUpdatesEnabled(true);
        }
    }
    return QTabWidget::eventFilter(watched, event);
}
