#pragma once

#include "search/FileCriteria.h"
#include "search/FilesQuery.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

// A file with matches, as a search in files found it.
struct TFileMatches
{
    QString Path;
    qint64 Size = 0;
    qint64 Matches = 0;
};

// How far a search has come; the counters are updated as it goes.
struct TFilesSearchProgress
{
    int Folders = 0;
    int FilesExamined = 0;
    qint64 Matches = 0;
    int FilesWithMatches = 0;
    // Files with a NUL byte, not searched.
    int BinaryFiles = 0;
    int UnreadableFiles = 0;
    int UnreadableFolders = 0;
};

// Searches the files the criteria name for a query and counts the matches in
// each, off the user-interface thread: one thread walks the folders and a
// small pool reads and searches the files it finds, so the disk and the
// matching overlap and both cores are busy. Files with matches reach the
// owner's thread in batches (ResultsAdded); Finished follows the last of them.
// The queue between the walk and the pool is short, so memory does not grow
// with the tree.
class TFilesSearch : public QObject
{
    Q_OBJECT

public:
    explicit TFilesSearch(QObject* parent = nullptr);
    // Stops a running search and waits for its threads.
    ~TFilesSearch() override;

    // False with `error` set when the query cannot be searched for (an
    // invalid regular expression) or a search is running already.
    bool Start(const TFileCriteria& criteria, const TFilesQuery& query, QString* error = nullptr,
               QThread::Priority priority = QThread::NormalPriority);
    // Asks the threads to stop; Finished follows with `aborted` set.
    void Abort();
    bool Busy() const { return FBusy; }
    bool Aborted() const { return FAbort.load(); }
    // The number of threads that read and search files.
    static int WorkerCount();

    // The files with matches that have reached this thread so far, in the
    // order they were found.
    const QList<TFileMatches>& Results() const { return FResults; }
    TFilesSearchProgress Progress() const;

signals:
    void ResultsAdded(int count);
    void Finished(bool aborted);

private:
    struct TRun;

    void WalkFolders(TRun* run);
    void SearchFiles(TRun* run);
    void Deliver();
    void WorkerDone();

    std::shared_ptr<TRun> FRun;
    QList<QThread*> FThreads;
    std::atomic<bool> FAbort = false;
    bool FBusy = false;
    QList<TFileMatches> FResults;
};
