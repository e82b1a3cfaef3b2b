/*
 * Decodes UTF-8 one character at a time in either direction and moves positions to character
 * starts. Decode checks a sequence and builds its code, while DecodeBefore, Align and AlignBack
 * step back over continuation bytes and let Decode confirm the sequence they land on.
 */
#include "base/Utf8Cursor.h"

namespace TUtf8Cursor {

namespace {
bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}
} // namespace

// Needs a position inside `text`. On a bad lead byte, a cut-off tail or a wrong continuation byte,
// `next` stays one past `position`, so the bad byte is passed over alone.
int Decode(QByteArrayView text, qsizetype position, qsizetype& next)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const qsizetype size = text.size();
    const unsigned char lead = bytes[position];
    next = position + 1;
    if (lead < 0x80)
        return lead;
    int length = 0;
    int code = 0;
    // The second byte's range rules out overlong forms, surrogates and codes above 10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return -1;
    }
    if (position + length > size)
        return -1;
    for (int i = 1; i < length; ++i) {
        const unsigned char byte = bytes[position + i];
        if (i == 1 ? (byte < low || byte > high) : !IsContinuation(byte))
            return -1;
        code = (code << 6) | (byte & 0x3F);
    }
    next = position + length;
    return code;
}

int DecodeBefore(QByteArrayView text, qsizetype position, qsizetype& previous)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    qsizetype start = position - 1;
    // Steps back at most to four bytes before `position`, the longest character; if the sequence
    // found there does not end exactly at `position`, the last byte is taken as a character of its
    // own.
    while (start > 0 && position - start < 4 && IsContinuation(bytes[start]))
        --start;
    qsizetype next = 0;
    const int code = Decode(text, start, next);
    if (next == position) {
        previous = start;
        return code;
    }
    previous = position - 1;
    return -1;
}

qsizetype Align(QByteArrayView text, qsizetype position)
{
    if (position <= 0)
        return 0;
    if (position >= text.size())
        return text.size();
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    qsizetype start = position;
    while (start > 0 && position - start < 3 && IsContinuation(bytes[start]))
        --start;
    if (start == position)
        return position;
    qsizetype next = 0;
    // Example: bytes E6 97 A5 at 0 and position 2: start steps back to 0, Decode sets next to 3,
    // and 3 is returned. An ill-formed start leaves next at or before position, so position is
    // kept.
    Decode(text, start, next);
    // Inside a character: past its end.
    return next > position ? next : position;
}

qsizetype AlignBack(QByteArrayView text, qsizetype position)
{
    const qsizetype aligned = Align(text, position);
    if (aligned != position)
        DecodeBefore(text, aligned, position);
    return position;
}

} // namespace TUtf8Cursor
