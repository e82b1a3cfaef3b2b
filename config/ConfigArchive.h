#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The user's configuration folder as one ZIP archive, marked by its comment.
// Export writes every file below the folder with paths relative to it; import
// restores them. Neither leaves half of its work behind: a failed or
// cancelled export leaves no archive under the final name, and an import is
// extracted beside the folder and swapped in only when every entry was read.
class TConfigArchive
{
public:
    TConfigArchive() = delete;

    // The comment that marks the program's archives (8-bit text, exact).
    static const QByteArray ArchiveComment;

    enum class TOutcome { Done, Cancelled, Failed };
    struct TResult
    {
        TOutcome Outcome = TOutcome::Done;
        QString Error; // when Failed
    };

    // Told the item being processed, often, while work runs; returns false
    // to cancel.
    using TProgress = std::function<bool(const QString& item)>;

    static TResult Export(const QString& configDir, const QString& archivePath, const TProgress& progress);
    // The archive's comment; nullopt with `error` set when it is no archive.
    static std::optional<QByteArray> ReadComment(const QString& archivePath, QString* error);
    // Entries with absolute paths, "..", or symbolic links refuse the whole
    // archive before anything is written. Files of the folder that the
    // archive does not hold are kept.
    // A folder that is a symbolic link is replaced where it points; the link
    // stays, and so do links inside the folder the archive does not replace.
    static TResult Import(const QString& archivePath, const QString& configDir, const TProgress& progress);
    // Mends what an import killed half-way left beside the folder: a swap cut
    // between its two renames is finished (or, without the staged folder,
    // rolled back), and staging folders are removed. Run at start.
    static void FinishInterruptedImport(const QString& configDir);
};
