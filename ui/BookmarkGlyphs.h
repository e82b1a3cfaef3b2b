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
    // Defines the nine markers and gives them their margin, shown with the gutter.
    static void Install(QsciScintilla* editor, bool gutterVisible);
};
