#include "ui/StatusBarButton.h"

#include <QPainter>

TStatusBarButton::TStatusBarButton(QWidget* parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setFocusPolicy(Qt::NoFocus);
}

void TStatusBarButton::SetFillColor(const QColor& color)
{
    if (color == FFillColor)
        return;
    FFillColor = color;
    update();
}

void TStatusBarButton::paintEvent(QPaintEvent* event)
{
    if (FFillColor.isValid()) {
        QPainter painter(this);
        painter.fillRect(rect(), FFillColor);
    }
    QToolButton::paintEvent(event);
}
