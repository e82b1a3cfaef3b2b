/*
 * Works out what the recent-files menus show. Groups walks the history from its last entry to its
 * first and files each path under the part up to and including its last slash, so the directory
 * met most recently ends up on top. Each group can rebuild its full paths, or keep only those that
 * name existing files. The caption and question helpers give one text for a single file and a
 * counted plural for any other count.
 */
#include "app/RecentFilesMenu.h"

#include "config/HistoryConfig.h"

#include <QFileInfo>

#include <algorithm>

QStringList TRecentFilesMenu::TGroup::Paths() const
{
    QStringList paths;
    for (const QString& name : FileNames)
        paths.append(Directory + name);
    return paths;
}

QStringList TRecentFilesMenu::TGroup::ExistingPaths() const
{
    QStringList paths = Paths();
    // Paths failing THistoryConfig::FileExists are dropped; the rest keep menu order.
    paths.removeIf([](const QString& path) { return !THistoryConfig::FileExists(path); });
    return paths;
}

bool TRecentFilesMenu::Available()
{
    return THistoryConfig::Enabled(THistoryConfig::TList::RecentFiles) && !THistoryConfig::RecentFiles.isEmpty();
}

QList<TRecentFilesMenu::TGroup> TRecentFilesMenu::Groups(const QStringList& recentFiles)
{
    QList<TGroup> groups;
    // For ["/a/1", "/b/2", "/a/3"]: "/a/3" makes group "/a/", "/b/2" puts "/b/" above it, and
    // "/a/1" is appended to "/a/", giving "/b/" [2] then "/a/" [3, 1]. For "/a/x.txt", split is 3,
    // giving "/a/" and "x.txt"; a path with no slash gets split 0 and an empty directory.
    for (auto path = recentFiles.crbegin(); path != recentFiles.crend(); ++path) {
        const qsizetype split = path->lastIndexOf(u'/') + 1;
        const QString directory = path->left(split);
        const QString fileName = path->mid(split);
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const TGroup& candidate) { return candidate.Directory == directory; });
        if (group == groups.end()) {
            groups.prepend(TGroup{directory, {}, false});
            group = groups.begin();
        }
        group->FileNames.append(fileName);
    }
    for (TGroup& group : groups)
        group.DirectoryExists = !group.Directory.isEmpty() && QFileInfo(group.Directory).isDir();
    return groups;
}

// Each count has an English text for one and one for many; the many text also
// carries the plural forms of languages that have more than two.
QString TRecentFilesMenu::ClearAllCaption(int count)
{
    return count == 1 ? tr("Delete all recent files history (one file)")
                      : tr("Delete all recent files history (%n files)", nullptr, count);
}

QString TRecentFilesMenu::ClearAllQuestion(int count)
{
    return count == 1 ? tr("Confirm you want delete one file from the history?")
                      : tr("Confirm you want delete %n files from the history?", nullptr, count);
}

QString TRecentFilesMenu::DeleteDirectoryQuestion(int count)
{
    return count == 1 ? tr("Confirm you want delete one recent file from the history?")
                      : tr("Confirm you want delete %n recent files from the history?", nullptr, count);
}
