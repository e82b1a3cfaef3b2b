/*
 * Scans the bytes once, skipping ASCII eight bytes at a time, and checks each multi-byte sequence
 * by its lead byte and the allowed range of its second byte. IsUTF8 needs at least one such
 * sequence, while IsAscii only tests the high bit of each byte.
 */
#include "base/UTF8Validator.h"

#include <bit>
#include <cstdint>
#include <cstring>

bool TUTF8Validator::IsUTF8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    bool seenHighByte = false;
    while (p < end) {
        // Most text is ASCII: skip it eight bytes at a time, up to the
        // first high byte.
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            // The first high byte in memory order gives the lowest set bit on little-endian
            // machines; its bit index divided by 8 is its offset, e.g. a high byte at offset 3
            // sets bit 31, and 31 / 8 = 3.
            if (const std::uint64_t high = word & 0x8080808080808080u) {
                p += (std::endian::native == std::endian::little ? std::countr_zero(high)
                                                                  : std::countl_zero(high)) / 8;
                break;
            }
            p += 8;
        }
        if (p == end)
            break;
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        seenHighByte = true;
        int length;
        // The second byte's range excludes overlong forms after E0 and F0 and codes above 10FFFF
        // after F4; after ED it stays 80 to BF, so surrogates pass.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (end - p < length || p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i < length; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        p += length;
    }
    return seenHighByte;
}

bool TUTF8Validator::IsAscii(QByteArrayView bytes)
{
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        if (word & 0x8080808080808080u)
            return false;
    }
    for (; p < end; ++p)
        if (static_cast<unsigned char>(*p) >= 0x80)
            return false;
    return true;
}
