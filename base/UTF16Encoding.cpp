/*
 * Converts text to and from UTF-16 in the byte order fixed at construction, writing the two-byte
 * mark before the text and keeping a leading mark as U+FEFF when decoding.
 */
#include "base/UTF16Encoding.h"

#include <QStringDecoder>
#include <QtEndian>

#include <cstring>

QByteArrayView TUTF16Encoding::Preamble() const
{
    return FBigEndian ? "\xFE\xFF" : "\xFF\xFE";
}

QByteArray TUTF16Encoding::Encode(QStringView text) const
{
    const QByteArrayView mark = Preamble();
    // Two bytes per UTF-16 unit after the mark: "ab" with its mark takes 2 + 4 = 6 bytes.
    QByteArray bytes(mark.size() + 2 * text.size(), Qt::Uninitialized);
    std::memcpy(bytes.data(), mark.data(), size_t(mark.size()));
    char* out = bytes.data() + mark.size();
    if (FBigEndian)
        qToBigEndian<char16_t>(text.utf16(), text.size(), out);
    else
        qToLittleEndian<char16_t>(text.utf16(), text.size(), out);
    return bytes;
}

QString TUTF16Encoding::Decode(QByteArrayView bytes) const
{
    // Stateless: an odd last byte becomes U+FFFD instead of vanishing.
    QStringDecoder decoder(FBigEndian ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}
