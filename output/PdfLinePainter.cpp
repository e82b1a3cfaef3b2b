/*
 * Lays out and paints one document line at a time for the PDF, along one of two paths. The glyph
 * path builds a single row from cached shaped pieces, each style mapped to one of four bold/italic
 * faces. It sums positions in integer 64ths and snaps tabs to the layout's own stop. It is taken
 * only for plain characters, parts sharing one height and baseline, and a line that fits
 * unwrapped. Otherwise a QTextLayout with per-part formats wraps the line into rows. Layout must
 * run before RowCount, RowHeight or DrawRow, which read whichever result it chose.
 */
#include "output/PdfLinePainter.h"

#include <QGlyphRun>
#include <QPainter>

namespace {
QTextCharFormat FormatOf(const TStyledText::TStyleLook& look, const TStyledText::TStyleLook& base)
{
    QTextCharFormat format;
    format.setForeground(look.Foreground);
    // The background is set only where it differs from the default, so plain runs paint no
    // background boxes.
    if (look.Background != base.Background)
        format.setBackground(look.Background);
    if (look.Bold)
        format.setFontWeight(QFont::Bold);
    format.setFontItalic(look.Italic);
    format.setFontUnderline(look.Underline);
    return format;
}

// One line of `text` laid out by itself, as wide as `width`.
std::unique_ptr<QTextLayout> LaidOut(const QString& text, const QFont& font, QPaintDevice* device,
                                     const QTextOption& option, const QList<QTextLayout::FormatRange>& formats,
                                     qreal width)
{
    auto layout = std::make_unique<QTextLayout>(text, font, device);
    layout->setTextOption(option);
    layout->setFormats(formats);
    layout->beginLayout();
    // Every line gets the full width, so the text wraps into as many lines as it needs.
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine())
        line.setLineWidth(width);
    layout->endLayout();
    return layout;
}
} // namespace

TPdfLinePainter::TPdfLinePainter(const TStyledText& text, const QFont& font, QPaintDevice* device, qreal width)
    : FText(text)
    , FFont(font)
    , FDevice(device)
    , FWidth(width)
{
    FOption.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The layout scales the stops by the device's resolution over the
    // screen's, which made a tab on the page a dozen times too wide: told
    // what it makes of one distance, it is given the one that comes out as
    // TabWidth spaces.
    const qreal wanted = QFontMetricsF(font, device).horizontalAdvance(u' ') * std::max(text.TabWidth, 1);
    // Measures where x lands after one tab in an unwrapped line: the stop as the layout applies
    // it.
    const auto tabOf = [this] {
        QTextOption unwrapped = FOption;
        unwrapped.setWrapMode(QTextOption::NoWrap);
        return LaidOut(QStringLiteral("\tx"), FFont, FDevice, unwrapped, {}, FWidth)->lineAt(0).cursorToX(1);
    };
    FOption.setTabStopDistance(wanted);
    if (const qreal made = tabOf(); made > 0)
        FOption.setTabStopDistance(wanted * wanted / made);
    // The layout's own idea of a tab stop, to place tabs as it does.
    FTab = std::max<qint64>(qRound64(tabOf() * 64), 1);
    // One line height in 64ths, kept free at the right so a glyph row stays clear of where the
    // layout could wrap.
    FMargin = qRound64(QFontMetricsF(font, device).height() * 64);
    FEmptyHeight = LaidOut(QString(), FFont, FDevice, FOption, {}, FWidth)->lineAt(0).height();
}

TPdfLinePainter::~TPdfLinePainter() = default;

size_t TPdfLinePainter::TPieceHash::operator()(std::u16string_view piece) const noexcept
{
    // FNV-1a over the UTF-16 units.
    size_t hash = 14695981039346656037ull;
    for (const char16_t unit : piece)
        hash = (hash ^ unit) * 1099511628211ull;
    return hash;
}

