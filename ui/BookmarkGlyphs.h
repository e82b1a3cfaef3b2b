#pragma once

#include <QPixmap>

class QsciScintilla;

// The glyphs of bookmarks 1 to 9, drawn here rather than taken from an icon
// theme, and the gutter margin that shows them. Bookmark n is marker n.
class TBookmarkGlyphs
{
public:
    TBookmarkGlyphs() = delete;

    static constexpr int BookmarkMargin = 1;
    static constexpr int FirstBookmark = 1;
    static constexpr int LastBookmark = 9;

    static QPixmap Glyph(int bookmark, qreal devicePixelRatio = 1.0);
    // The same glyph, drawn once and shared: every editor keeps its marker
    // images, and a pixmap of its own costs each one the image and its painter.
    static QPixmap SharedGlyph(int bookmark, qreal devicePixelRatio = 1.0);
    // Defines the nine markers and gives them their margin, shown with the gutter.
    static void Install(QsciScintilla* editor, bool gutterVisible);
};
