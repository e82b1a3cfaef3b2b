/*
 * Runs a search in files on threads. One walker thread puts matching files into a bounded queue,
 * and a pool of workers takes files from it, reads them, searches them and passes files with
 * matches back to the object's thread in batches. Shared state lives in a TRun that each thread
 * reaches through a raw pointer while FRun keeps it alive. The queue is guarded by QueueLock and
 * QueueChanged, pending results by ResultsLock, and the counters are atomics. The last worker to
 * stop posts WorkerDone, which joins the threads, delivers what is left and emits Finished.
 */
#include "search/FilesSearch.h"

#include "search/FileText.h"
#include "search/FolderWalker.h"

#include <algorithm>

namespace {
// Files waiting for a worker: enough to keep the pool busy while the walker
// lists a folder, few enough that a huge tree costs no memory.
constexpr size_t QueueLimit = 256;
} // namespace

struct TFilesSearch::TRun
{
    TFileCriteria Criteria;
    TFilesQuery Query;

    std::mutex QueueLock;
    std::condition_variable QueueChanged;
    std::deque<TFoundFile> Queue;
    // Set under QueueLock when the walk ends; a worker stops once it is set and the queue is
    // empty.
    bool WalkDone = false;

    std::mutex ResultsLock;
    QList<TFileMatches> Pending;
    // True while a posted Deliver has not yet taken the batch, so many found files post one call.
    std::atomic<bool> DeliveryPosted = false;

    std::atomic<int> Folders = 0;
    std::atomic<int> FilesExamined = 0;
    std::atomic<qint64> Matches = 0;
    std::atomic<int> FilesWithMatches = 0;
    std::atomic<int> BinaryFiles = 0;
    std::atomic<int> UnreadableFiles = 0;
    std::atomic<int> UnreadableFolders = 0;
    // The worker that brings this to zero posts WorkerDone.
    std::atomic<int> WorkersLeft = 0;
};

TFilesSearch::TFilesSearch(QObject* parent)
    : QObject(parent)
{
}

TFilesSearch::~TFilesSearch()
{
    // The flag stops the walker and the workers. Notifying under the lock wakes any thread blocked
    // on a full or empty queue, so it sees the flag before it is joined.
    FAbort = true;
    if (FRun) {
        std::lock_guard lock(FRun->QueueLock);
        FRun->QueueChanged.notify_all();
    }
    for (QThread* thread : std::as_const(FThreads)) {
        thread->wait();
        delete thread;
    }
}

int TFilesSearch::WorkerCount()
{
    // The walker mostly waits for the disk, so each core gets a worker.
    return std::clamp(QThread::idealThreadCount(), 1, 4);
}

bool TFilesSearch::Start(const TFileCriteria& criteria, const TFilesQuery& query, QString* error,
                         QThread::Priority priority)
{
    if (FBusy) {
        if (error)
            *error = tr("A search is running already.");
        return false;
    }
    // A pattern that cannot be used is reported here, before any thread starts.
    if (!query.MakeSearcher(error))
        return false;

    FRun = std::make_shared<TRun>();
    FRun->Criteria = criteria;
    FRun->Query = query;
    // Results of the search before are dropped.
    FResults.clear();
    FAbort = false;
    FBusy = true;

    const int workers = WorkerCount();
    FRun->WorkersLeft = workers;
    TRun* run = FRun.get();
    // The threads get a raw pointer. FRun is replaced only by a later Start, which needs FBusy to
    // be false, and FBusy is cleared only after the threads are joined.
    FThreads.append(QThread::create([this, run] { WalkFolders(run); }));
    for (int i = 0; i < workers; ++i)
        FThreads.append(QThread::create([this, run] { SearchFiles(run); }));
    for (QThread* thread : std::as_const(FThreads))
        thread->start(priority);
    return true;
}

void TFilesSearch::Abort()
{
    FAbort = true;
    if (FRun) {
        std::lock_guard lock(FRun->QueueLock);
        FRun->QueueChanged.notify_all();
    }
}

TFilesSearchProgress TFilesSearch::Progress() const
{
    if (!FRun)
        return {};
    const TRun& run = *FRun;
    return {run.Folders.load(),         run.FilesExamined.load(),   run.Matches.load(),
            run.FilesWithMatches.load(), run.BinaryFiles.load(),    run.UnreadableFiles.load(),
            run.UnreadableFolders.load()};
}