const TPdfLinePainter::TStyle& TPdfLinePainter::StyleOf(int style)
{
    // Styles are built on first use, the vector grown to reach the index, and each slot is built
    // once.
    const auto at = size_t(std::max(style, 0));
    if (at >= FStyles.size())
        FStyles.resize(at + 1);
    std::unique_ptr<TStyle>& slot = FStyles[at];
    if (!slot) {
        slot = std::make_unique<TStyle>();
        const TStyledText::TStyleLook& base = FText.DefaultLook();
        const TStyledText::TStyleLook& look = FText.Differs(style) ? FText.Looks[style] : base;
        slot->Format = FormatOf(look, base);
        // As the layout sets it for text.
        slot->Pen = QPen(look.Foreground, 0);
        // Only a style with the default background and no underline gets a face, since the glyph
        // path paints neither. A null Face sends its lines to the layout path.
        if (look.Background == base.Background && !look.Underline)
            slot->Face = FaceOf(look.Bold, look.Italic);
    }
    return *slot;
}

TPdfLinePainter::TFace* TPdfLinePainter::FaceOf(bool bold, bool italic)
{
    // The two flags pick one of four slots; e.g. bold italic is slot 3.
    std::unique_ptr<TFace>& face = FFaces[(bold ? 2 : 0) + (italic ? 1 : 0)];
    if (face)
        return face.get();
    face = std::make_unique<TFace>();
    if (bold)
        face->Format.setFontWeight(QFont::Bold);
    face->Format.setFontItalic(italic);
    // A one-letter layout yields the raw font the layout really picks for this weight and slant,
    // plus the row height and ascent the glyph path uses.
    const auto layout = LaidOut(QStringLiteral("x"), FFont, FDevice, FOption, {{0, 1, face->Format}}, FWidth);
    const QList<QGlyphRun> runs = layout->glyphRuns();
    if (!runs.isEmpty())
        face->Font = runs.first().rawFont();
    face->Height = layout->lineAt(0).height();
    face->Ascent = layout->lineAt(0).ascent();
    return face.get();
}

const TPdfLinePainter::TShaped& TPdfLinePainter::Shape(TFace& face, QStringView text)
{
    // Bounded: a document of few repeated pieces is the common case.
    if (face.Shaped.size() > 100000)
        face.Shaped.clear();
    const std::u16string_view piece(text.utf16(), size_t(text.size()));
    if (const auto found = face.Shaped.find(piece); found != face.Shaped.end())
        return found->second;
    // The entry exists before shaping, so a piece found unusable stays cached with Usable false
    // and is not shaped again.
    TShaped& shaped = face.Shaped[std::u16string(piece)];
    const QString key = text.toString();
    QTextOption option = FOption;
    option.setWrapMode(QTextOption::NoWrap);
    const auto layout = LaidOut(key, FFont, FDevice, option, {{0, int(key.size()), face.Format}}, FWidth);
    const QTextLine line = layout->lineAt(0);
    const QList<QGlyphRun> runs = layout->glyphRuns();
    // Glyphs of a fallback font would need the rows' height of that font.
    if (layout->lineCount() != 1 || runs.size() > 1 || (runs.size() == 1 && runs.first().rawFont() != face.Font))
        return shaped;
    if (!runs.isEmpty()) {
        shaped.Glyphs = runs.first().glyphIndexes();
        for (const QPointF& position : runs.first().positions())
            shaped.Positions.append(position.x());
    }
    // The advance is the cursor position after the last character, in 64ths, rather than the last
    // glyph's position.
    shaped.Advance = qRound64(line.cursorToX(int(key.size())) * 64);
    shaped.Usable = true;
    return shaped;
}

void TPdfLinePainter::Layout(const QString& line, const QList<TPart>& parts)
{
    FAsGlyphs = LayoutAsGlyphs(line, parts);
    if (!FAsGlyphs)
        LayoutAsText(line, parts);
}

