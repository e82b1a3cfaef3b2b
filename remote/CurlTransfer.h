#pragma once

#include <QObject>
#include <QString>

#include <atomic>

typedef void CURL;

// Runs one libcurl transfer on a worker thread while the calling (user
// interface) thread keeps its events running, so progress repaints and a
// cancel button works. Perform returns when the transfer has ended; callers
// that let events run this way mark it with TCommandGuard::TEventsAllowed.
class TCurlTransfer : public QObject
{
    Q_OBJECT

public:
    explicit TCurlTransfer(QObject* parent = nullptr);

    // Makes libcurl ready; call once from the main thread before the first
    // transfer (every Perform does).
    static void GlobalInit();

    // Runs curl_easy_perform on `handle` (set up by the caller, except for the
    // progress options this class sets) and returns its result code.
    int Perform(CURL* handle);
    // Ends the running transfer at its next progress step; Perform then
    // returns CURLE_ABORTED_BY_CALLBACK.
    void Cancel() { FCancelled = true; }
    bool Cancelled() const { return FCancelled; }
    // Clears the cancel mark, for the next transfer.
    void Reset() { FCancelled = false; }

signals:
    // Bytes moved so far and the size when known (0 when not), on the caller's thread.
    void Progress(qint64 done, qint64 total);

private:
    static int ProgressCallback(void* self, qint64 downloadTotal, qint64 downloaded, qint64 uploadTotal,
                                qint64 uploaded);
    void ReportProgress();

    std::atomic<bool> FCancelled = false;
    std::atomic<qint64> FDone = 0;
    std::atomic<qint64> FTotal = 0;
    qint64 FReportedDone = -1;
    qint64 FReportedTotal = -1;
};
