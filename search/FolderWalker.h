#pragma once

#include "search/FileCriteria.h"
#include "search/FileMasks.h"
#include "search/FolderItem.h"

#include <QString>

#include <atomic>
#include <functional>

// A file the walk hands on: its full path and, when a size bound made the
// walk look, its size (else -1).
struct TFoundFile
{
    QString Path;
    qint64 Size = -1;
};

// Walks the criteria's folders (each with the prefixes of TFolderItem) and
// hands on every regular file that passes the masks, size and dates: each
// folder's files first, in name order, then its subfolders. Symbolic links
// are followed inside the searched folders (and out of them only when the
// criteria say so), but each real folder is walked once, so a link loop
// ends, and each real file is handed on once. A folder that cannot be read
// is counted and passed over. Runs on whichever thread calls Walk; `abort`
// is looked at before each folder and each entry.
class TFolderWalker
{
public:
    using TFolderEntered = std::function<void(const QString& folder)>;
    using TFileFound = std::function<void(TFoundFile file)>;

    TFolderWalker(const TFileCriteria& criteria, const std::atomic<bool>& abort);

    void Walk(const TFolderEntered& folderEntered, const TFileFound& fileFound);

    int FoldersEntered() const { return FFoldersEntered; }
    int UnreadableFolders() const { return FUnreadableFolders; }

private:
    const TFileCriteria FCriteria;
    const std::atomic<bool>& FAbort;
    TFileMasks FMasks;
    int FFoldersEntered = 0;
    int FUnreadableFolders = 0;
};