bool TPdfLinePainter::LayoutAsGlyphs(const QString& line, const QList<TPart>& parts)
{
    FGlyphs.clear();
    FRowFace = nullptr;
    // Controls, soft hyphens and anything that may need another script's
    // shaping or the whole line's bidirectional order go through the layout.
    for (const QChar ch : line) {
        const char16_t c = ch.unicode();
        if (c >= 0x300 || (c < 0x20 && c != u'\t') || (c >= 0x7F && c < 0xA0) || c == 0xAD)
            return false;
    }
    qint64 x = 0;
    qsizetype at = 0;
    for (const TPart& part : parts) {
        const TStyle& style = StyleOf(part.Style);
        TFace* face = style.Face;
        if (!face || !face->Font.isValid())
            return false;
        // One row height and baseline for the whole row.
        if (FRowFace && (FRowFace->Height != face->Height || FRowFace->Ascent != face->Ascent))
            return false;
        FRowFace = face;
        const QStringView text = QStringView(line).sliced(at, part.Length);
        at += part.Length;
        for (qsizetype from = 0; from <= text.size();) {
            qsizetype tab = text.indexOf(u'\t', from);
            if (tab < 0)
                tab = text.size();
            if (tab > from) {
                const TShaped& shaped = Shape(*face, text.sliced(from, tab - from));
                if (!shaped.Usable)
                    return false;
                // Consecutive pieces with the same face and pen share one glyph run; a change of
                // either starts another.
                if (FGlyphs.isEmpty() || FGlyphs.last().Face != face || *FGlyphs.last().Pen != style.Pen)
                    FGlyphs.append({face, &style.Pen, {}, {}});
                TGlyphs& glyphs = FGlyphs.last();
                glyphs.Indexes += shaped.Glyphs;
                for (const qreal position : shaped.Positions)
                    glyphs.Positions.append(QPointF(qreal(x) / 64 + position, 0));
                x += shaped.Advance;
            }
            if (tab < text.size())
                x = (x / FTab + 1) * FTab;
            from = tab + 1;
        }
    }
    // Wrapping, or near it (the layout also minds the last glyph's
    // overhang), is the layout's.
    return x + FMargin <= qint64(FWidth * 64);
}

void TPdfLinePainter::LayoutAsText(const QString& line, const QList<TPart>& parts)
{
    QList<QTextLayout::FormatRange> formats;
    formats.reserve(parts.size());
    int at = 0;
    for (const TPart& part : parts) {
        formats.append({at, part.Length, StyleOf(part.Style).Format});
        at += part.Length;
    }
    FLayout = LaidOut(line, FFont, FDevice, FOption, formats, FWidth);
}

int TPdfLinePainter::RowCount() const
{
    // The glyph path always makes exactly one row.
    return FAsGlyphs ? 1 : FLayout->lineCount();
}

qreal TPdfLinePainter::RowHeight(int row) const
{
    if (FAsGlyphs)
        return FRowFace ? FRowFace->Height : FEmptyHeight;
    return FLayout->lineAt(row).height();
}

void TPdfLinePainter::DrawRow(QPainter& painter, int row, qreal top) const
{
    if (!FAsGlyphs) {
        const QTextLine line = FLayout->lineAt(row);
        // line.y() is the row's offset inside the layout; subtracting it puts this row's top at
        // `top`.
        line.draw(&painter, QPointF(0, top - line.y()));
        return;
    }
    for (const TGlyphs& glyphs : FGlyphs) {
        QGlyphRun run;
        run.setRawFont(glyphs.Face->Font);
        run.setGlyphIndexes(glyphs.Indexes);
        run.setPositions(glyphs.Positions);
        painter.setPen(*glyphs.Pen);
        // Glyph positions have y 0 on the baseline, so the run is drawn at the row's top plus the
        // face's ascent.
        painter.drawGlyphRun(QPointF(0, top + FRowFace->Ascent), run);
    }
}
