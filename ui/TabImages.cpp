/*
 * Draws the two document tab icons, a page and the same page with a filled circle over its lower
 * right corner, at 16, 24 and 32 pixels each. Document builds each icon only once and returns that
 * same icon on every later call.
 */
#include "ui/TabImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
QPixmap Page(int size, bool modified)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shapes are laid out on a 16-unit grid and scaled to the pixmap size. For size 32 the
    // scale is 2.0, so the point (3.5, 1.5) lands at (7, 3).
    painter.scale(size / 16.0, size / 16.0);

    // A sheet with its top right corner folded.
    QPainterPath sheet;
    sheet.moveTo(3.5, 1.5);
    sheet.lineTo(9.5, 1.5);
    sheet.lineTo(12.5, 4.5);
    sheet.lineTo(12.5, 14.5);
    sheet.lineTo(3.5, 14.5);
    sheet.closeSubpath();
    painter.setPen(QPen(QColor(0x55, 0x5d, 0x66), 1));
    painter.setBrush(QColor(0xfa, 0xfa, 0xf7));
    painter.drawPath(sheet);
    painter.drawPolyline(QPolygonF{{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}});
    painter.setPen(QPen(QColor(0x9a, 0xa3, 0xad), 1));
    for (const double y : {7.0, 9.0, 11.0})
        painter.drawLine(QPointF(5.5, y), QPointF(10.5, y));

    if (modified) {
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(QColor(0xe0, 0x6c, 0x1b));
        painter.drawEllipse(QPointF(11.5, 11.5), 3.5, 3.5);
    }
    return pixmap;
}

QIcon Draw(bool modified)
{
    QIcon icon;
    for (const int size : {16, 24, 32})
        icon.addPixmap(Page(size, modified));
    return icon;
}
} // namespace

QIcon TTabImages::Document(bool modified)
{
    // These are function-local statics, so each icon is drawn on the first call only and then
    // shared by all tabs.
    static const QIcon unmodifiedIcon = Draw(false);
    static const QIcon modifiedIcon = Draw(true);
    return modified ? modifiedIcon : unmodifiedIcon;
}
