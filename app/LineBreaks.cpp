#include "app/LineBreaks.h"

#include <cstring>

TLineBreak TLineBreaks::Detect(QStringView text)
{
    // Two vectorised searches beat one character loop.
    return FromFound(text.contains(u'\r'), text.contains(u'\n'));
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
    for (const char16_t* p = begin; p < end; ++p) {
        const char16_t c = *p;
        if (c != u'\r' && c != u'\n')
            continue;
        const qsizetype length = c == u'\r' && p + 1 < end && p[1] == u'\n' ? 2 : 1;
        ++breaks;
        breakUnits += length;
        if (QStringView(p, length) != breakText)
            ++foreign;
        p += length - 1;
    }
    if (foreign == 0)
        return text;

    QString result(text.size() - breakUnits + breaks * breakText.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    const char16_t* lineStart = begin;
    auto copyLine = [&](const char16_t* lineEnd) {
        std::memcpy(out, lineStart, size_t(lineEnd - lineStart) * sizeof(char16_t));
        out += lineEnd - lineStart;
    };
    for (const char16_t* p = begin; p < end; ++p) {
        const char16_t c = *p;
        if (c != u'\r' && c != u'\n')
            continue;
        copyLine(p);
        if (c == u'\r' && p + 1 < end && p[1] == u'\n')
            ++p;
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

// Length of the line break starting at `p`, or 0.
qsizetype Utf8BreakLength(const char* p, const char* end)
{
    if (*p == '\n')
        return 1;
    if (*p == '\r')
        return p + 1 < end && p[1] == '\n' ? 2 : 1;
    return 0;
}
} // namespace

TLineBreak TLineBreaks::FromFound(bool cr, bool lf)
{
    if (cr && !lf)
        return TLineBreak::CR;
    if (!lf || cr)
        return TLineBreak::CRLF;
    return TLineBreak::LF;
}

std::optional<QByteArray> TLineBreaks::ApplyUtf8(QByteArrayView text, TLineBreak style)
{
    // Most documents are saved in the style they were read in: find that out
    // with a few vectorised searches before looking at every byte. A break
    // these find is always one of another style.
    switch (style) {
    case TLineBreak::LF:
        if (!text.contains('\r'))
            return std::nullopt;
        break;
    case TLineBreak::CR:
        if (!text.contains('\n'))
            return std::nullopt;
        break;
    case TLineBreak::CRLF: {
        const qsizetype pairs = text.count(QByteArrayView("\r\n"));
        if (text.count('\r') == pairs && text.count('\n') == pairs)
            return std::nullopt;
        break;
    }
    }

    const QByteArrayView breakText = Utf8Text(style);
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    QByteArray result;
    result.reserve(text.size() + text.size() / 16);
    const char* lineStart = begin;
    for (const char* p = begin; p < end; ++p) {
        const qsizetype length = Utf8BreakLength(p, end);
        if (length == 0)
            continue;
        result.append(lineStart, p - lineStart).append(breakText);
        p += length - 1;
        lineStart = p + 1;
    }
    result.append(lineStart, end - lineStart);
    return result;
}
