#include "app/RawFileNames.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

namespace {
constexpr QChar MarkerStart(u'\0');

// The length of the well-formed UTF-8 sequence at the start of `bytes`, or 0.
qsizetype Utf8SequenceLength(QByteArrayView bytes)
{
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const qsizetype length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length <= 1 || length > bytes.size())
        return length > bytes.size() ? 0 : length;
    // Overlong forms and surrogates decode to the replacement character.
    const QString decoded = QString::fromUtf8(bytes.first(length));
    return decoded.contains(QChar::ReplacementCharacter) ? 0 : length;
}

bool Representable(const QByteArray& bytes)
{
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
    if (!absolute.startsWith('/'))
        absolute = QFile::encodeName(QDir::currentPath()) + '/' + absolute;
    return MarkerStart + Escape(absolute);
}

QString TRawFileNames::Describe(const QString& marker)
{
    return marker.mid(marker.indexOf(MarkerStart) + 1);
}

QStringList TRawFileNames::UnrepresentableFiles(const QString& directory)
{
    QStringList markers;
    const QByteArray folder = QFile::encodeName(directory);
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.constData()), closedir);
    if (!listing)
        return markers;
    while (const dirent* entry = readdir(listing.get())) {
        const QByteArray name(entry->d_name);
        if (Representable(name))
            continue;
        const QByteArray path = folder + '/' + name;
        struct stat info {};
        if (stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode))
            markers.append(MarkerStart + Escape(path));
    }
    markers.sort();
    return markers;
}

QString TRawFileNames::Escape(const QByteArray& bytes)
{
    QString escaped;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype length = Utf8SequenceLength(QByteArrayView(bytes).sliced(i));
        if (length > 0) {
            escaped += utf8(QByteArrayView(bytes).sliced(i, length));
            i += length;
        } else {
            const auto byte = static_cast<unsigned char>(bytes[i++]);
            escaped += QStringLiteral("\\x") + QString::number(byte, 16).toUpper().rightJustified(2, u'0');
        }
    }
    return escaped;
}
