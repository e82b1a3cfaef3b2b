/*
 * Performs one HTTP(S) GET per call on a fresh libcurl handle, which is cleaned up before the call
 * returns. The body flows through Write into either the response buffer or a caller's device, and
 * KeepStatusLine keeps the final status line. After the transfer, the status, content type and
 * final address are copied out of the handle. Transport errors and statuses of 400 and above
 * become ErrorText and an empty result; DecodeBody then turns the bytes into text.
 */
#include "remote/HttpClient.h"

#include "base/EncodingDetector.h"
#include "base/IcuConverter.h"
#include "remote/CurlTransfer.h"

#include <QIODevice>
#include <QRegularExpression>

#include <curl/curl.h>

#include <stdexcept>

namespace {
struct TSink
{
    QByteArray* Buffer = nullptr;
    QIODevice* Device = nullptr;
    bool Failed = false;
};

size_t Write(char* data, size_t size, size_t count, void* target)
{
    auto* sink = static_cast<TSink*>(target);
    const qsizetype length = qsizetype(size * count);
    // With a device, every chunk must be written whole. A short write sets Failed and returns 0,
    // which makes libcurl abort with a write error, so Run can report the device's own error.
    if (sink->Device) {
        if (sink->Device->write(data, length) != length) {
            sink->Failed = true;
            return 0;
        }
    } else {
        sink->Buffer->append(data, length);
    }
    return size * count;
}

// The status line of the last response, after redirects.
size_t KeepStatusLine(char* data, size_t size, size_t count, void* target)
{
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    // Each response along a redirect chain has its own status line; each one overwrites the last,
    // and other header lines are ignored.
    if (line.startsWith("HTTP/"))
        *static_cast<QByteArray*>(target) = line;
    return size * count;
}
} // namespace

THttpClient::THttpClient(QObject* parent)
    : QObject(parent)
    , FTransfer(new TCurlTransfer(this))
{
    TCurlTransfer::GlobalInit();
}

std::optional<THttpResponse> THttpClient::Get(const QString& url)
{
    return Run(url, nullptr);
}

std::optional<THttpResponse> THttpClient::GetInto(const QString& url, QIODevice* device)
{
    return Run(url, device);
}

std::optional<THttpResponse> THttpClient::Run(const QString& url, QIODevice* device)
{
    FErrorText.clear();
    FTransfer->Reset();
    THttpResponse response;
    TSink sink{&response.Body, device};
    QByteArray statusLine;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* handle = curl_easy_init();
    const QByteArray urlBytes = url.trimmed().toUtf8();
    curl_easy_setopt(handle, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 20L);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "Mozilla (compatible;)");
    curl_slist* headers = curl_slist_append(nullptr, "Accept: text/html, */*");
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    // Cookies the server sets along the redirects are sent back, then forgotten.
    curl_easy_setopt(handle, CURLOPT_COOKIEFILE, "");
    // An empty list asks for every compression libcurl supports, and libcurl unpacks the body
    // before Write sees it.
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    // Only http and https are allowed, for the first request and for every redirect.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    if (ReadTimeoutMs > 0) {
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, long(ReadTimeoutMs));
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // The low-speed time is in whole seconds, rounded up, so 1500 ms gives 2 s; the connect
        // time-out keeps milliseconds.
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, long((ReadTimeoutMs + 999) / 1000));
    }
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &KeepStatusLine);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &statusLine);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);

    const auto code = CURLcode(FTransfer->Perform(handle));
    // The info is read before cleanup because the content-type and address strings belong to the
    // handle and end with it.
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    const char* contentType = nullptr;
    curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &contentType);
    const char* finalUrl = nullptr;
    curl_easy_getinfo(handle, CURLINFO_EFFECTIVE_URL, &finalUrl);
    response.Status = int(status);
    response.ContentType = contentType ? QByteArray(contentType) : QByteArray();
    response.FinalUrl = finalUrl ? QString::fromUtf8(finalUrl) : url;
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);

    if (code != CURLE_OK) {
        QString reason = QString::fromUtf8(errorBuffer).trimmed();
        if (reason.isEmpty())
            reason = QString::fromUtf8(curl_easy_strerror(code));
        if (code == CURLE_ABORTED_BY_CALLBACK)
            reason = tr("cancelled by the user");
        else if (sink.Failed && device)
            reason = device->errorString();
        FErrorText = tr("%1: %2").arg(url.trimmed(), reason);
        return std::nullopt;
    }
    // Without FAILONERROR libcurl succeeds on any status, so 400 and above are refused here. The
    // message names the final address and the status line, such as "HTTP/1.1 404 Not Found", or
    // just the number when no line came.
    if (status >= 400) {
        const QString answer = statusLine.isEmpty() ? QString::number(status) : QString::fromLatin1(statusLine);
        FErrorText = tr("%1: the server answered \"%2\"").arg(response.FinalUrl, answer);
        return std::nullopt;
    }
    return response;
}

QString THttpClient::DecodeBody(const QByteArray& body, const QByteArray& contentType)
{
    const TDetectedEncoding marked = TEncodingDetector::Detect(body);
    // A byte-order mark outranks the declared charset.
    if (marked.MarkLength > 0)
        return TEncodingDetector::Decode(body).Text;
    static const QRegularExpression charsetPattern(QStringLiteral("charset\\s*=\\s*\"?([^\";\\s]+)"),
                                                   QRegularExpression::CaseInsensitiveOption);
    // Example: for text/html; charset="ISO-8859-1" the capture is ISO-8859-1, because quotes,
    // semicolons and blanks end the name.
    const QRegularExpressionMatch charset = charsetPattern.match(QString::fromLatin1(contentType));
    if (charset.hasMatch()) {
        try {
            return TIcuConverter(charset.captured(1).toLatin1().constData()).ToUnicode(body);
        } catch (const std::runtime_error&) {
            // A charset nobody knows: read the bytes as if none were given.
        }
    }
    return TEncodingDetector::Decode(body).Text;
}
