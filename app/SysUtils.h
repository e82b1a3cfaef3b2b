#pragma once

#include <QList>
#include <QString>
#include <QStringList>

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

    // Shows the file selected in the desktop's file manager, or opens its
    // folder where no file manager offers that.
    static bool ExploreFile(const QString& path);

    // Starts another copy of the running program, without arguments.
    static bool StartProgramCopy();

    // The user's desktop folder, ending with a separator.
    static QString GetUserDesktopDirPath();
};
