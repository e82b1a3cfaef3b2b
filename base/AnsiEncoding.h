#pragma once

#include <QHash>

#include "base/TextEncoding.h"

#include <array>

// The ANSI code page, windows-1252, as ICU maps it. ICU maps every byte,
// including 81, 8D, 8F, 90 and 9D that the code page leaves undefined (to the
// C1 controls U+0081...), and maps each back to itself: decoding is lossless.
class TAnsiEncoding : public TTextEncoding
{
public:
    TAnsiEncoding();

    QByteArrayView Preamble() const override;
    // Characters the code page lacks are written as "?".
    QByteArray Encode(QStringView text) const override;
    QString Decode(QByteArrayView bytes) const override;
    // The same text as UTF-8, without the detour through UTF-16 that would
    // hold three copies of a big file at once.
    QByteArray DecodeToUtf8(QByteArrayView bytes) const;
    qsizetype Utf8Length(QByteArrayView bytes) const;
    // Encode for UTF-8 text, as the editor control holds it: no UTF-16 detour.
    QByteArray EncodeUtf8(QByteArrayView utf8) const;
    // False when EncodeUtf8 would write a "?" for something in `utf8`.
    bool CanHold(QByteArrayView utf8) const override;

private:
    // ICU's mapping of each byte, taken once: decoding big files through a
    // table is several times faster than through the converter.
    std::array<char16_t, 256> FToUnicode{};
    // Each byte's UTF-8 form: its length, then up to three bytes.
    std::array<std::array<char, 4>, 256> FToUtf8{};
    // The bytes from 80 up by the character they stand for.
    QHash<char32_t, char> FFromUnicode;
};
