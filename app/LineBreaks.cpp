/*
 * Counts and rewrites line ends in UTF-16 text and in ASCII-compatible bytes. Each
 * TLineBreakCount::Add reduces a piece to counts and first positions and hands them to Count.
 * Count carries a trailing CR over to the next piece, so the totals match those of the joined
 * text, and Style and Mixed read those totals. Apply rewrites a QString in two passes into a
 * result of exact size. ApplyUtf8 first uses whole-text searches to find out whether anything
 * would change at all.
 */
#include "app/LineBreaks.h"

#include <cstring>

// Takes the `pairs` CR LF sequences out of both `lf` and `cr`, which leaves LFs not after a CR and
// CRs not before an LF. A trailing CR waits in FPendingCr, because only the next piece shows
// whether it starts a CR LF.
void TLineBreakCount::Count(qsizetype lf, qsizetype cr, qsizetype pairs, qsizetype firstCr, qsizetype firstLf,
                            bool startsWithLf, bool endsWithCr)
{
    // A CR that ended the last piece pairs with an LF that starts this one.
    if (FPendingCr) {
        FPendingCr = false;
        // Example: pieces "a\r" then "\nb". The first piece counts nothing and leaves its CR
        // pending. The second pairs that CR with its own leading LF, so it counts one CR LF and
        // drops that LF from its LF count.
        if (startsWithLf) {
            ++FCrLf;
            --lf;
            firstLf = -1;
        } else {
            ++FLoneCr;
        }
        if (!FFirst)
            FFirst = startsWithLf ? TLineBreak::CRLF : TLineBreak::CR;
    }
    if (endsWithCr) {
        FPendingCr = true;
        --cr;
    }
    FLf += lf - pairs;
    FCrLf += pairs;
    FLoneCr += cr - pairs;
    if (FFirst)
        return;
    // The first line end breaks ties in Style. A trailing CR with no other CR in the piece cannot
    // name the first kind yet, so the choice waits for the next piece.
    if (firstLf >= 0 && (firstCr < 0 || firstLf < firstCr))
        FFirst = TLineBreak::LF;
    else if (firstCr >= 0 && (!endsWithCr || cr > 0 || pairs > 0))
        FFirst = firstCr + 1 == firstLf ? TLineBreak::CRLF : TLineBreak::CR;
}

void TLineBreakCount::Add(QByteArrayView text)
{
    if (text.isEmpty())
        return;
    // A few vectorised searches beat one loop over the bytes.
    const qsizetype firstCr = text.indexOf('\r');
    const qsizetype firstLf = text.indexOf('\n');
    // The CR LF search is skipped when the piece has no CR.
    Count(text.count('\n'), text.count('\r'), firstCr < 0 ? 0 : text.count(QByteArrayView("\r\n")), firstCr, firstLf,
          text.front() == '\n', text.back() == '\r');
}

void TLineBreakCount::Add(QStringView text)
{
    if (text.isEmpty())
        return;
    const qsizetype firstCr = text.indexOf(u'\r');
    const qsizetype firstLf = text.indexOf(u'\n');
    Count(text.count(u'\n'), text.count(u'\r'), firstCr < 0 ? 0 : text.count(u"\r\n"), firstCr, firstLf,
          text.front() == u'\n', text.back() == u'\r');
}

qsizetype TLineBreakCount::Of(TLineBreak kind) const
{
    switch (kind) {
    case TLineBreak::LF: return FLf;
    // A CR still pending at the end has no LF after it, so it counts as a lone one.
    case TLineBreak::CR: return FLoneCr + (FPendingCr ? 1 : 0);
    case TLineBreak::CRLF: break;
    }
    return FCrLf;
}

TLineBreak TLineBreakCount::Style() const
{
    const std::optional<TLineBreak> first = FFirst ? FFirst : FPendingCr ? std::optional(TLineBreak::CR) : std::nullopt;
    if (!first)
        return TLineBreak::CRLF;
    TLineBreak style = *first;
    // Only a strictly larger count replaces the pick, so a tie with the first end's kind keeps
    // that kind. Other tied kinds go by loop order: a first CR counted once, with LF 3 and CR LF
    // 3, gives LF.
    for (TLineBreak kind : {TLineBreak::LF, TLineBreak::CRLF, TLineBreak::CR})
        if (Of(kind) > Of(style))
            style = kind;
    return style;
}

bool TLineBreakCount::Mixed() const
{
    // In LF or CR LF text a lone CR is text, so only LF and CR LF together make the text mixed. In
    // CR text any LF or CR LF does.
    if (Style() == TLineBreak::CR)
        return FLf > 0 || FCrLf > 0;
    return FLf > 0 && FCrLf > 0;
}

TLineBreak TLineBreaks::Detect(QStringView text)
{
    TLineBreakCount count;
    count.Add(text);
    return count.Style();
}

