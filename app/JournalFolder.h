#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The folder in the user's cache where one running copy of the program keeps
// its recovery records. The copy holds a lock on it while it runs, so the
// lock is free once the copy ended, however it ended; a normal end removes
// the folder. A record names the configuration folder of its copy, so a
// copy with another configuration never takes it.
class TJournalFolder
{
public:
    // Where every copy's folder lies.
    static QString Root();
    // A new folder for this copy, locked, or nothing with `error` set.
    static std::unique_ptr<TJournalFolder> Create(const QString& configDir, QString* error);
    // The folders of copies with `configDir` that ended without removing
    // theirs, oldest first, each locked for the caller while it lives.
    static QList<std::shared_ptr<TJournalFolder>> TakeOrphans(const QString& configDir);

    ~TJournalFolder();
    TJournalFolder(const TJournalFolder&) = delete;
    TJournalFolder& operator=(const TJournalFolder&) = delete;

    QString Path() const { return FPath; }
    QString EntryPath(int id) const;
    // The records' paths, by name.
    QStringList Entries() const;

    // The plug-in being called; empty when none.
    void MarkPluginCall(const QString& pluginDirName, const QString& pluginName);
    void ClearPluginCall();
    struct TPluginCall
    {
        QString DirName;
        QString Name;
    };
    // The plug-in the copy was calling when it ended; an empty one when none.
    TPluginCall PluginCall() const;

    // Removes the folder with its records; the lock goes with it.
    void Remove();

private:
    TJournalFolder(QString path, std::unique_ptr<QFile> lock);

    QString FPath;
    std::unique_ptr<QFile> FLock;
};
