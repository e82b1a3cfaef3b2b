#pragma once

#include "output/StyledText.h"

#include <QFont>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QRawFont>
#include <QTextLayout>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QPainter;
class QPaintDevice;

// Lays out and paints a document's lines for a page of a given width, each
// line in rows of the page. A text layout per line shapes every line anew,
// which made long exports slow. Here a line of Latin text that fits goes as
// glyph runs: each piece of one style between tabs is shaped once (as the
// layout shapes it: separately at style changes and tabs) and reused
// wherever it comes again, and tabs are placed as the layout places them.
// Any other line (wrapped, of other scripts, with glyphs of fallback fonts,
// backgrounds or underlines) still goes through the layout.
class TPdfLinePainter
{
public:
    // A span of a line in one style.
    struct TPart
    {
        int Length = 0;
        int Style = 0;
    };

    TPdfLinePainter(const TStyledText& text, const QFont& font, QPaintDevice* device, qreal width);
    ~TPdfLinePainter();

    // Lays out `line` (without its line end), made of `parts` in order.
    void Layout(const QString& line, const QList<TPart>& parts);
    // The rows of the line last laid out.
    int RowCount() const;
    qreal RowHeight(int row) const;
    void DrawRow(QPainter& painter, int row, qreal top) const;

private:
    // Looked up by view, without a copy: a cheap hash, pieces are short.
    struct TPieceHash
    {
        using is_transparent = void;
        size_t operator()(std::u16string_view piece) const noexcept;
    };
    // A piece of text shaped: its glyphs placed from 0, its advance in 1/64
    // pixel (the layout's fixed point).
    struct TShaped
    {
        bool Usable = false;
        QList<quint32> Glyphs;
        QList<qreal> Positions;
        qint64 Advance = 0;
    };
    // A font (bold, italic), the height and baseline of its rows, and the
    // pieces shaped in it.
    struct TFace
    {
        QTextCharFormat Format;
        QRawFont Font;
        qreal Height = 0;
        qreal Ascent = 0;
        std::unordered_map<std::u16string, TShaped, TPieceHash, std::equal_to<>> Shaped;
    };
    struct TStyle
    {
        // None when the style needs the layout (a background, an underline).
        TFace* Face = nullptr;
        QPen Pen;
        QTextCharFormat Format;
    };
    // Glyphs of one face and colour, positioned on the row.
    struct TGlyphs
    {
        const TFace* Face = nullptr;
        const QPen* Pen = nullptr;
        QList<quint32> Indexes;
        QList<QPointF> Positions;
    };

    const TStyle& StyleOf(int style);
    TFace* FaceOf(bool bold, bool italic);
    const TShaped& Shape(TFace& face, QStringView text);
    bool LayoutAsGlyphs(const QString& line, const QList<TPart>& parts);
    void LayoutAsText(const QString& line, const QList<TPart>& parts);

    const TStyledText& FText;
    QFont FFont;
    QPaintDevice* FDevice;
    qreal FWidth;
    QTextOption FOption;
    qint64 FTab = 0;
    qint64 FMargin = 0;
    qreal FEmptyHeight = 0;
    std::vector<std::unique_ptr<TStyle>> FStyles;
    std::array<std::unique_ptr<TFace>, 4> FFaces;

    // The line last laid out: its glyphs, or its layout.
    bool FAsGlyphs = false;
    const TFace* FRowFace = nullptr;
    QList<TGlyphs> FGlyphs;
    std::unique_ptr<QTextLayout> FLayout;
};