void TFilesSearch::WalkFolders(TRun* run)
{
    TFolderWalker walker(run->Criteria, FAbort);
    walker.Walk([run](const QString&) { ++run->Folders; },
                [this, run](TFoundFile file) {
                    std::unique_lock lock(run->QueueLock);
                    // Blocks while the queue is full; an abort releases it, and the file is
                    // dropped.
                    run->QueueChanged.wait(lock, [&] { return run->Queue.size() < QueueLimit || FAbort.load(); });
                    if (FAbort.load())
                        return;
                    run->Queue.push_back(std::move(file));
                    run->QueueChanged.notify_one();
                });
    // Stored before WalkDone is set, so it is in place by the time the workers can end.
    run->UnreadableFolders = walker.UnreadableFolders();
    std::lock_guard lock(run->QueueLock);
    run->WalkDone = true;
    run->QueueChanged.notify_all();
}

void TFilesSearch::SearchFiles(TRun* run)
{
    const std::unique_ptr<TSearcher> searcher = run->Query.MakeSearcher();
    QByteArray buffer;
    for (;;) {
        TFoundFile file;
        {
            std::unique_lock lock(run->QueueLock);
            // Wakes for a file, for the end of the walk or for an abort; on an abort, files still
            // queued are not read.
            run->QueueChanged.wait(lock, [&] { return !run->Queue.empty() || run->WalkDone || FAbort.load(); });
            if (FAbort.load() || run->Queue.empty())
                break;
            file = std::move(run->Queue.front());
            run->Queue.pop_front();
            // The walker may wait for room.
            run->QueueChanged.notify_all();
        }

        // A huge file's bytes are not kept for the next, small one.
        if (buffer.capacity() > 64 * 1024 * 1024)
            buffer = QByteArray();
        const TFileText text = TFileText::Read(file.Path, buffer);
        // Counted whether or not the file can be read.
        ++run->FilesExamined;
        if (text.Kind() == TFileText::Unreadable) {
            ++run->UnreadableFiles;
            continue;
        }
        if (text.Kind() == TFileText::Binary) {
            ++run->BinaryFiles;
            continue;
        }
        const qint64 count = searcher->FindAll(text.Utf8()).size();
        if (count == 0)
            continue;
        run->Matches += count;
        ++run->FilesWithMatches;
        {
            std::lock_guard lock(run->ResultsLock);
            run->Pending.append({file.Path, text.Size(), count});
        }
        // The exchange returns the old value, so only a worker that finds it false posts Deliver.
        // Deliver clears it under ResultsLock before taking the batch, so a file appended later
        // posts a new call. A call that finds nothing just returns.
        if (!run->DeliveryPosted.exchange(true))
            QMetaObject::invokeMethod(this, &TFilesSearch::Deliver, Qt::QueuedConnection);
    }
    // The decrement returns the new value, so exactly one worker posts WorkerDone.
    if (--run->WorkersLeft == 0)
        QMetaObject::invokeMethod(this, &TFilesSearch::WorkerDone, Qt::QueuedConnection);
}

void TFilesSearch::Deliver()
{
    if (!FRun)
        return;
    QList<TFileMatches> batch;
    {
        std::lock_guard lock(FRun->ResultsLock);
        FRun->DeliveryPosted = false;
        batch.swap(FRun->Pending);
    }
    if (batch.isEmpty())
        return;
    FResults.append(batch);
    emit ResultsAdded(int(batch.size()));
}

void TFilesSearch::WorkerDone()
{
    {
        // Workers end only after an abort or after the walk is done. A walker still blocked on a
        // full queue can only be waiting in the abort case, and this wakes it so the wait below
        // can join it.
        std::lock_guard lock(FRun->QueueLock);
        FRun->QueueChanged.notify_all();
    }
    for (QThread* thread : std::as_const(FThreads)) {
        thread->wait();
        delete thread;
    }
    FThreads.clear();
    // Takes any results still pending, so all of them are in FResults before Finished.
    Deliver();
    FBusy = false;
    // Finished carries whether the run was aborted.
    emit Finished(FAbort.load());
}
