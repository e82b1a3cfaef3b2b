#pragma once

#include <QString>
#include <QStringList>

// The six history lists of "History.ini", held for the whole run. Each list
// is newest first; entry 0 is stored under the key name with 0, and so on.
// Switches and limits belong to Behaviour.ini and are read when used, so a
// change in the options takes effect on the next addition.
class THistoryConfig
{
public:
    THistoryConfig() = delete;

    enum class TList {
        RecentFiles,
        OpenUrls,
        SearchQueries,
        ReplaceQueries,
        FileMasks,
        InitialDirs,
    };
    static constexpr TList AllLists[] = {TList::RecentFiles,    TList::OpenUrls,  TList::SearchQueries,
                                         TList::ReplaceQueries, TList::FileMasks, TList::InitialDirs};

    static QStringList RecentFiles;
    static QStringList OpenUrls;
    static QStringList SearchQueries;
    static QStringList ReplaceQueries;
    static QStringList FileMasks;
    static QStringList InitialDirs;

    static QStringList& Entries(TList list);
    static QString SectionName(TList list);
    // "File", "Url", "Query" or "Dir"; the entries are stored under it with 0, 1, 2, ...
    static QString KeyName(TList list);
    // "Enable" and "Limit" of the list's Behaviour.ini section; a negative limit counts as 0.
    static bool Enabled(TList list);
    static int Limit(TList list);

    static QString GetConfigPath();
    // Replaces every list with History.ini's; no limits, no duplicate removal.
    static void LoadConfig();

    // Adds one entry at the top by the list's rule, then applies its limit.
    // False when the entry was refused or already present.
    static bool Add(TList list, const QString& entry);
    // Writes one list over its section; reports a failed write.
    static bool Save(TList list);
    // Empties one list and erases its section; reports a failed write.
    static bool Reset(TList list);
    // Resets every list whose switch is off. True when the recent files were
    // among them (their menus then need rebuilding).
    static bool ResetDisabled();
    // Removes the given paths (compared without regard to case) from the recent files.
    static int RemoveRecentFiles(const QStringList& paths);

    // Empties the lists in memory only.
    static void Clear();

    // True for an existing file that is not a directory.
    static bool FileExists(const QString& path);
    // Empty once spaces and control characters are trimmed from both ends.
    static bool IsBlank(const QString& text);
};

inline QStringList THistoryConfig::RecentFiles;
inline QStringList THistoryConfig::OpenUrls;
inline QStringList THistoryConfig::SearchQueries;
inline QStringList THistoryConfig::ReplaceQueries;
inline QStringList THistoryConfig::FileMasks;
inline QStringList THistoryConfig::InitialDirs;
