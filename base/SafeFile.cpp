#include "base/SafeFile.h"

#include "base/InPlaceWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {
nlink_t LinkCount(const QString& path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_nlink : 0;
}
} // namespace

TSaveResult TSafeFile::Write(const QString& path, const QList<QByteArrayView>& parts)
{
    const QFileInfo target(path);
    // A new file under this name would leave the other names with the old text.
    if (target.isFile() && target.isWritable() && LinkCount(path) > 1)
        return TInPlaceWriter::WriteStaged(path, parts);
    QSaveFile file(path);
    // Unbuffered, so a short write (a full disk, a size limit) shows here
    // instead of vanishing in the final flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // The folder takes no temporary file, but the file may be writable.
        if (target.isFile())
            return TInPlaceWriter::Write(path, parts);
        return {TSaveResult::CannotCreate, file.errorString()};
    }
    const QString error = WriteParts(file, parts);
    if (!error.isEmpty()) {
        file.cancelWriting();
        return {TSaveResult::Failed, error};
    }
    if (!file.commit())
        return {TSaveResult::Failed, file.errorString()};
    return {};
}

QString TSafeFile::WriteParts(QFileDevice& file, const QList<QByteArrayView>& parts)
{
    for (const QByteArrayView bytes : parts) {
        const qint64 written = bytes.isEmpty() ? 0 : file.write(bytes.data(), bytes.size());
        if (written == bytes.size())
            continue;
        return written < 0 ? file.errorString()
                           : QCoreApplication::translate("TSafeFile",
                                 "only %1 of %2 bytes could be written; the disk may be full")
                                 .arg(written)
                                 .arg(bytes.size());
    }
    return file.flush() ? QString() : file.errorString();
}

QString TSafeFile::SyncToDisk(QFileDevice& file)
{
    if (!file.flush())
        return file.errorString();
    return ::fsync(file.handle()) == 0 ? QString() : qt_error_string(errno);
}
