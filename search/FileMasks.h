#pragma once

#include <QList>
#include <QRegularExpression>
#include <QStringList>

// Wildcard masks ("*.h", "data?.txt") compiled once for a walk. On Windows
// names match without regard to case, elsewhere with, as the system's own
// file names do. No masks, "*" or "*.*" take every name.
class TFileMasks
{
public:
    explicit TFileMasks(const QStringList& masks = {});

    bool Matches(const QString& fileName) const;

private:
    bool FAll = false;
    QList<QRegularExpression> FPatterns;
};
