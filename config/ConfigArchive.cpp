/*
 * Packs the configuration folder into a ZIP archive with libzip and unpacks one back into it.
 * Export lists the folder's regular files, adds each as an entry and lets zip_close do the
 * compression, passing libzip's progress to the caller's callback; an empty folder gets a
 * hand-built archive. Import checks every entry name first, extracts into a staging folder beside
 * the target and copies in the files and links the archive lacks. It then swaps the folders by two
 * renames. FinishInterruptedImport finds leftovers by the staging prefix and the "-previous"
 * suffix to finish or undo a swap cut short.
 */
#include "config/ConfigArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <utility>

const QByteArray TConfigArchive::ArchiveComment = QByteArrayLiteral("Tovel Editor User Config Exported File");

namespace {
QString ZipError(int code)
{
    // Built from the bare code that zip_open reports, since there is no archive to ask; it is
    // finalised once its text is copied.
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

QString WithoutSlash(const QString& folder)
{
    // cleanPath drops a trailing separator and "." parts, so "/a/conf/" becomes "/a/conf", the
    // form the staging prefix and the renames need.
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return path;
}

// Every file below `root`, relative, sorted; links are neither followed nor kept.
QStringList FilesBelow(const QString& root, const QString& skipped = QString())
{
    QStringList files;
    // Hidden and system files are included so dotfiles are exported too.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // `skipped` is compared with absolute paths, so it must be given absolute.
        if (info.isSymLink() || info.absoluteFilePath() == skipped)
            continue;
        files.append(base.relativeFilePath(path));
    }
    // Sorting gives a fixed entry order, whatever the file system's listing order.
    std::sort(files.begin(), files.end());
    return files;
}

// libzip removes an archive without entries when it closes it, so the archive
// of an empty folder is written by hand: the end record with the comment.
bool WriteEmptyArchive(const QString& archivePath, QString* error)
{
    QByteArray record("PK\x05\x06", 4);
    record.append(16, '\0');
    // Written as a 16-bit value, low byte first: a 300-byte comment gives 0x2C then 0x01.
    const quint16 length = quint16(TConfigArchive::ArchiveComment.size());
    record.append(char(length & 0xff));
    record.append(char(length >> 8));
    record.append(TConfigArchive::ArchiveComment);
    // QSaveFile replaces the target only on commit, so a failure leaves no partial archive under
    // the final name.
    QSaveFile file(archivePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(record) != record.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

// Shared by Export's progress and cancel callbacks: one records the file being worked on, the
// other reports it to the caller.
struct TCloseState
{
    const QStringList* Files;
    const TConfigArchive::TProgress* Progress;
    qsizetype Current = 0;
};

bool RemoveTree(const QString& path)
{
    return QDir(path).removeRecursively();
}

const QString PreviousSuffix = QStringLiteral("-previous");

// Where `path` leads through its links (those of its last part; the folders
// above it are taken as they are).
QString LinkTarget(QString path)
{
    // Capped at 16 hops so a link cycle ends; symLinkTarget gives an absolute path, so relative
    // link texts resolve against the link's folder.
    for (int hops = 0; hops < 16 && QFileInfo(path).isSymLink(); ++hops)
        path = QDir::cleanPath(QFileInfo(path).symLinkTarget());
    return path;
}

// The start of the names of `folder`'s staging folders, beside it.
QString StagingPrefix(const QString& folder)
{
    const QFileInfo info(folder);
    // For "/a/conf" this is "/a/.conf-import-"; QTemporaryDir replaces the "XXXXXX" appended to it
    // with random characters.
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral("-import-");
}

// The links below `root`, relative, with the text each holds.
QList<std::pair<QString, QString>> LinksBelow(const QString& root)
{
    QList<std::pair<QString, QString>> links;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!it.fileInfo().isSymLink())
            continue;
        // readlink adds no terminating zero, so only `length` bytes are kept; a failed call or
        // empty text leaves the link out.
        QByteArray text(4096, '\0');
        const ssize_t length = readlink(QFile::encodeName(path).constData(), text.data(), size_t(text.size()));
        if (length > 0)
            links.append({base.relativeFilePath(path), QFile::decodeName(text.left(length))});
    }
    return links;
}

// Why an entry may not be extracted, or empty.
QString RefusalOf(zip_t* archive, zip_uint64_t index, const QString& name)
{
    // Backslashes count as separators so names written with them get through the same checks.
    const QString path = QString(name).replace(u'\\', u'/');
    // A second character ':' catches drive-letter paths such as "C:x".
    if (path.startsWith(u'/') || (path.size() >= 2 && path.at(1) == u':'))
        return QCoreApplication::translate("TConfigArchive", "The archive entry \"%1\" has an absolute path. Nothing was imported.").arg(name);
    // Only a whole ".." part is refused; a name like "a..b" passes.
    if (path.split(u'/').contains(QStringLiteral("..")))
        return QCoreApplication::translate("TConfigArchive", "The archive entry \"%1\" points outside the configuration folder. Nothing was imported.").arg(name);
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // For Unix-made entries the upper 16 bits of the external attributes hold the file mode;
    // entries from other systems are not checked for links.
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0 && system == ZIP_OPSYS_UNIX
        && ((attributes >> 16) & S_IFMT) == S_IFLNK)
        return QCoreApplication::translate("TConfigArchive", "The archive entry \"%1\" is a symbolic link. Nothing was imported.").arg(name);
    return {};
}

