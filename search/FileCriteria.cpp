/*
 * Checks a file against the criteria. SplitList turns a ";" list into items, AcceptsSize tests a
 * size against its bounds, and AcceptsDates tests a file's creation, modification and access times
 * against theirs.
 */
#include "search/FileCriteria.h"

#include <QFileInfo>

QStringList TFileCriteria::SplitList(const QString& text)
{
    QStringList items;
    for (const QString& part : text.split(QLatin1Char(';'))) {
        const QString item = part.trimmed();
        // The check is case-sensitive, and the first copy of an item keeps its place: "b;a;b"
        // gives "b", "a".
        if (!item.isEmpty() && !items.contains(item))
            items.append(item);
    }
    return items;
}

bool TFileCriteria::HasDateBounds() const
{
    return CreatedBefore.isValid() || CreatedAfter.isValid() || ModifiedBefore.isValid() || ModifiedAfter.isValid()
        || AccessedBefore.isValid() || AccessedAfter.isValid();
}

bool TFileCriteria::AcceptsSize(qint64 size) const
{
    // A bound of 0 or less is no bound: with MinSize 0 and MaxSize 100, sizes 0 through 100 pass,
    // 100 included.
    return (MinSize <= 0 || size >= MinSize) && (MaxSize <= 0 || size <= MaxSize);
}

bool TFileCriteria::AcceptsDates(const QFileInfo& info) const
{
    // With neither bound set, even a time the file system does not keep passes.
    const auto within = [](const QDateTime& time, const QDateTime& before, const QDateTime& after) {
        if (!before.isValid() && !after.isValid())
            return true;
        // A file system that keeps no such time cannot meet a bound on it.
        if (!time.isValid())
            return false;
        return (!before.isValid() || time <= before) && (!after.isValid() || time >= after);
    };
    return within(info.birthTime(), CreatedBefore, CreatedAfter)
        && within(info.lastModified(), ModifiedBefore, ModifiedAfter)
        && within(info.lastRead(), AccessedBefore, AccessedAfter);
}
