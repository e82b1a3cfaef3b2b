/*
 * Turns raw byte file names into QString paths, or into NUL-led markers when the system's file
 * name codec cannot carry the bytes back unchanged. ToPath and UnrepresentableFiles build markers
 * through Escape, and Describe strips everything up to the NUL.
 */
#include "app/RawFileNames.h"

#include "base/Utf8Cursor.h"

#include <QDir>
#include <QFile>

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

namespace {
constexpr QChar MarkerStart(u'\0');

bool Representable(const QByteArray& bytes)
{
    // A name counts only if decoding and then re-encoding gives back exactly the same bytes.
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}
} // namespace

QStringList TRawFileNames::FromArguments(int argc, char* argv[])
{
    QStringList paths;
    for (int i = 0; i < argc; ++i)
        paths.append(ToPath(QByteArray(argv[i])));
    return paths;
}

QString TRawFileNames::ToPath(const QByteArray& bytes)
{
    if (Representable(bytes))
        return QFile::decodeName(bytes);
    QByteArray absolute = bytes;
    // Relative names get the current directory in front, so the marker shows a full path. For
    // example, bytes "a" 0xFF in /tmp become NUL + "/tmp/a\xFF".
    if (!absolute.startsWith('/'))
        absolute = QFile::encodeName(QDir::currentPath()) + '/' + absolute;
    return MarkerStart + Escape(absolute);
}

QString TRawFileNames::Describe(const QString& marker)
{
    // With no NUL, indexOf gives -1, so mid(0) returns the whole string.
    return marker.mid(marker.indexOf(MarkerStart) + 1);
}

QStringList TRawFileNames::UnrepresentableFiles(const QString& directory)
{
    QStringList markers;
    const QByteArray folder = QFile::encodeName(directory);
    // The unique_ptr calls closedir on every return path.
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.constData()), closedir);
    if (!listing)
        return markers;
    while (const dirent* entry = readdir(listing.get())) {
        const QByteArray name(entry->d_name);
        if (Representable(name))
            continue;
        const QByteArray path = folder + '/' + name;
        struct stat info {};
        // Only regular files are marked. Directories and entries that stat fails on are skipped,
        // and stat follows links.
        if (stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode))
            markers.append(MarkerStart + Escape(path));
    }
    // Sorting makes the result independent of the order readdir returns.
    markers.sort();
    return markers;
}

QString TRawFileNames::Escape(const QByteArray& bytes)
{
    QString escaped;
    for (qsizetype i = 0; i < bytes.size();) {
        qsizetype next = 0;
        // A valid sequence is copied as text; otherwise only the byte at i becomes \xNN, for
        // example 0xE9 becomes \xE9. The loop then resumes where Decode set next.
        if (TUtf8Cursor::Decode(bytes, i, next) >= 0)
            escaped += QString::fromUtf8(QByteArrayView(bytes).sliced(i, next - i));
        else
            escaped += QStringLiteral("\\x") + QString::number(static_cast<unsigned char>(bytes[i]), 16).toUpper().rightJustified(2, u'0');
        i = next;
    }
    return escaped;
}