bool ExtractEntry(zip_t* archive, zip_uint64_t index, const QString& target, QString* error)
{
    zip_file_t* entry = zip_fopen_index(archive, index, 0);
    if (!entry) {
        *error = QString::fromLocal8Bit(zip_strerror(archive));
        return false;
    }
    QFile file(target);
    // The configuration holds passwords: its files are the user's alone.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::NewOnly)
              && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    char buffer[64 * 1024];
    while (ok) {
        const zip_int64_t read = zip_fread(entry, buffer, sizeof buffer);
        if (read < 0) {
            *error = QString::fromLocal8Bit(zip_file_strerror(entry));
            ok = false;
            break;
        }
        // zip_fread returns 0 at the end of the entry.
        if (read == 0)
            break;
        ok = file.write(buffer, read) == read;
    }
    if (ok && !file.flush())
        ok = false;
    // A libzip message set above is kept; otherwise the file's own error is reported.
    if (!ok && error->isEmpty())
        *error = file.errorString();
    zip_fclose(entry);
    return ok;
}
} // namespace

TConfigArchive::TResult TConfigArchive::Export(const QString& configDir, const QString& archivePath,
                                               const TProgress& progress)
{
    // An absent folder is created, so it exports as an empty archive.
    QDir().mkpath(configDir);
    // The archive may be written inside the folder it holds: never into itself.
    const QStringList files = FilesBelow(configDir, QFileInfo(archivePath).absoluteFilePath());
    QString error;
    if (files.isEmpty())
        return WriteEmptyArchive(archivePath, &error) ? TResult{} : TResult{TOutcome::Failed, error};

    int code = 0;
    // libzip writes a temporary file beside the archive and renames it only
    // when the whole archive is written.
    zip_t* archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return {TOutcome::Failed, ZipError(code)};
    const QDir base(configDir);
    for (const QString& name : files) {
        // The file is read only when the archive is written during zip_close; 0 and -1 take the
        // whole file.
        zip_source_t* source = zip_source_file(archive, QFile::encodeName(base.filePath(name)).constData(), 0, -1);
        const zip_int64_t index =
            source ? zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        // Deflate at level 1, the fastest.
        if (index < 0 || zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 1) < 0) {
            error = QString::fromLocal8Bit(zip_strerror(archive));
            // Freed here only when zip_file_add failed; an added source goes with the archive.
            if (source && index < 0)
                zip_source_free(source);
            zip_discard(archive);
            return {TOutcome::Failed, error};
        }
    }
    zip_set_archive_comment(archive, ArchiveComment.constData(), zip_uint16_t(ArchiveComment.size()));

    // The entries are compressed while the archive closes.
    TCloseState state{&files, &progress};
    // libzip reports `done` from 0 to 1 while writing, at changes of at least 0.1 percent.
    zip_register_progress_callback_with_state(
        archive, 0.001,
        [](zip_t*, double done, void* data) {
            auto* state = static_cast<TCloseState*>(data);
            // With 4 files, done 0.5 gives index 2, and done 1.0 gives 4, clamped to 3.
            state->Current = std::min(state->Files->size() - 1, qsizetype(done * double(state->Files->size())));
        },
        nullptr, &state);
    zip_register_cancel_callback_with_state(
        archive,
        [](zip_t*, void* data) -> int {
            auto* state = static_cast<TCloseState*>(data);
            // Files is not empty here, since an empty list returned earlier. Returning 1 makes
            // libzip cancel the close.
            return (*state->Progress)(state->Files->at(state->Current)) ? 0 : 1;
        },
        nullptr, &state);
    if (zip_close(archive) < 0) {
        // A cancel and a write failure both make zip_close fail; the error code tells them apart.
        const bool cancelled = zip_error_code_zip(zip_get_error(archive)) == ZIP_ER_CANCELLED;
        error = QString::fromLocal8Bit(zip_strerror(archive));
        zip_discard(archive);
        return {cancelled ? TOutcome::Cancelled : TOutcome::Failed, error};
    }
    return {};
}

