/*
 * Walks the folder-field items depth-first with an explicit stack. Each root is resolved to its
 * real path; each folder popped is listed into files and subfolders, its matching files are handed
 * on in name order, and its subfolders are pushed in reverse so they pop in name order. Two sets
 * keyed by real paths stop a folder from being entered twice and a file from being handed on
 * twice, and the roots' real paths decide which links may be followed. The counters add up over
 * the walk and are read after it.
 */
#include "search/FolderWalker.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

namespace fs = std::filesystem;

namespace {
struct TPendingFolder
{
    fs::path Path;
    // Where it really is, links resolved.
    fs::path Real;
    // Levels below the folder of the field it was reached from, and that
    // folder's item.
    int Depth = 0;
    // Points into the `items` vector in Walk, which is filled before any folder is stacked and not
    // resized afterwards, so the pointer stays valid until Walk returns.
    const TFolderItem* Item = nullptr;
};

// The inverse of the QFile::encodeName used on the roots, so reported paths decode the native
// bytes the same way.
QString ToQString(const fs::path& path)
{
    const auto& native = path.native();
    return QFile::decodeName(QByteArray(native.data(), qsizetype(native.size())));
}

// Whether the real path `path` is `folder` or lies below it.
bool IsInside(const std::string& path, const std::string& folder)
{
    // The separator check keeps "/a/bc" out of "/a/b" while "/a/b/c" is inside; a root ending in
    // '/', such as "/", holds every path below it.
    if (path.size() < folder.size() || path.compare(0, folder.size(), folder) != 0)
        return false;
    return path.size() == folder.size() || folder.ends_with('/') || path[folder.size()] == '/';
}
} // namespace

TFolderWalker::TFolderWalker(const TFileCriteria& criteria, const std::atomic<bool>& abort)
    : FCriteria(criteria)
    , FAbort(abort)
    , FMasks(criteria.Masks)
{
}

