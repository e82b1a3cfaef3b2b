/*
 * Converts between text and 7-bit ASCII with no byte-order mark, one byte per character and a
 * placeholder for whatever lies outside the range.
 */
#include "base/ASCIIEncoding.h"

#include "base/UTF8Validator.h"

QByteArrayView TASCIIEncoding::Preamble() const
{
    return {};
}

QByteArray TASCIIEncoding::Encode(QStringView text) const
{
    // At most one byte per UTF-16 unit, trimmed below: "a" followed by an emoji is three units but
    // becomes two bytes, "a?".
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    const char16_t* in = text.utf16();
    const char16_t* end = in + text.size();
    while (in < end) {
        const char16_t c = *in++;
        if (c < 0x80) {
            *out++ = char(c);
            continue;
        }
        // A surrogate pair is one character, so one "?".
        if (QChar::isHighSurrogate(c) && in < end && QChar::isLowSurrogate(*in))
            ++in;
        *out++ = '?';
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

QString TASCIIEncoding::Decode(QByteArrayView bytes) const
{
    // Exactly one UTF-16 unit per byte, so the string needs no trimming.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = b < 0x80 ? char16_t(b) : char16_t(QChar::ReplacementCharacter);
    }
    return text;
}

bool TASCIIEncoding::CanHold(QByteArrayView utf8) const
{
    return TUTF8Validator::IsAscii(utf8);
}
