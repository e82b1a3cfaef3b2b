#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class QFileInfo;

// Which files a search in files looks at: the folders it starts from, the
// name masks, whether it goes into subfolders, and bounds on size and dates.
// Bounds are inclusive; a size of 0 and an invalid date are no bound.
struct TFileCriteria
{
    // Each may carry a prefix (see TFolderItem).
    QStringList Folders;
    // Wildcard patterns ("*.h"); none, "*" or "*.*" take every file.
    QStringList Masks;
    bool Subfolders = false;
    // Symbolic links that lead out of the folders are followed too.
    bool FollowLinksOut = false;
    qint64 MinSize = 0;
    qint64 MaxSize = 0;
    QDateTime CreatedBefore;
    QDateTime CreatedAfter;
    QDateTime ModifiedBefore;
    QDateTime ModifiedAfter;
    QDateTime AccessedBefore;
    QDateTime AccessedAfter;

    // "a; b;;a" gives "a", "b": items split at ";", trimmed, blanks and
    // repeats dropped.
    static QStringList SplitList(const QString& text);

    bool HasSizeBounds() const { return MinSize > 0 || MaxSize > 0; }
    bool HasDateBounds() const;
    bool AcceptsSize(qint64 size) const;
    bool AcceptsDates(const QFileInfo& info) const;
};