void TFolderWalker::Walk(const TFolderEntered& folderEntered, const TFileFound& fileFound)
{
    std::unordered_set<std::string> visited;
    // Files by where they really are: one reached again through a link is
    // handed on once, under the path it was first reached by.
    std::unordered_set<std::string> handedOn;
    std::vector<std::string> roots;
    std::vector<TPendingFolder> stack;
    std::vector<TFolderItem> items;
    items.reserve(size_t(FCriteria.Folders.size()));
    for (const QString& folder : FCriteria.Folders)
        items.push_back(TFolderItem::Parse(folder));
    // Stacked in reverse, so the first folder is walked first.
    for (auto item = items.crbegin(); item != items.crend(); ++item) {
        std::error_code error;
        // fs::absolute resolves a relative item against the current directory; canonical fails for
        // a missing folder, which the check below counts as unreadable.
        const fs::path path = fs::absolute(fs::path(QFile::encodeName(item->Path).toStdString()), error);
        fs::path real = fs::canonical(path, error);
        if (error || !fs::is_directory(real, error)) {
            ++FUnreadableFolders;
            continue;
        }
        // Real paths, since mayFollow compares them with the canonical targets of links.
        roots.push_back(real.native());
        // "/src/" normalizes to a path with an empty filename; taking its parent gives "/src", so
        // the prefix built later has one slash; "/" itself is kept.
        fs::path normal = path.lexically_normal();
        if (!normal.has_filename() && normal != normal.root_path())
            normal = normal.parent_path();
        stack.push_back({std::move(normal), std::move(real), 0, &*item});
    }

    // A link that leads out of the searched folders is followed only when
    // asked: a replace must not rewrite files elsewhere.
    const auto mayFollow = [&](const fs::path& real) {
        return FCriteria.FollowLinksOut
               || std::any_of(roots.begin(), roots.end(),
                              [&](const std::string& root) { return IsInside(real.native(), root); });
    };
    // Size and date bounds each cost a look at the file, so those are only fetched when the
    // criteria set them.
    const bool needsStat = FCriteria.HasSizeBounds();
    const bool needsDates = FCriteria.HasDateBounds();
    std::vector<std::pair<std::string, fs::directory_entry>> files;
    std::vector<std::pair<std::string, fs::directory_entry>> folders;
    while (!stack.empty() && !FAbort.load(std::memory_order_relaxed)) {
        TPendingFolder current = std::move(stack.back());
        stack.pop_back();
        // Folders are also checked before pushing, but the same real folder can be pushed twice
        // before it is first entered, so the check on popping is what stops the second visit.
        if (!visited.insert(current.Real.native()).second)
            continue;

        std::error_code error;
        // The path as reached is listed, not the real one, so reported paths keep the link names
        // they came through.
        fs::directory_iterator it(current.Path, error);
        if (error) {
            ++FUnreadableFolders;
            continue;
        }
        ++FFoldersEntered;
        const QString folderText = ToQString(current.Path);
        QString folderPrefix = folderText;
        if (!folderPrefix.endsWith(QLatin1Char('/')))
            folderPrefix += QLatin1Char('/');
        if (folderEntered)
            folderEntered(folderText);

        const TFolderItem& item = *current.Item;
        // For "1-3>" with subfolders: depth 0 takes no files but descends, depth 3 takes files but
        // stops there since 3 < 3 fails; "<" stops descending at the folder itself.
        const bool takesFiles = current.Depth >= item.MinDepth;
        const bool descends = item.Subfolders.value_or(FCriteria.Subfolders)
                              && (item.MaxDepth < 0 || current.Depth < item.MaxDepth);
        files.clear();
        folders.clear();
        for (; it != fs::directory_iterator(); it.increment(error)) {
            if (error || FAbort.load(std::memory_order_relaxed))
                break;
            const fs::directory_entry& entry = *it;
            std::error_code typeError;
            std::string name = entry.path().filename().native();
            // The cached type of the entry itself; a link needs a look at its target.
            if (entry.is_symlink(typeError)) {
                // fs::status follows the link; a dangling link sets typeError and is skipped, as
                // are targets that are neither folders nor regular files.
                const fs::file_status target = fs::status(entry.path(), typeError);
                if (typeError)
                    continue;
                if (fs::is_directory(target))
                    folders.emplace_back(std::move(name), entry);
                else if (fs::is_regular_file(target))
                    files.emplace_back(std::move(name), entry);
                else
                    continue;
            } else if (entry.is_directory(typeError)) {
                folders.emplace_back(std::move(name), entry);
            } else if (entry.is_regular_file(typeError)) {
                files.emplace_back(std::move(name), entry);
            }
        }
        // An error partway leaves what was listed to search.
        if (error)
            ++FUnreadableFolders;

        // Entries that are links come after the others, so a file or folder
        // reached both ways is reported under its own path.
        const auto byName = [](const auto& a, const auto& b) {
            std::error_code ignored;
            const bool aLink = a.second.is_symlink(ignored);
            const bool bLink = b.second.is_symlink(ignored);
            // Non-links sort before links, then names by byte order, so within each group "a"
            // precedes "b".
            return aLink != bLink ? bLink : a.first < b.first;
        };
        // Cleared here rather than skipped in listing, since the same listing still supplies the
        // subfolders.
        if (!takesFiles)
            files.clear();
        std::sort(files.begin(), files.end(), byName);
        for (const auto& [name, entry] : files) {
            // Abort returns at once, leaving the rest of the stack unwalked.
            if (FAbort.load(std::memory_order_relaxed))
                return;
            const QString fileName = QFile::decodeName(QByteArray(name.data(), qsizetype(name.size())));
            if (!FMasks.Matches(fileName))
                continue;
            std::error_code linkError;
            // A plain file's real path is built from the folder's real path, saving a canonical
            // call per file; only a link is resolved.
            const fs::path real =
                entry.is_symlink(linkError) ? fs::canonical(entry.path(), linkError) : current.Real / name;
            if (linkError || !mayFollow(real) || handedOn.contains(real.native()))
                continue;
            TFoundFile found{folderPrefix + fileName};
            if (needsStat) {
                std::error_code sizeError;
                found.Size = qint64(entry.file_size(sizeError));
                if (sizeError || !FCriteria.AcceptsSize(found.Size))
                    continue;
            }
            if (needsDates && !FCriteria.AcceptsDates(QFileInfo(found.Path)))
                continue;
            // Recorded only after the size and date checks pass, so a rejected file reached again
            // through a link is checked again with the same outcome.
            handedOn.insert(real.native());
            fileFound(std::move(found));
        }

        if (!descends)
            continue;
        std::sort(folders.begin(), folders.end(), byName);
        // Reverse order onto the stack, so the first subfolder by name pops next.
        for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
            const fs::directory_entry& entry = folder->second;
            fs::path real;
            std::error_code linkError;
            if (entry.is_symlink(linkError)) {
                real = fs::canonical(entry.path(), linkError);
                if (linkError || !mayFollow(real))
                    continue;
            } else {
                real = current.Real / folder->first;
            }
            // Only prunes the stack; the check on popping still decides.
            if (!visited.contains(real.native()))
                stack.push_back({entry.path(), std::move(real), current.Depth + 1, current.Item});
        }
    }
}
