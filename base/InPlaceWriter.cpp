/*
 * Rewrites an existing file's bytes through its own handle. Write keeps a locked copy via
 * TSaveBackup, empties and rewrites the file, syncs it, then discards the copy. On failure it
 * restores from the copy, and keeps the copy if that fails too. WriteStaged first shows that the
 * content fits in a throwaway file, then calls Write.
 */
#include "base/InPlaceWriter.h"

#include "base/SaveBackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

TSaveResult TInPlaceWriter::Write(const QString& path, const QList<QByteArrayView>& parts)
{
    // Opened without truncating: nothing is lost until the copy is complete.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return {TSaveResult::CannotCreate, file.errorString()};
    QString error;
    const std::unique_ptr<TSaveBackup> backup = TSaveBackup::Make(file, &error);
    if (!backup)
        return {TSaveResult::Failed,
                tr("the file was left as it was, because no complete copy of it could be kept in %1 (%2)")
                    .arg(TSaveBackup::Folder(), error)};

    // Truncation happens only now, after the backup and its record are on the disk.
    error = file.resize(0) && file.seek(0) ? QString() : file.errorString();
    if (error.isEmpty())
        error = TSafeFile::WriteParts(file, parts);
    // On the disk before the copy goes, or a crash could lose both.
    if (error.isEmpty())
        error = TSafeFile::SyncToDisk(file);
    if (error.isEmpty()) {
        backup->Discard();
        return {};
    }
    QString restoreError;
    if (!backup->RestoreInto(file, &restoreError))
        return {TSaveResult::Failed, tr("%1; the previous content could not be put back (%2) and is kept in %3")
                                         .arg(error, restoreError, backup->Path())};
    backup->Discard();
    return {TSaveResult::Failed, error};
}

TSaveResult TInPlaceWriter::WriteStaged(const QString& path, const QList<QByteArrayView>& parts)
{
    {
        // On the file's own disk where possible: that is the disk that may be full.
        QTemporaryFile staged(QFileInfo(path).absolutePath() + QStringLiteral("/.XXXXXX"));
        if (!staged.open()) {
            QDir().mkpath(TSaveBackup::Folder());
            staged.setFileTemplate(TSaveBackup::Folder() + QStringLiteral("/staged-XXXXXX"));
            if (!staged.open())
                return {TSaveResult::CannotCreate, staged.errorString()};
        }
        const QString error = TSafeFile::WriteParts(staged, parts);
        if (!error.isEmpty())
            return {TSaveResult::Failed, error};
    }
    return Write(path, parts);
}
