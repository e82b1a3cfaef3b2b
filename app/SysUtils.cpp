/*
 * Small file-system and desktop helpers. The largest is a parser for Windows shell-link files:
 * TByteReader does every read and bounds-checks it, and GetLnkFilePath walks from the header
 * through the optional ID list to the LinkInfo block and its path strings. The other helpers wrap
 * QFileInfo, QDir, QStandardPaths, QProcess and a D-Bus call to the desktop file manager, which
 * falls back to QDesktopServices.
 */
#include "app/SysUtils.h"

#include "base/Encodings.h"
#include "base/InPlaceWriter.h"
#include "base/TextEncoding.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QUrl>
#include <QSaveFile>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// The cap on the length of the path GetLnkFilePath returns.
constexpr int MaxPath = 260;

// Bounds-checked little-endian reads over untrusted bytes.
class TByteReader
{
public:
    explicit TByteReader(QByteArrayView bytes)
        : FBytes(bytes)
    {
    }

    // Bytes are taken from the highest offset down, so the byte at `offset` ends up least
    // significant. For example, bytes 4C 00 00 00 read at width 4 give 0x4C. The result is nullopt
    // when any of the bytes would lie outside the buffer.
    std::optional<quint32> UInt(qsizetype offset, int width) const
    {
        if (offset < 0 || offset + width > FBytes.size())
            return std::nullopt;
        quint32 value = 0;
        for (int i = width - 1; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(FBytes[offset + i]);
        return value;
    }

    // A zero-terminated string of 8-bit (windows-1252) or 16-bit characters.
    QString String(qsizetype offset, bool wide) const
    {
        if (offset < 0 || offset >= FBytes.size())
            return QString();
        const int unit = wide ? 2 : 1;
        qsizetype end = offset;
        // Scans one unit at a time until a zero unit or the end of the buffer, so a missing
        // terminator reads to the end. In wide mode a last odd byte is left out.
        while (end + unit <= FBytes.size() && UInt(end, unit).value_or(0) != 0)
            end += unit;
        const QByteArrayView text = FBytes.sliced(offset, end - offset);
        if (!wide)
            return TEncodings::ANSI()->Decode(text);
        QStringDecoder decoder(QStringConverter::Utf16LE);
        return decoder(text);
    }

private:
    QByteArrayView FBytes;
};

constexpr quint32 HasLinkTargetIdList = 0x1;
constexpr quint32 HasLinkInfo = 0x2;
constexpr quint32 VolumeIdAndLocalBasePath = 0x1;
constexpr int HeaderSize = 0x4C;
constexpr char LinkClsid[] = "\x01\x14\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46";

// How many names the file has; 0 when there is no such file.
} // namespace

qint64 TSysUtils::GetSizeOfFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() ? info.size() : -1;
}

QString TSysUtils::GetLnkFilePath(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // A shortcut is small; anything larger is not one.
    const QByteArray bytes = file.read(1 << 20);
    const TByteReader reader(bytes);
    // The first four bytes must hold the header size, and the 16 bytes after them must match
    // LinkClsid. Because of the order of the tests, memcmp runs only once at least HeaderSize
    // bytes are present.
    if (reader.UInt(0, 4) != quint32(HeaderSize) || bytes.size() < HeaderSize
        || std::memcmp(bytes.constData() + 4, LinkClsid, 16) != 0)
        return QString();

    const quint32 flags = reader.UInt(20, 4).value_or(0);
    qsizetype offset = HeaderSize;
    // The ID list begins with a 2-byte size that does not count itself, hence the extra 2.
    if (flags & HasLinkTargetIdList) {
        const auto idListSize = reader.UInt(offset, 2);
        if (!idListSize)
            return QString();
        offset += 2 + *idListSize;
    }
    if (!(flags & HasLinkInfo))
        return QString();

    // The LinkInfo block starts at `offset`. Its header size is at +4 and its flags at +8, and
    // every string offset below is counted from its start.
    const auto infoHeaderSize = reader.UInt(offset + 4, 4);
    const auto infoFlags = reader.UInt(offset + 8, 4);
    if (!infoHeaderSize || !infoFlags || !(*infoFlags & VolumeIdAndLocalBasePath))
        return QString();

    QString target;
    // A LinkInfo header of at least 0x24 bytes carries the Unicode offsets at +28 and +32. A zero
    // Unicode base, or one that yields an empty string, falls back to the 8-bit strings.
    const bool hasUnicodeOffsets = *infoHeaderSize >= 0x24;
    if (hasUnicodeOffsets) {
        const auto base = reader.UInt(offset + 28, 4);
        const auto suffix = reader.UInt(offset + 32, 4);
        if (base && *base)
            target = reader.String(offset + *base, true) + (suffix && *suffix ? reader.String(offset + *suffix, true) : QString());
    }
    if (target.isEmpty()) {
        const auto base = reader.UInt(offset + 16, 4);
        const auto suffix = reader.UInt(offset + 24, 4);
        if (!base)
            return QString();
        // The 8-bit path joins the local base path at +16 and the suffix at +24.
        target = reader.String(offset + *base, false) + (suffix ? reader.String(offset + *suffix, false) : QString());
    }
    // Longer targets are cut to MaxPath characters.
    return target.left(MaxPath);
}

QStringList TSysUtils::GetDirectoryFiles(const QString& root, bool includeDirectories)
{
    QStringList paths;
    const QDir dir(root);
    // Empty when `root` is missing or is a file.
    if (!QFileInfo(root).isDir())
        return paths;
    const auto list = [&](QDir::Filters kind) {
        // Hidden and system entries are listed and "." and ".." are not. Names sort
        // case-insensitively.
        for (const QFileInfo& entry : dir.entryInfoList(kind | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                        QDir::Name | QDir::IgnoreCase))
            paths.append(entry.absoluteFilePath());
    };
    // Directories come in a separate pass before files, so they are never mixed.
    if (includeDirectories)
        list(QDir::Dirs);
    list(QDir::Files);
    return paths;
}

QString TSysUtils::GetUserDesktopDirPath()
{
    QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The trailing '/' lets callers append a file name directly.
    if (!desktop.endsWith(u'/'))
        desktop += u'/';
    return desktop;
}

bool TSysUtils::ExploreFile(const QString& path)
{
    // The freedesktop FileManager1 service on the session bus. Its ShowItems call takes a list of
    // file URIs and a startup id, which is passed empty.
    QDBusInterface fileManager(QStringLiteral("org.freedesktop.FileManager1"),
                               QStringLiteral("/org/freedesktop/FileManager1"),
                               QStringLiteral("org.freedesktop.FileManager1"), QDBusConnection::sessionBus());
    if (fileManager.isValid()) {
        const QDBusMessage reply = fileManager.call(QStringLiteral("ShowItems"),
                                                    QStringList{QUrl::fromLocalFile(path).toString()}, QString());
        // Any reply other than an error counts as success.
        if (reply.type() != QDBusMessage::ErrorMessage)
            return true;
    }
    // Without the service, or after an error reply, the containing folder opens instead, with
    // nothing selected.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

bool TSysUtils::StartProgramCopy()
{
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
}
