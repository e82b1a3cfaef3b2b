/*
 * Wraps one reused libcurl easy handle in FTP requests. Prepare resets the handle and sets the
 * options every request shares, each public call adds its own options, and Run performs the
 * request through TCurlTransfer and turns a failure into ErrorText. Paths pass through
 * NormalizePath and Url, so every request names an absolute, percent-encoded path. The handle, the
 * reply lines caught by KeepReply and the upload buffer are member state, so calls must not
 * overlap. Run discards the handle after errors that leave the connection unusable, and the next
 * Prepare starts a fresh one.
 */
#include "remote/FtpClient.h"

#include "remote/CurlTransfer.h"

#include <QUrl>

#include <curl/curl.h>

namespace {
// "/a//b/../c/" becomes "/a/c"; the root stays "/".
QString NormalizePath(const QString& path)
{
    // Segments are kept on a stack: "." is dropped and ".." pops one, so "/../x" stays at the root
    // as "/x", and an empty or all-dot path gives "/".
    QStringList kept;
    for (const QString& segment : path.split(u'/', Qt::SkipEmptyParts)) {
        if (segment == QStringLiteral("."))
            continue;
        if (segment == QStringLiteral("..")) {
            if (!kept.isEmpty())
                kept.removeLast();
            continue;
        }
        kept.append(segment);
    }
    return u'/' + kept.join(u'/');
}

// These are the errors after which Run throws the handle away, because the control connection is
// gone or in an unknown state; any other failure, such as a missing file, keeps the handle for the
// next request.
bool LosesConnection(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_LOGIN_DENIED:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT:
    case CURLE_FTP_WEIRD_SERVER_REPLY:
    case CURLE_ABORTED_BY_CALLBACK:
    case CURLE_PARTIAL_FILE:
    case CURLE_UPLOAD_FAILED:
        return true;
    default:
        return false;
    }
}
} // namespace

TFtpClient::TFtpClient(QObject* parent)
    : QObject(parent)
    , FTransfer(new TCurlTransfer(this))
{
    // libcurl needs its global setup before the first curl_easy_init, which Prepare calls later.
    TCurlTransfer::GlobalInit();
}

TFtpClient::~TFtpClient()
{
    Disconnect();
}

void TFtpClient::SetHost(const TRemoteData& host)
{
    // The same host keeps the open connection; a different one closes it so the next request logs
    // in anew.
    if (!(host == FHost))
        Disconnect();
    FHost = host;
}

void TFtpClient::Disconnect()
{
    // Status is reported only when a handle existed, so a second call stays silent.
    if (FHandle) {
        curl_easy_cleanup(FHandle);
        FHandle = nullptr;
        emit Status(tr("Disconnected."));
    }
    FConnected = false;
}

QString TFtpClient::Url(const QString& absolutePath, bool directory) const
{
    QString host = FHost.HostName.trimmed();
    if (host.contains(u':'))
        host = u'[' + host + u']';
    QStringList segments;
    // Each segment is percent-encoded on its own, so a blank or "#" in a name cannot change the
    // URL's structure; the slashes between segments stay literal.
    for (const QString& segment : NormalizePath(absolutePath).split(u'/', Qt::SkipEmptyParts))
        segments.append(QString::fromLatin1(QUrl::toPercentEncoding(segment)));
    // "%2F" makes the path absolute rather than relative to the login directory.
    QString url = QStringLiteral("ftp://%1:%2/").arg(host).arg(quint16(FHost.HostPort)) + QStringLiteral("%2F")
                  + segments.join(u'/');
    // A trailing slash makes libcurl treat the path as a directory and list it instead of fetching
    // a file.
    if (directory)
        url += u'/';
    return url;
}