std::optional<QByteArray> TConfigArchive::ReadComment(const QString& archivePath, QString* error)
{
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &code);
    if (!archive) {
        *error = ZipError(code);
        return std::nullopt;
    }
    int length = 0;
    const char* comment = zip_get_archive_comment(archive, &length, ZIP_FL_ENC_RAW);
    // ZIP_FL_ENC_RAW gives the stored bytes unconverted. An archive without a comment gives an
    // empty array, not nullopt.
    QByteArray result = comment ? QByteArray(comment, length) : QByteArray();
    zip_discard(archive);
    return result;
}

TConfigArchive::TResult TConfigArchive::Import(const QString& archivePath, const QString& configDir,
                                               const TProgress& progress)
{
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &code);
    if (!archive)
        return {TOutcome::Failed, ZipError(code)};
    // Early returns while the archive is open go through this so it is freed.
    const auto fail = [archive](TOutcome outcome, const QString& error) {
        zip_discard(archive);
        return TResult{outcome, error};
    };

    // All names are checked before anything is written, so one bad entry refuses the whole
    // archive.
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    QStringList names;
    for (zip_int64_t index = 0; index < count; ++index) {
        // ZIP_FL_ENC_GUESS hands back names converted to UTF-8, which fromUtf8 then reads.
        const char* raw = zip_get_name(archive, zip_uint64_t(index), ZIP_FL_ENC_GUESS);
        if (!raw)
            return fail(TOutcome::Failed, QString::fromLocal8Bit(zip_strerror(archive)));
        const QString name = QString::fromUtf8(raw);
        if (const QString refusal = RefusalOf(archive, zip_uint64_t(index), name); !refusal.isEmpty())
            return fail(TOutcome::Failed, refusal);
        names.append(QString(name).replace(u'\\', u'/'));
    }

    // A folder that is a link (to a dotfiles or sync folder) is replaced
    // where it lies, and the link stays; the swap of the link itself would
    // leave a stale link behind and clear out what it points to.
    const QString folder = LinkTarget(WithoutSlash(configDir));
    // Beside the folder, so the swap is a rename on one file system.
    const QString parent = QFileInfo(folder).absolutePath();
    QDir().mkpath(parent);
    // Removed on any return below until autoremoval is turned off, so a failed or cancelled import
    // leaves nothing staged.
    QTemporaryDir staging(StagingPrefix(folder) + QStringLiteral("XXXXXX"));
    if (!staging.isValid())
        return fail(TOutcome::Failed, staging.errorString());
    const QDir target(staging.path());
    for (zip_int64_t index = 0; index < count; ++index) {
        const QString& name = names.at(index);
        // Asked once per entry before it is written; false ends with Cancelled and the folder
        // untouched.
        if (!progress(name))
            return fail(TOutcome::Cancelled, {});
        if (name.endsWith(u'/')) {
            target.mkpath(name);
            continue;
        }
        const QString path = target.filePath(name);
        QString error;
        // Parent folders are made for entries whose folder entry is absent or comes later.
        if (!target.mkpath(QFileInfo(path).path()) || !ExtractEntry(archive, zip_uint64_t(index), path, &error))
            return fail(TOutcome::Failed, QStringLiteral("%1: %2").arg(name, error));
    }
    zip_discard(archive);

    // What the archive does not hold stays as it was, links as links.
    if (QFileInfo(folder).isDir()) {
        // Files in both keep the archive's version; only the folder's extra files are copied.
        for (const QString& name : FilesBelow(folder)) {
            const QString path = target.filePath(name);
            if (QFileInfo::exists(path))
                continue;
            if (!target.mkpath(QFileInfo(path).path()) || !QFile::copy(QDir(folder).filePath(name), path))
                return {TOutcome::Failed, QCoreApplication::translate("TConfigArchive", "Could not keep \"%1\".").arg(name)};
        }
        for (const auto& [name, link] : LinksBelow(folder)) {
            const QString path = target.filePath(name);
            // isSymLink is checked too because exists() is false for a link whose target is
            // missing.
            if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
                continue;
            if (!target.mkpath(QFileInfo(path).path())
                || symlink(QFile::encodeName(link).constData(), QFile::encodeName(path).constData()) != 0)
                return {TOutcome::Failed, QCoreApplication::translate("TConfigArchive", "Could not keep \"%1\".").arg(name)};
        }
    }
    // A last cancel point, with an empty item, before the folder is touched.
    if (!progress(QString()))
        return {TOutcome::Cancelled, {}};

    // A kill between the two renames is mended at the next start
    // (FinishInterruptedImport), which finds the folders by these names.
    const QString previous = staging.path() + PreviousSuffix;
    const bool hadFolder = QFileInfo(folder).isDir();
    if (hadFolder && !QDir().rename(folder, previous))
        return {TOutcome::Failed, QCoreApplication::translate("TConfigArchive", "Could not replace \"%1\".").arg(folder)};
    if (!QDir().rename(staging.path(), folder)) {
        if (hadFolder)
            QDir().rename(previous, folder);
        return {TOutcome::Failed, QCoreApplication::translate("TConfigArchive", "Could not replace \"%1\".").arg(folder)};
    }
    // The staged folder is now the configuration folder, so nothing is left under the staging name
    // to remove.
    staging.setAutoRemove(false);
    if (hadFolder)
        RemoveTree(previous);
    return {};
}

