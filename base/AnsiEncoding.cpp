/*
 * Converts between text and windows-1252. The constructor builds byte tables from ICU once, so
 * decoding, decoding to UTF-8 and encoding UTF-8 run through lookups, while Encode of UTF-16 text
 * still goes through a fresh ICU converter per call. CanHold and EncodeUtf8 share NextCharacter
 * and the reverse table, so they agree on which characters become "?".
 */
#include "base/AnsiEncoding.h"

#include "base/IcuConverter.h"

namespace {
constexpr const char* CodePage = "windows-1252";
// No character: what the table never holds.
constexpr char32_t Malformed = 0xFFFFFFFF;

// The character whose UTF-8 form starts at `in` (not ASCII), moving past it;
// Malformed for a stray or cut-off byte, which moves one byte on.
inline char32_t NextCharacter(const unsigned char*& in, const unsigned char* end)
{
    const unsigned char lead = *in;
    // The length comes from the lead byte: F0 and up means four bytes, E0 three, C0 two; a lone
    // continuation byte (80 to BF) counts as one and gives Malformed.
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || end - in < length) {
        ++in;
        return Malformed;
    }
    // The mask keeps the lead byte's payload bits, 0x1F for a two-byte form; C3 A9 gives (0x03 <<
    // 6) | 0x29 = 0xE9.
    char32_t character = lead & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i)
        character = (character << 6) | (in[i] & 0x3F);
    in += length;
    return character;
}
} // namespace

TAnsiEncoding::TAnsiEncoding()
{
    // Every byte value once, so ICU returns the whole mapping in one call.
    char bytes[256];
    for (int i = 0; i < 256; ++i)
        bytes[i] = char(i);
    const QString text = TIcuConverter(CodePage).ToUnicode(QByteArrayView(bytes, 256));
    Q_ASSERT(text.size() == 256);
    for (int i = 0; i < 256; ++i) {
        FToUnicode[size_t(i)] = text[i].unicode();
        const QByteArray utf8 = QString(text[i]).toUtf8();
        Q_ASSERT(utf8.size() <= 3);
        FToUtf8[size_t(i)][0] = char(utf8.size());
        std::copy(utf8.cbegin(), utf8.cend(), FToUtf8[size_t(i)].begin() + 1);
        // Bytes below 80 stay out of the reverse table, because EncodeUtf8 and CanHold copy ASCII
        // through before looking anything up.
        if (i >= 0x80)
            FFromUnicode.insert(FToUnicode[size_t(i)], char(i));
    }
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
    for (const char byte : bytes)
        *out++ = FToUnicode[static_cast<unsigned char>(byte)];
    return text;
}

qsizetype TAnsiEncoding::Utf8Length(QByteArrayView bytes) const
{
    qsizetype length = 0;
    for (const char byte : bytes)
        length += FToUtf8[static_cast<unsigned char>(byte)][0];
    return length;
}

QByteArray TAnsiEncoding::DecodeToUtf8(QByteArrayView bytes) const
{
    // The exact size is taken up front from the per-byte lengths, so the loop writes without
    // bounds checks or growth.
    QByteArray utf8(Utf8Length(bytes), Qt::Uninitialized);
    char* out = utf8.data();
    for (const char byte : bytes) {
        const auto& sequence = FToUtf8[static_cast<unsigned char>(byte)];
        const int size = sequence[0];
        out[0] = sequence[1];
        if (size > 1) {
            out[1] = sequence[2];
            if (size > 2)
                out[2] = sequence[3];
        }
        out += size;
    }
    return utf8;
}

QByteArray TAnsiEncoding::EncodeUtf8(QByteArrayView utf8) const
{
    // Every character, ASCII or not, becomes one byte, so the UTF-8 length bounds the output; the
    // unused tail is trimmed after the loop.
    QByteArray bytes(utf8.size(), Qt::Uninitialized);
    char* out = bytes.data();
    const auto* in = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* const end = in + utf8.size();
    while (in < end) {
        if (*in < 0x80) {
            *out++ = char(*in++);
            continue;
        }
        const char32_t character = NextCharacter(in, end);
        // What the code page lacks is written as "?", as the converter does.
        *out++ = FFromUnicode.value(character, '?');
    }
    bytes.truncate(out - bytes.data());
    return bytes;
}

bool TAnsiEncoding::CanHold(QByteArrayView utf8) const
{
    const auto* in = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* const end = in + utf8.size();
    while (in < end) {
        if (*in < 0x80) {
            ++in;
            continue;
        }
        const char32_t character = NextCharacter(in, end);
        // Malformed is never a key, so any stray or cut-off byte makes this false.
        if (!FFromUnicode.contains(character))
            return false;
    }
    return true;
}
