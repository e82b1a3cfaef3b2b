#include "ui/StatusBarButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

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
    if (!FFillColor.isValid()) {
        QToolButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.fillRect(rect(), FFillColor);
    // The style draws a hovered or pressed button in its palette's colours,
    // which would paint over the state colour.
    QStyleOptionToolButton option;
    initStyleOption(&option);
    for (const QPalette::ColorRole role : {QPalette::Button, QPalette::Window, QPalette::Light, QPalette::Midlight})
        option.palette.setColor(role, FFillColor);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}
