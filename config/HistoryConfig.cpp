/*
 * Keeps the six history lists in memory and moves them to and from History.ini, one section per
 * list with numbered keys. A table in enum order ties each list to its section, its key name, and
 * the Behaviour.ini switch and limit it reads through member pointers, so Enabled and Limit follow
 * the options at every call. Add applies the list's admission rule, a case-insensitive duplicate
 * check and the limit. Save and Reset reopen the file from disk and touch only their own section,
 * so the other sections on disk stay as they are.
 */
#include "config/HistoryConfig.h"

#include "config/BehaviourConfig.h"
#include "config/GeneralConfig.h"
#include "config/IniFile.h"

#include <QFileInfo>

#include <algorithm>

namespace {
// One row of the table: the section and key name as Latin-1 text, and pointers to members of
// TBehaviourConfig::TValues that are applied to TBehaviourConfig::Values when read.
struct TListInfo
{
    const char* Section;
    const char* KeyName;
    bool TBehaviourConfig::TValues::*Enable;
    int TBehaviourConfig::TValues::*Limit;
};

using TValues = TBehaviourConfig::TValues;

// In THistoryConfig::TList order, which is also the order of loading.
const TListInfo Lists[] = {
    {"Recents", "File", &TValues::RecentHistoryEnable, &TValues::RecentHistoryLimit},
    {"OpenUrl", "Url", &TValues::OpenUrlsHistoryEnable, &TValues::OpenUrlsHistoryLimit},
    {"TextSearch", "Query", &TValues::SearchHistoryEnable, &TValues::SearchHistoryLimit},
    {"TextReplace", "Query", &TValues::ReplaceHistoryEnable, &TValues::ReplaceHistoryLimit},
    {"FileMask", "File", &TValues::FileMasksHistoryEnable, &TValues::FileMasksHistoryLimit},
    {"InitDirs", "Dir", &TValues::InitDirsHistoryEnable, &TValues::InitDirsHistoryLimit},
};

const TListInfo& InfoOf(THistoryConfig::TList list)
{
    // Indexes the table by the enumerator's value, so a new TList enumerator needs its row at the
    // same position in Lists.
    return Lists[static_cast<int>(list)];
}

bool Contains(const QStringList& entries, const QString& entry)
{
    return std::any_of(entries.cbegin(), entries.cend(), [&](const QString& existing) {
        // Case is ignored, so "A.txt" counts as present while "a.txt" is listed.
        return existing.compare(entry, Qt::CaseInsensitive) == 0;
    });
}

// Whether the list's rule lets the entry in at all, duplicates aside.
bool Admissible(THistoryConfig::TList list, const QString& entry)
{
    // Recent files must name an existing file that is not a directory; URLs, queries and masks
    // must hold at least one character above U+0020.
    switch (list) {
    case THistoryConfig::TList::RecentFiles: return THistoryConfig::FileExists(entry);
    case THistoryConfig::TList::InitialDirs: return true; // even an empty text
    default: return !THistoryConfig::IsBlank(entry);
    }
}
} // namespace

QStringList& THistoryConfig::Entries(TList list)
{
    switch (list) {
    case TList::RecentFiles: return RecentFiles;
    case TList::OpenUrls: return OpenUrls;
    case TList::SearchQueries: return SearchQueries;
    case TList::ReplaceQueries: return ReplaceQueries;
    case TList::FileMasks: return FileMasks;
    case TList::InitialDirs: return InitialDirs;
    }
    Q_UNREACHABLE();
}

QString THistoryConfig::SectionName(TList list)
{
    return QString::fromLatin1(InfoOf(list).Section);
}

QString THistoryConfig::KeyName(TList list)
{
    return QString::fromLatin1(InfoOf(list).KeyName);
}

bool THistoryConfig::Enabled(TList list)
{
    return TBehaviourConfig::Values.*InfoOf(list).Enable;
}

int THistoryConfig::Limit(TList list)
{
    // A negative limit becomes 0, and then Add empties the list.
    return std::max(0, TBehaviourConfig::Values.*InfoOf(list).Limit);
}

QString THistoryConfig::GetConfigPath()
{
    return TGeneralConfig::GetUserConfigIniDir() + QStringLiteral("History.ini");
}

bool THistoryConfig::FileExists(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && !info.isDir();
}

bool THistoryConfig::IsBlank(const QString& text)
{
    // Any character at or below U+0020 counts as blank; an empty text is blank, since std::all_of
    // is true on an empty range.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= u' '; });
}

void THistoryConfig::Clear()
{
    for (TList list : AllLists)
        Entries(list).clear();
}

void THistoryConfig::LoadConfig()
{
    Clear();
    const TIniFile ini(GetConfigPath());
    for (TList list : AllLists) {
        const QString section = SectionName(list);
        QStringList& entries = Entries(list);
        // File order is the order of saving, whatever the keys are called.
        for (const QString& key : ini.ReadSection(section)) {
            const QString value = ini.ReadString(section, key, QString());
            // This rule differs from Add's: a blank initial folder read from the file is dropped.
            // ReadSection yields each key once, because the parser keeps only the first of
            // repeated keys.
            const bool keep = list == TList::RecentFiles ? FileExists(value) : !IsBlank(value);
            if (keep)
                entries.append(value);
        }
    }
}

bool THistoryConfig::Add(TList list, const QString& entry)
{
    QStringList& entries = Entries(list);
    // With a limit of 3 and [a, b, c], adding d gives [d, a, b, c] and then [d, a, b]; with a
    // limit of 0 the new entry is removed at once and the result is false.
    const bool added = Admissible(list, entry) && !Contains(entries, entry);
    if (added)
        entries.prepend(entry);
    // The limit is applied even when nothing was added, so a lowered limit shortens the list at
    // the next call.
    const int limit = Limit(list);
    while (entries.size() > limit)
        entries.removeLast();
    return added && limit > 0;
}

bool THistoryConfig::Save(TList list)
{
    TIniFile ini(GetConfigPath());
    const QString section = SectionName(list);
    const QString keyName = KeyName(list);
    // The first write creates the section anew, so it lands after the other sections in the file,
    // with keys renumbered from 0; an empty list leaves no section at all.
    ini.EraseSection(section);
    const QStringList& entries = Entries(list);
    for (qsizetype i = 0; i < entries.size(); ++i)
        ini.WriteString(section, keyName + QString::number(i), entries[i]);
    return TGeneralConfig::UpdateIniFile(ini);
}

bool THistoryConfig::Reset(TList list)
{
    Entries(list).clear();
    TIniFile ini(GetConfigPath());
    ini.EraseSection(SectionName(list));
    return TGeneralConfig::UpdateIniFile(ini);
}

bool THistoryConfig::ResetDisabled()
{
    bool recentReset = false;
    for (TList list : AllLists) {
        if (Enabled(list))
            continue;
        // Each Reset's result is ignored: a failed write goes through UpdateIniFile's reporting
        // and does not change what is returned here.
        Reset(list);
        recentReset = recentReset || list == TList::RecentFiles;
    }
    return recentReset;
}

int THistoryConfig::RemoveRecentFiles(const QStringList& paths)
{
    return int(RecentFiles.removeIf([&](const QString& entry) { return Contains(paths, entry); }));
}