QStringView TLineBreaks::Text(TLineBreak style)
{
    switch (style) {
    case TLineBreak::LF:
        return u"\n";
    case TLineBreak::CR:
        return u"\r";
    case TLineBreak::CRLF:
        break;
    }
    return u"\r\n";
}

QString TLineBreaks::Apply(const QString& text, TLineBreak style)
{
    const QStringView breakText = Text(style);
    const char16_t* const begin = QStringView(text).utf16();
    const char16_t* const end = begin + text.size();

    // First pass: count the breaks, and those that differ from the style.
    qsizetype breaks = 0;
    qsizetype breakUnits = 0;
    qsizetype foreign = 0;
    const bool loneCrBreaks = style == TLineBreak::CR;
    // Returns 1 for LF, 2 for CR LF, 1 for a lone CR only in CR style, and 0 otherwise. Both
    // passes use it, so the size the first pass works out is the size the second pass writes.
    const auto breakLength = [&](const char16_t* p) -> qsizetype {
        if (*p == u'\n')
            return 1;
        if (*p != u'\r')
            return 0;
        return p + 1 < end && p[1] == u'\n' ? 2 : loneCrBreaks ? 1 : 0;
    };
    for (const char16_t* p = begin; p < end; ++p) {
        const qsizetype length = breakLength(p);
        if (length == 0)
            continue;
        ++breaks;
        breakUnits += length;
        if (QStringView(p, length) != breakText)
            ++foreign;
        p += length - 1;
    }
    // Every break already matches the style, so the text comes back unchanged.
    if (foreign == 0)
        return text;

    // Example: "a\r\nb\nc" (6 units) converted to LF has 2 breaks taking 3 units, so 6 - 3 + 2 * 1
    // = 5 units.
    QString result(text.size() - breakUnits + breaks * breakText.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    const char16_t* lineStart = begin;
    auto copyLine = [&](const char16_t* lineEnd) {
        std::memcpy(out, lineStart, size_t(lineEnd - lineStart) * sizeof(char16_t));
        out += lineEnd - lineStart;
    };
    for (const char16_t* p = begin; p < end; ++p) {
        const qsizetype length = breakLength(p);
        if (length == 0)
            continue;
        copyLine(p);
        // Skips the LF of a CR LF pair, so it is not taken as a second break.
        p += length - 1;
        std::memcpy(out, breakText.utf16(), size_t(breakText.size()) * sizeof(char16_t));
        out += breakText.size();
        lineStart = p + 1;
    }
    copyLine(end);
    Q_ASSERT(out == reinterpret_cast<const char16_t*>(result.constData()) + result.size());
    return result;
}

namespace {
QByteArrayView Utf8Text(TLineBreak style)
{
    switch (style) {
    case TLineBreak::LF:
        return "\n";
    case TLineBreak::CR:
        return "\r";
    case TLineBreak::CRLF:
        break;
    }
    return "\r\n";
}

// Length of the line break starting at `p`, or 0; a CR alone breaks a line
// only in CR text.
qsizetype Utf8BreakLength(const char* p, const char* end, bool loneCrBreaks)
{
    if (*p == '\n')
        return 1;
    if (*p == '\r')
        return p + 1 < end && p[1] == '\n' ? 2 : loneCrBreaks ? 1 : 0;
    return 0;
}
} // namespace

std::optional<QByteArray> TLineBreaks::ApplyUtf8(QByteArrayView text, TLineBreak style)
{
    // Most documents are saved in the style they were read in: find that out
    // with a few vectorised searches before looking at every byte. A break
    // these find is always one of another style.
    switch (style) {
    // In LF style lone CRs are text, so only a CR LF differs. In CR style both foreign kinds
    // contain an LF. In CR LF style some LF is outside a pair exactly when the two counts differ.
    case TLineBreak::LF:
        if (!text.contains(QByteArrayView("\r\n")))
            return std::nullopt;
        break;
    case TLineBreak::CR:
        if (!text.contains('\n'))
            return std::nullopt;
        break;
    case TLineBreak::CRLF:
        if (!text.contains('\n') || text.count('\n') == text.count(QByteArrayView("\r\n")))
            return std::nullopt;
        break;
    }

    const QByteArrayView breakText = Utf8Text(style);
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    QByteArray result;
    // Leaves room for growth, as when LF ends become CR LF. Unlike Apply, the size is not counted
    // first, and every break is rewritten, whether it matches or not.
    result.reserve(text.size() + text.size() / 16);
    const char* lineStart = begin;
    for (const char* p = begin; p < end; ++p) {
        const qsizetype length = Utf8BreakLength(p, end, style == TLineBreak::CR);
        if (length == 0)
            continue;
        result.append(lineStart, p - lineStart).append(breakText);
        p += length - 1;
        lineStart = p + 1;
    }
    result.append(lineStart, end - lineStart);
    return result;
}