void TFtpClient::Prepare(const QString& url)
{
    // The handle is created lazily: on the first request, or after Disconnect or a lost connection
    // dropped the old one.
    if (!FHandle)
        FHandle = curl_easy_init();
    // A reset keeps the live connection, so the login is not repeated.
    curl_easy_reset(FHandle);
    // Reply and error texts are cleared per request, so a failure never reports a server line from
    // an earlier request.
    FLastReply.clear();
    FLastErrorReply.clear();
    FErrorBuffer[0] = '\0';
    const QByteArray urlBytes = url.toUtf8();
    curl_easy_setopt(FHandle, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(FHandle, CURLOPT_USERNAME, FHost.UserName.toUtf8().constData());
    curl_easy_setopt(FHandle, CURLOPT_PASSWORD, FHost.UserPass.toUtf8().constData());
    // Active mode: the server connects back to the address of the control connection.
    curl_easy_setopt(FHandle, CURLOPT_FTPPORT, "-");
    curl_easy_setopt(FHandle, CURLOPT_FTP_USE_EPSV, 0L);
    // The 10 s accept time-out bounds the wait for the server to open the data connection; the
    // next two bound connecting and each control reply.
    curl_easy_setopt(FHandle, CURLOPT_ACCEPTTIMEOUT_MS, 10000L);
    curl_easy_setopt(FHandle, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(FHandle, CURLOPT_SERVER_RESPONSE_TIMEOUT, 20L);
    // No byte for 20 s ends a transfer: the read time-out.
    curl_easy_setopt(FHandle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(FHandle, CURLOPT_LOW_SPEED_TIME, 20L);
    // SINGLECWD changes to the file's directory with one CWD of the whole path, then acts on the
    // bare file name.
    curl_easy_setopt(FHandle, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    // Binary mode: bytes arrive and leave unchanged.
    curl_easy_setopt(FHandle, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(FHandle, CURLOPT_ERRORBUFFER, FErrorBuffer);
    curl_easy_setopt(FHandle, CURLOPT_HEADERFUNCTION, &TFtpClient::KeepReply);
    // Requests without a body would otherwise print what they learn.
    curl_easy_setopt(FHandle, CURLOPT_WRITEFUNCTION, &TFtpClient::Discard);
    // KeepReply gets this client through HEADERDATA; callers that need the body replace the write
    // function and its data after Prepare.
    curl_easy_setopt(FHandle, CURLOPT_HEADERDATA, this);
}

// libcurl hands the FTP server's reply lines to the header callback. The last non-blank line is
// kept, and the last one starting with 4 or 5 (an FTP error code) is kept apart for Run's message.
// Returning the full length tells libcurl the line was consumed; any other value would abort the
// transfer.
size_t TFtpClient::KeepReply(char* data, size_t size, size_t count, void* self)
{
    auto* client = static_cast<TFtpClient*>(self);
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    if (!line.isEmpty()) {
        client->FLastReply = line;
        if (line.startsWith('4') || line.startsWith('5'))
            client->FLastErrorReply = line;
    }
    return size * count;
}

bool TFtpClient::Run(const QString& what)
{
    // The error text and the transfer's state are reset first, so ErrorText only ever describes
    // this request.
    FErrorText.clear();
    FTransfer->Reset();
    const auto code = CURLcode(FTransfer->Perform(FHandle));
    if (code == CURLE_OK) {
        // Any success marks the client connected, including the first request after a lost
        // connection.
        FConnected = true;
        return true;
    }
    // The most specific reason wins: libcurl's error buffer, else its generic text for the code,
    // and a cancel overrides both.
    QString reason = QString::fromUtf8(FErrorBuffer).trimmed();
    if (reason.isEmpty())
        reason = QString::fromUtf8(curl_easy_strerror(code));
    if (code == CURLE_ABORTED_BY_CALLBACK)
        reason = tr("cancelled by the user");
    const QByteArray reply = !FLastErrorReply.isEmpty() ? FLastErrorReply : QByteArray();
    // Example result: Downloading "/a.txt" on myhost: reason; the server replied "550 No such
    // file".
    FErrorText = reply.isEmpty() ? tr("%1 on %2: %3").arg(what, FHost.HostName, reason)
                                 : tr("%1 on %2: %3; the server replied \"%4\"")
                                       .arg(what, FHost.HostName, reason, QString::fromUtf8(reply));
    if (LosesConnection(code)) {
        // What is left of the connection is of no use to the next request.
        curl_easy_cleanup(FHandle);
        FHandle = nullptr;
        FConnected = false;
    }
    return false;
}

bool TFtpClient::Connect()
{
    Disconnect();
    emit Status(tr("Connecting to %1...").arg(FHost.HostName));
    Prepare(Url(QStringLiteral("/"), true));
    // NOBODY on the root directory logs in and changes directory without opening a data
    // connection, so a successful Run proves the login.
    curl_easy_setopt(FHandle, CURLOPT_NOBODY, 1L);
    if (!Run(tr("Connecting")))
        return false;
    const char* entry = nullptr;
    // The entry path is the server's directory right after login. It may lack the leading slash,
    // which is added before normalizing, so "home/u" becomes "/home/u"; without an entry path the
    // root is assumed.
    curl_easy_getinfo(FHandle, CURLINFO_FTP_ENTRY_PATH, &entry);
    const QString entryPath = entry ? QString::fromUtf8(entry) : QStringLiteral("/");
    FCurrentDir = NormalizePath(entryPath.startsWith(u'/') ? entryPath : u'/' + entryPath);
    emit Status(tr("Connected."));
    return true;
}

QString TFtpClient::ResolveDir(const QString& dir) const
{
    // Absolute input ignores the current directory; otherwise the input is appended to it.
    // Example: current "/pub" with ".." gives "/", and with "docs" gives "/pub/docs".
    if (dir.startsWith(u'/'))
        return NormalizePath(dir);
    return NormalizePath(FCurrentDir + u'/' + dir);
}

QString TFtpClient::PathInCurrentDir(const QString& name) const
{
    return NormalizePath(FCurrentDir + u'/' + name);
}

// Swallows the bodies of requests that want none; returning the full length keeps libcurl from
// reporting a write error.
size_t TFtpClient::Discard(char*, size_t size, size_t count, void*)
{
    return size * count;
}

size_t TFtpClient::WriteToBuffer(char* data, size_t size, size_t count, void* buffer)
{
    static_cast<QByteArray*>(buffer)->append(data, qsizetype(size * count));
    return size * count;
}

// Copies at most size*count bytes from FUpload, starting at FUploadOffset, and advances the offset
// that UploadedBytes reports. Example: 10000 bytes and a 16384-byte buffer give 10000, then 0, and
// the 0 ends the upload. Empty bytes end it at once, which creates an empty file.
size_t TFtpClient::ReadFromBuffer(char* data, size_t size, size_t count, void* self)
{
    auto* client = static_cast<TFtpClient*>(self);
    const qsizetype length = qMin(qsizetype(size * count), client->FUpload.size() - client->FUploadOffset);
    memcpy(data, client->FUpload.constData() + client->FUploadOffset, size_t(length));
    client->FUploadOffset += length;
    return size_t(length);
}

std::optional<QList<TFtpEntry>> TFtpClient::ChangeDirAndList(const QString& dir)
{
    const QString target = ResolveDir(dir);
    emit Status(tr("Listing %1...").arg(target));
    QByteArray listing;
    Prepare(Url(target, true));
    curl_easy_setopt(FHandle, CURLOPT_WRITEFUNCTION, &TFtpClient::WriteToBuffer);
    curl_easy_setopt(FHandle, CURLOPT_WRITEDATA, &listing);
    if (!Run(tr("Listing \"%1\"").arg(target)))
        return std::nullopt;
    // The current directory moves only once the listing succeeded, so a failed change leaves the
    // client where it was.
    FCurrentDir = target;
    emit Status(tr("Ready."));
    return TFtpListingParser::Parse(listing);
}

qint64 TFtpClient::FileSize(const QString& remotePath)
{
    Prepare(Url(remotePath, false));
    // Without a body the request only asks for the size; CONTENT_LENGTH_DOWNLOAD_T stays -1 when
    // the server gives none.
    curl_easy_setopt(FHandle, CURLOPT_NOBODY, 1L);
    if (!Run(tr("Asking the size of \"%1\"").arg(remotePath)))
        return -1;
    curl_off_t size = -1;
    curl_easy_getinfo(FHandle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    return qint64(size);
}

std::optional<QByteArray> TFtpClient::Download(const QString& remotePath)
{
    emit Status(tr("Downloading %1...").arg(remotePath));
    QByteArray bytes;
    Prepare(Url(remotePath, false));
    curl_easy_setopt(FHandle, CURLOPT_WRITEFUNCTION, &TFtpClient::WriteToBuffer);
    curl_easy_setopt(FHandle, CURLOPT_WRITEDATA, &bytes);
    if (!Run(tr("Downloading \"%1\"").arg(remotePath)))
        return std::nullopt;
    emit Status(tr("Ready."));
    return bytes;
}

bool TFtpClient::Upload(const QString& remotePath, const QByteArray& bytes)
{
    emit Status(tr("Uploading %1...").arg(remotePath));
    // The bytes are held in a member because ReadFromBuffer reaches them through the client
    // pointer. They are dropped after Run, while the offset stays for UploadedBytes.
    FUpload = bytes;
    FUploadOffset = 0;
    Prepare(Url(remotePath, false));
    curl_easy_setopt(FHandle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(FHandle, CURLOPT_READFUNCTION, &TFtpClient::ReadFromBuffer);
    curl_easy_setopt(FHandle, CURLOPT_READDATA, this);
    // Tells libcurl the exact size ahead of the data.
    curl_easy_setopt(FHandle, CURLOPT_INFILESIZE_LARGE, curl_off_t(bytes.size()));
    const bool uploaded = Run(tr("Uploading \"%1\"").arg(remotePath));
    FUpload.clear();
    if (uploaded)
        emit Status(tr("Ready."));
    return uploaded;
}

bool TFtpClient::RunCommand(const QByteArray& command, const QString& what)
{
    Prepare(Url(QStringLiteral("/"), true));
    // QUOTE commands run after login and before the bodiless request on the root, so the command
    // runs without any data transfer.
    curl_slist* commands = curl_slist_append(nullptr, command.constData());
    curl_easy_setopt(FHandle, CURLOPT_QUOTE, commands);
    curl_easy_setopt(FHandle, CURLOPT_NOBODY, 1L);
    const bool done = Run(what);
    // Run may have freed the handle. Otherwise the quote list is unset before it is freed, because
    // the handle keeps pointing at it.
    if (FHandle)
        curl_easy_setopt(FHandle, CURLOPT_QUOTE, nullptr);
    curl_slist_free_all(commands);
    return done;
}

bool TFtpClient::MakeDir(const QString& remotePath)
{
    // Paths are normalized and sent as absolute paths; for example, "/a/./b/" gives "MKD /a/b".
    const QString path = NormalizePath(remotePath);
    return RunCommand("MKD " + path.toUtf8(), tr("Creating the directory \"%1\"").arg(path));
}

bool TFtpClient::RemoveDir(const QString& remotePath)
{
    const QString path = NormalizePath(remotePath);
    return RunCommand("RMD " + path.toUtf8(), tr("Deleting the directory \"%1\"").arg(path));
}

bool TFtpClient::DeleteFile(const QString& remotePath)
{
    const QString path = NormalizePath(remotePath);
    return RunCommand("DELE " + path.toUtf8(), tr("Deleting the file \"%1\"").arg(path));
}
