#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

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

// File-system and shell helpers the document commands rely on.
class TSysUtils
{
public:
    TSysUtils() = delete;

    // The file's size in bytes, or -1 when there is no such file.
    static qint64 GetSizeOfFile(const QString& path);

    // The local target path stored in a Windows shell shortcut (.lnk) file,
    // at most 260 characters; empty when the file holds none.
    static QString GetLnkFilePath(const QString& path);

    // The entries directly inside `root` as full paths: its subdirectories
    // first when `includeDirectories`, then its files. Names sort as the
    // folder listing shows them (ignoring case), so the order is the same on
    // every file system. Empty when `root` is not a directory.
    static QStringList GetDirectoryFiles(const QString& root, bool includeDirectories);

    // Writes `bytes` to `path` without ever truncating the only copy: a
    // temporary file in the same folder replaces the target (keeping its
    // permissions). A file with other hard links, or in a folder that takes no
    // new file, is written in place instead, guarded by TInPlaceWriter.
    // The file's content may come in parts, written one after the other.
    static TSaveResult WriteFileSafely(const QString& path, const QList<QByteArrayView>& parts);
    // Writes the parts at the file's position; the reason when not all of
    // them were written, else empty.
    static QString WriteParts(QFileDevice& file, const QList<QByteArrayView>& parts);
    // Flushes the file and waits until its content is on the disk; the
    // reason when that failed, else empty.
    static QString SyncToDisk(QFileDevice& file);

    // Shows the file selected in the desktop's file manager, or opens its
    // folder where no file manager offers that.
    static bool ExploreFile(const QString& path);

    // The user's desktop folder, ending with a separator.
    static QString GetUserDesktopDirPath();
};
