#pragma once

#include <QByteArray>

#include <cstring>

// A Windows shell shortcut whose link information names `target` as its
// local base path.
inline QByteArray WindowsShortcutTo(const QByteArray& target)
{
    QByteArray link(0x4C, '\0');
    link[0] = 0x4C;
    const char clsid[] = "\x01\x14\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46";
    std::memcpy(link.data() + 4, clsid, 16);
    link[20] = 0x02; // has link info
    const int headerSize = 0x1C;
    const QByteArray base = target + '\0';
    const QByteArray suffix("\0", 1);
    QByteArray info(headerSize, '\0');
    const auto put = [&info](int offset, quint32 value) {
        for (int i = 0; i < 4; ++i)
            info[offset + i] = char((value >> (8 * i)) & 0xFF);
    };
    put(0, quint32(headerSize + base.size() + suffix.size()));
    put(4, headerSize);
    put(8, 1); // volume id and local base path
    put(16, headerSize);
    put(24, quint32(headerSize + base.size()));
    return link + info + base + suffix;
}
