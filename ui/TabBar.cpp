#include "ui/TabBar.h"

#include <QMouseEvent>

TTabBar::TTabBar(QWidget* parent)
    : QTabBar(parent)
{
    setMovable(true);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
}

void TTabBar::mousePressEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    if (button != Qt::RightButton && button != Qt::MiddleButton) {
        QTabBar::mousePressEvent(event);
        return;
    }
    const int index = tabAt(event->position().toPoint());
    if (index >= 0)
        setCurrentIndex(index);
    event->accept();
    emit TabPressed(index, button, event->globalPosition().toPoint());
}

void TTabBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::MiddleButton) {
        QTabBar::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    const int index = tabAt(event->position().toPoint());
    if (index >= 0)
        emit TabMiddleReleased(index);
}
