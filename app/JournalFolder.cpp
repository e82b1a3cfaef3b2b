/*
 * Manages the per-process recovery folders under one shared cache root. Create builds a folder
 * named by time and process id under a hidden staging name, writes the owner file (the config
 * directory) and takes an exclusive flock before renaming it into place. TakeOrphans claims other
 * folders with the same owner whose lock no open file holds. Each TJournalFolder keeps its lock
 * file open for its whole life, and Remove deletes the folder before it lets the lock go.
 */
#include "app/JournalFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

#include <sys/file.h>

namespace {
const QString LockName = QStringLiteral("lock");
const QString OwnerName = QStringLiteral("owner");
const QString PluginCallName = QStringLiteral("plugin-call");
const QString EntrySuffix = QStringLiteral(".journal");

// The lock file of `folder`, locked; nothing while another process holds it.
std::unique_ptr<QFile> Lock(const QString& folder)
{
    auto lock = std::make_unique<QFile>(folder + u'/' + LockName);
    // LOCK_NB makes the call fail at once instead of waiting; the lock lasts as long as the
    // returned QFile keeps its handle open.
    if (!lock->open(QIODevice::ReadWrite, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || flock(lock->handle(), LOCK_EX | LOCK_NB) != 0)
        return nullptr;
    return lock;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // An unreadable file gives empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // QSaveFile replaces the file only on commit, so a short write leaves no owner file.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
} // namespace

TJournalFolder::TJournalFolder(QString path, std::unique_ptr<QFile> lock)
    : FPath(std::move(path))
    , FLock(std::move(lock))
{
}

TJournalFolder::~TJournalFolder() = default;

QString TJournalFolder::Root()
{
    // Not under the application's name: every build and test of the program
    // looks in the same place.
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + QStringLiteral("/TovelEditor/journal");
}

std::unique_ptr<TJournalFolder> TJournalFolder::Create(const QString& configDir, QString* error)
{
    QDir root(Root());
    if (!root.mkpath(QStringLiteral("."))) {
        *error = QCoreApplication::translate("TJournalFolder", "cannot create the folder %1").arg(root.path());
        return nullptr;
    }
    // Only the owner may list or enter the root.
    QFile::setPermissions(root.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Made whole under a hidden name and then renamed, so no other copy sees
    // it without its lock and owner.
    const QString name = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz-"))
                         + QString::number(QCoreApplication::applicationPid());
    const QString staging = root.filePath(u'.' + name);
    const QString path = root.filePath(name);
    std::unique_ptr<QFile> lock;
    if (root.mkpath(staging) && WriteWhole(staging + u'/' + OwnerName, configDir.toUtf8()))
        lock = Lock(staging);
    if (!lock || !root.rename(staging, path)) {
        *error = QCoreApplication::translate("TJournalFolder", "cannot create the folder %1").arg(path);
        QDir(staging).removeRecursively();
        return nullptr;
    }
    return std::unique_ptr<TJournalFolder>(new TJournalFolder(path, std::move(lock)));
}

QList<std::shared_ptr<TJournalFolder>> TJournalFolder::TakeOrphans(const QString& configDir)
{
    QList<std::shared_ptr<TJournalFolder>> orphans;
    // Without QDir::Hidden the dot-named staging folders are not listed.
    const QFileInfoList folders = QDir(Root()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& folder : folders) {
        const QString path = folder.absoluteFilePath();
        // The owner must match byte for byte, so folders of other config directories, or without
        // an owner file, are skipped.
        if (ReadAll(path + u'/' + OwnerName) != configDir.toUtf8())
            continue;
        // A folder whose lock is held by another open file is left alone; this includes this
        // process's own folder, because flock treats each open separately.
        if (std::unique_ptr<QFile> lock = Lock(path))
            orphans.append(std::shared_ptr<TJournalFolder>(new TJournalFolder(path, std::move(lock))));
    }
    return orphans;
}

QString TJournalFolder::EntryPath(int id) const
{
    // Id 3 gives "<folder>/3.journal".
    return FPath + u'/' + QString::number(id) + EntrySuffix;
}

QStringList TJournalFolder::Entries() const
{
    QStringList paths;
    const QFileInfoList entries = QDir(FPath).entryInfoList({u'*' + EntrySuffix}, QDir::Files);
    for (const QFileInfo& entry : entries)
        paths.append(entry.absoluteFilePath());
    // Numbered in the order the documents were made.
    std::sort(paths.begin(), paths.end(), [](const QString& a, const QString& b) {
        // A numeric sort puts 10 after 9 rather than before 2; a base name that is not a number
        // counts as 0.
        return QFileInfo(a).baseName().toLongLong() < QFileInfo(b).baseName().toLongLong();
    });
    return paths;
}

void TJournalFolder::MarkPluginCall(const QString& pluginDirName, const QString& pluginName)
{
    // Not synced: the mark is for a crash of the program, not of the system,
    // and a plug-in may be called often.
    QFile mark(FPath + u'/' + PluginCallName);
    if (mark.open(QIODevice::WriteOnly | QIODevice::Truncate))
        mark.write((pluginDirName + u'\n' + pluginName).toUtf8());
}

void TJournalFolder::ClearPluginCall()
{
    QFile::remove(FPath + u'/' + PluginCallName);
}

TJournalFolder::TPluginCall TJournalFolder::PluginCall() const
{
    const QString text = QString::fromUtf8(ReadAll(FPath + u'/' + PluginCallName));
    const qsizetype lineEnd = text.indexOf(u'\n');
    // A missing file, or one with no newline, gives an empty call.
    if (lineEnd < 0)
        return {};
    return {text.left(lineEnd), text.mid(lineEnd + 1)};
}

void TJournalFolder::Remove()
{
    // The folder goes while the lock is still held, so no other process can claim it as an orphan
    // in between.
    QDir(FPath).removeRecursively();
    FLock.reset();
}
