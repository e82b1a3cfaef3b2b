/*
 * Runs a libcurl transfer on a worker thread while a local event loop on the calling thread polls
 * for its end. Progress passes from libcurl's callback to that thread through atomics and is
 * emitted only when it changed.
 */
#include "remote/CurlTransfer.h"

#include <QEventLoop>
#include <QTimer>

#include <curl/curl.h>

#include <mutex>
#include <thread>

TCurlTransfer::TCurlTransfer(QObject* parent)
    : QObject(parent)
{
}

void TCurlTransfer::GlobalInit()
{
    static std::once_flag once;
    // curl_global_init is not thread-safe, so call_once runs it a single time however many
    // transfers start.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

int TCurlTransfer::ProgressCallback(void* self, qint64 downloadTotal, qint64 downloaded, qint64 uploadTotal,
                                    qint64 uploaded)
{
    auto* transfer = static_cast<TCurlTransfer*>(self);
    // Upload figures are used as soon as any upload shows; a pure download reports 0 and 0 for
    // them, so its own counts are used.
    const bool uploading = uploadTotal > 0 || uploaded > 0;
    transfer->FDone = uploading ? uploaded : downloaded;
    transfer->FTotal = uploading ? uploadTotal : downloadTotal;
    // A nonzero return makes libcurl abort the transfer.
    return transfer->FCancelled ? 1 : 0;
}

void TCurlTransfer::ReportProgress()
{
    const qint64 done = FDone;
    const qint64 total = FTotal;
    if (done == FReportedDone && total == FReportedTotal)
        return;
    FReportedDone = done;
    FReportedTotal = total;
    emit Progress(done, total);
}

int TCurlTransfer::Perform(CURL* handle)
{
    GlobalInit();
    FDone = 0;
    FTotal = 0;
    // -1 never matches a real count, so the first poll emits even 0 of 0.
    FReportedDone = -1;
    FReportedTotal = -1;
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &TCurlTransfer::ProgressCallback);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);

    std::atomic<bool> finished = false;
    CURLcode result = CURLE_OK;
    std::thread worker([&] {
        result = curl_easy_perform(handle);
        finished = true;
    });
    // A short poll instead of a queued signal: the loop cannot miss an end
    // that comes before it starts, and progress repaints at a calm pace.
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, &loop, [&] {
        ReportProgress();
        if (finished)
            loop.quit();
    });
    poll.start();
    loop.exec();
    // The worker captures these locals by reference, so it must end before they go.
    worker.join();
    // A last report after the end, since the loop may quit before showing the final counts.
    ReportProgress();
    return int(result);
}
