#pragma once

#include "base/SafeFile.h"

#include <QCoreApplication>

// Writes new content into a file itself, keeping its inode, its other hard
// links and its permissions. Until the new content is on the disk, a complete
// copy of the old one waits in the cache folder (TSaveBackup): a failed write
// puts it back, and one cut short by a killed program can be recovered.
class TInPlaceWriter
{
    Q_DECLARE_TR_FUNCTIONS(TInPlaceWriter)

public:
    TInPlaceWriter() = delete;

    static TSaveResult Write(const QString& path, const QList<QByteArrayView>& parts);
    // Writes the new content completely to a temporary file first, in the
    // file's folder where it takes one (else in the cache folder), so a full
    // disk shows before the file is touched.
    static TSaveResult WriteStaged(const QString& path, const QList<QByteArrayView>& parts);
};
