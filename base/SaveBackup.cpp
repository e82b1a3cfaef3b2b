#include "base/SaveBackup.h"

#include "base/SafeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <sys/file.h>

namespace {
constexpr qint64 ChunkSize = 8 * 1024 * 1024;
constexpr int NameAttempts = 10;
constexpr qint64 OrphanAge = 60; // seconds
// Beside a copy: the record of a save that runs or never ended, and the
// record of one the user was told about.
const QString OriginSuffix = QStringLiteral(".origin");
const QString ReportedSuffix = QStringLiteral(".reported");

// Copies all of `from` into `to` at its position; the reason when that failed.
QString CopyContent(QFile& from, QFile& to)
{
    if (!from.seek(0))
        return from.errorString();
    QByteArray chunk(qBound(qint64(1), from.size(), ChunkSize), Qt::Uninitialized);
    qint64 read = 0;
    while ((read = from.read(chunk.data(), chunk.size())) > 0) {
        const QString error = TSafeFile::WriteParts(to, {QByteArrayView(chunk.constData(), read)});
        if (!error.isEmpty())
            return error;
    }
    return read < 0 ? from.errorString() : QString();
}

// False while another process holds the lock.
bool Lock(QFile& copy)
{
    return flock(copy.handle(), LOCK_EX | LOCK_NB) == 0;
}
} // namespace

std::unique_ptr<TSaveBackup> TSaveBackup::Make(QFile& file, QString* error)
{
    std::unique_ptr<TSaveBackup> backup(new TSaveBackup);
    QFile& copy = backup->FCopy;
    const QString folder = Folder();
    if (!QDir().mkpath(folder)) {
        *error = tr("cannot create the folder %1").arg(folder);
        return nullptr;
    }
    // Dated and, unless too long, named after the original, so the user can
    // tell the copies apart.
    const QString original = QFileInfo(file.fileName()).absoluteFilePath();
    const QString name = QFileInfo(original).fileName();
    const QString stem = folder + u'/' + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    for (int attempt = 0; attempt < NameAttempts && !copy.isOpen(); ++attempt) {
        copy.setFileName(stem + (attempt > 0 ? u'-' + QString::number(attempt) : QString())
                         + (name.size() <= 100 ? u'-' + name : QString()));
        copy.open(QIODevice::ReadWrite | QIODevice::NewOnly | QIODevice::Unbuffered,
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QString failure = !copy.isOpen() ? copy.errorString() : Lock(copy) ? QString() : qt_error_string(errno);
    if (failure.isEmpty())
        failure = CopyContent(file, copy);
    if (failure.isEmpty())
        failure = TSafeFile::SyncToDisk(copy);
    // The record is written only once the copy is complete, and the file
    // only touched once the record is there.
    if (failure.isEmpty()) {
        QSaveFile record(copy.fileName() + OriginSuffix);
        if (!record.open(QIODevice::WriteOnly) || record.write(original.toUtf8()) < 0 || !record.commit())
            failure = record.errorString();
    }
    if (!failure.isEmpty()) {
        *error = failure;
        if (copy.isOpen())
            copy.remove();
        return nullptr;
    }
    return backup;
}

TSaveBackup::~TSaveBackup() = default;

bool TSaveBackup::RestoreInto(QFile& file, QString* error)
{
    QString failure = file.resize(0) && file.seek(0) ? QString() : file.errorString();
    if (failure.isEmpty())
        failure = CopyContent(FCopy, file);
    if (failure.isEmpty())
        failure = TSafeFile::SyncToDisk(file);
    *error = failure;
    return failure.isEmpty();
}

void TSaveBackup::Discard()
{
    // The record goes first: a copy without one is not needed by anyone.
    QFile::remove(FCopy.fileName() + OriginSuffix);
    FCopy.remove();
}

QString TSaveBackup::Folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/save-backups");
}

QList<TSaveBackup::TLeftover> TSaveBackup::TakeLeftovers()
{
    QList<TLeftover> leftovers;
    const QFileInfoList entries = QDir(Folder()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        if (path.endsWith(OriginSuffix) || path.endsWith(ReportedSuffix)) {
            // A record whose copy the user removed.
            const qsizetype suffix = path.endsWith(OriginSuffix) ? OriginSuffix.size() : ReportedSuffix.size();
            if (!QFileInfo::exists(path.chopped(suffix)))
                QFile::remove(path);
            continue;
        }
        QFile copy(path);
        if (!copy.open(QIODevice::ReadOnly) || !Lock(copy) || QFileInfo::exists(path + ReportedSuffix))
            continue;
        QFile record(path + OriginSuffix);
        if (!record.exists()) {
            // Its save ended, or died before it touched the file. A copy
            // that was just made may not be locked yet by its save.
            if (entry.lastModified().secsTo(QDateTime::currentDateTime()) > OrphanAge)
                copy.remove();
            continue;
        }
        if (!record.open(QIODevice::ReadOnly))
            continue;
        leftovers.append({QString::fromUtf8(record.readAll()), path});
        record.close();
        QFile::rename(record.fileName(), path + ReportedSuffix);
    }
    return leftovers;
}
