/*
 * Captures a file's size and modification time in milliseconds as one comparable stamp.
 */
#include "app/FileStamp.h"

#include <QDateTime>
#include <QFileInfo>

TFileStamp TFileStamp::Of(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}