void TConfigArchive::FinishInterruptedImport(const QString& configDir)
{
    // Resolved as Import does, so the same staging prefix is found.
    const QString folder = LinkTarget(WithoutSlash(configDir));
    const QFileInfo prefix(StagingPrefix(folder));
    const QDir parent(prefix.absolutePath());
    const QStringList found =
        parent.entryList({prefix.fileName() + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& name : found) {
        if (name.endsWith(PreviousSuffix))
            continue;
        const QString staging = parent.filePath(name);
        // If the kill came after the first rename, both folders exist and the folder is gone, so
        // the staged one moves in. If it came before, the staged folder is deleted.
        const QString previous = staging + PreviousSuffix;
        // The old folder moved aside means the staged one was complete.
        if (QFileInfo(previous).isDir() && !QFileInfo::exists(folder) && QDir().rename(staging, folder))
            RemoveTree(previous);
        else
            RemoveTree(staging);
    }
    // An old folder whose staged successor is gone: the swap finished, or
    // there is nothing to finish it with.
    for (const QString& name : found) {
        if (!name.endsWith(PreviousSuffix))
            continue;
        const QString previous = parent.filePath(name);
        // Restored only when nothing, not even a dangling link, is at the folder's path; otherwise
        // the old copy is dropped.
        if (!QFileInfo::exists(folder) && !QFileInfo(folder).isSymLink())
            QDir().rename(previous, folder);
        else
            RemoveTree(previous);
    }
}
