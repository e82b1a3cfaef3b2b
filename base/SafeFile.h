#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

class QFileDevice;

// How a save ended.
struct TSaveResult
{
    enum TKind {
        Saved,
        CannotCreate, // the file could not be created or opened for writing
        Failed,       // anything else: a write or the final rename failed
    };
    TKind Kind = Saved;
    QString ErrorText;

    explicit operator bool() const { return Kind == Saved; }
};

// Writing files so that a failure never leaves the only copy cut short.
class TSafeFile
{
public:
    TSafeFile() = delete;

    // Writes `bytes` to `path` without ever truncating the only copy: a
    // temporary file in the same folder replaces the target (keeping its
    // permissions). A file with other hard links, or in a folder that takes no
    // new file, is written in place instead, guarded by TInPlaceWriter.
    // The file's content may come in parts, written one after the other.
    static TSaveResult Write(const QString& path, const QList<QByteArrayView>& parts);
    // Writes the parts at the file's position; the reason when not all of
    // them were written, else empty.
    static QString WriteParts(QFileDevice& file, const QList<QByteArrayView>& parts);
    // Flushes the file and waits until its content is on the disk; the
    // reason when that failed, else empty.
    static QString SyncToDisk(QFileDevice& file);
};
