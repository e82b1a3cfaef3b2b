#pragma once

#include <QString>

// What a file on disk looked like at one moment: enough to tell that another
// program wrote it since.
struct TFileStamp
{
    qint64 Size = -1;
    qint64 ModifiedMs = -1;

    // The stamp of `path` now; an empty stamp when it is not a file.
    static TFileStamp Of(const QString& path);

    bool IsEmpty() const { return Size < 0; }
    friend bool operator==(const TFileStamp&, const TFileStamp&) = default;
};
