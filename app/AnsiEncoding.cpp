/*
 * Translates between text and windows-1252 bytes. Decoding looks each byte up in a 256-entry table
 * that the constructor fills by having ICU convert every byte value once. Encoding asks ICU each
 * time and writes '?' for characters the code page lacks.
 */
#include "app/AnsiEncoding.h"

#include "app/IcuConverter.h"

namespace {
constexpr const char* CodePage = "windows-1252";
} // namespace

TAnsiEncoding::TAnsiEncoding()
{
    char bytes[256];
    for (int i = 0; i < 256; ++i)
        bytes[i] = char(i);
    const QString text = TIcuConverter(CodePage).ToUnicode(QByteArrayView(bytes, 256));
    Q_ASSERT(text.size() == 256);
    for (int i = 0; i < 256; ++i)
        FToUnicode[size_t(i)] = text[i].unicode();
}

QByteArrayView TAnsiEncoding::Preamble() const
{
    return {};
}

QByteArray TAnsiEncoding::Encode(QStringView text) const
{
    TIcuConverter converter(CodePage);
    // ICU's own substitute is the control character SUB.
    converter.SetSubstitute('?');
    return converter.FromUnicode(text);
}

QString TAnsiEncoding::Decode(QByteArrayView bytes) const
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    // The unsigned cast keeps bytes above 127 from indexing below zero.
    for (const char byte : bytes)
        *out++ = FToUnicode[static_cast<unsigned char>(byte)];
    return text;
}
