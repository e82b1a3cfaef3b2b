/*
 * Draws the numbered bookmark images, caches one per number and pixel ratio in the application
 * pixmap cache, and installs them as an editor's markers 1 to 9 in a symbol margin whose width
 * follows the gutter setting.
 */
#include "ui/BookmarkGlyphs.h"

#include <Qsci/qsciscintilla.h>
#include <QPainter>
#include <QPixmapCache>

namespace {
constexpr int GlyphSize = 14;
constexpr int MarginWidth = 16;
} // namespace

QPixmap TBookmarkGlyphs::Glyph(int bookmark, qreal devicePixelRatio)
{
    // The pixmap has device pixels (14 × ratio, so 28 at ratio 2), while setDevicePixelRatio lets
    // the painter keep working in the 14-unit logical size.
    QPixmap pixmap(QSize(GlyphSize, GlyphSize) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x1F, 0x4E, 0x8C), 1));
    painter.setBrush(QColor(0x3D, 0x7E, 0xD6));
    // The half-pixel offset puts the one-pixel outline on pixel centres, so antialiasing keeps it
    // sharp.
    painter.drawRoundedRect(QRectF(0.5, 0.5, GlyphSize - 1, GlyphSize - 1), 3, 3);
    QFont font = painter.font();
    font.setPixelSize(GlyphSize - 4);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, GlyphSize, GlyphSize), Qt::AlignCenter, QString::number(bookmark));
    return pixmap;
}

QPixmap TBookmarkGlyphs::SharedGlyph(int bookmark, qreal devicePixelRatio)
{
    // The key holds both the number and the ratio, so a screen with another ratio gets its own
    // drawing rather than a scaled copy.
    const QString key = QStringLiteral("TovelBookmarkGlyph/%1@%2").arg(bookmark).arg(devicePixelRatio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = Glyph(bookmark, devicePixelRatio);
        // If the cache evicts the entry, a later call just draws the glyph again.
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

void TBookmarkGlyphs::Install(QsciScintilla* editor, bool gutterVisible)
{
    int mask = 0;
    for (int bookmark = FirstBookmark; bookmark <= LastBookmark; ++bookmark) {
        editor->markerDefine(SharedGlyph(bookmark, editor->devicePixelRatioF()), bookmark);
        // Marker n sets bit n, so bookmarks 1 to 9 give the mask 0x3FE and bit 0 stays out of this
        // margin.
        mask |= 1 << bookmark;
    }
    editor->setMarginType(BookmarkMargin, QsciScintilla::SymbolMargin);
    editor->setMarginMarkerMask(BookmarkMargin, mask);
    // A width of 0 hides the margin while the markers stay defined.
    editor->setMarginWidth(BookmarkMargin, gutterVisible ? MarginWidth : 0);
}
