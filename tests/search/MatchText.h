#pragma once

#include "search/Searcher.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// "start+length" for each match, space separated: one readable value to compare.
inline QString Describe(const QList<TSearchMatch>& matches)
{
    QStringList parts;
    for (const TSearchMatch& match : matches)
        parts << QString("%1+%2").arg(match.Start).arg(match.Length);
    return parts.join(' ');
}

inline QString Describe(const std::optional<TSearchMatch>& match)
{
    return match ? Describe(QList<TSearchMatch>{*match}) : QString("none");
}
