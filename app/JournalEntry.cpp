/*
 * Writes and reads recovery records. Header builds the magic line and one compact JSON line,
 * Serialize appends the text, and Parse checks the magic, the JSON and the declared length before
 * it fills an entry. Read passes a whole file to Parse, while Write goes through a synced ".part"
 * file that is then renamed over the record.
 */
#include "app/JournalEntry.h"

#include "base/SafeFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstdio>

namespace {
const QByteArray Magic = QByteArrayLiteral("TovelEditor journal 1\n");
} // namespace

QByteArray TJournalEntry::Header() const
{
    const QJsonObject header{
        {QStringLiteral("caption"), Caption},
        {QStringLiteral("path"), FilePath},
        {QStringLiteral("diskSize"), DiskStamp.Size},
        {QStringLiteral("diskModified"), DiskStamp.ModifiedMs},
        {QStringLiteral("encoding"), EncodingName},
        {QStringLiteral("lineBreak"), LineBreak},
        {QStringLiteral("remoteHost"), RemoteHostId},
        {QStringLiteral("remote"), IsRemoteFile},
        {QStringLiteral("written"), Written.toString(Qt::ISODateWithMs)},
        {QStringLiteral("length"), qint64(Text.size())},
    };
    // Compact JSON escapes newlines inside strings, so the first newline after the magic ends the
    // header.
    return Magic + QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray TJournalEntry::Serialize() const
{
    return Header() + Text;
}

std::optional<TJournalEntry> TJournalEntry::Parse(const QByteArray& bytes, QString* error)
{
    // The search starts after the magic so that the magic's own newline is not taken as the
    // header's end.
    const qsizetype headerEnd = bytes.startsWith(Magic) ? bytes.indexOf('\n', Magic.size()) : -1;
    if (headerEnd < 0) {
        *error = tr("it is not a recovery file of this program");
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document =
        QJsonDocument::fromJson(bytes.mid(Magic.size(), headerEnd - Magic.size()), &parseError);
    const QJsonObject header = document.object();
    // A missing or non-integer length gives -1, which counts as damage.
    const qint64 length = header.value(QStringLiteral("length")).toInteger(-1);
    if (parseError.error != QJsonParseError::NoError || !document.isObject() || length < 0) {
        *error = tr("its description is damaged");
        return std::nullopt;
    }
    // The text must be exactly as long as declared: length 100 with 60 bytes after the header
    // reports "60 of the 100", and extra bytes are rejected too.
    if (bytes.size() - headerEnd - 1 != length) {
        *error = tr("it holds %1 of the %2 bytes of its text").arg(bytes.size() - headerEnd - 1).arg(length);
        return std::nullopt;
    }
    TJournalEntry entry;
    entry.Caption = header.value(QStringLiteral("caption")).toString();
    entry.FilePath = header.value(QStringLiteral("path")).toString();
    // Missing stamp fields give -1, so the stamp reads as empty.
    entry.DiskStamp = {header.value(QStringLiteral("diskSize")).toInteger(-1),
                       header.value(QStringLiteral("diskModified")).toInteger(-1)};
    entry.EncodingName = header.value(QStringLiteral("encoding")).toString();
    entry.LineBreak = header.value(QStringLiteral("lineBreak")).toInt();
    entry.RemoteHostId = header.value(QStringLiteral("remoteHost")).toString();
    entry.IsRemoteFile = header.value(QStringLiteral("remote")).toBool();
    entry.Written = QDateTime::fromString(header.value(QStringLiteral("written")).toString(), Qt::ISODateWithMs);
    entry.Text = bytes.mid(headerEnd + 1);
    return entry;
}

std::optional<TJournalEntry> TJournalEntry::Read(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    return Parse(file.readAll(), error);
}

bool TJournalEntry::Write(const QString& path, QString* error) const
{
    const QString partial = path + QStringLiteral(".part");
    QFile file(partial);
    QString failure;
    // A new file is readable and writable by its owner only.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        failure = file.errorString();
    // Each step runs only while nothing has failed, so the first error is the one reported.
    if (failure.isEmpty())
        failure = TSafeFile::WriteParts(file, {Header(), Text});
    if (failure.isEmpty())
        failure = TSafeFile::SyncToDisk(file);
    file.close();
    if (failure.isEmpty()) {
        // rename() replaces the previous record in one step; QFile::rename would not.
        if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path).constData()) != 0)
            failure = qt_error_string(errno);
    }
    if (!failure.isEmpty()) {
        // On any failure the part file is deleted and the record already at `path` stays as it
        // was.
        QFile::remove(partial);
        *error = failure;
        return false;
    }
    return true;
}
