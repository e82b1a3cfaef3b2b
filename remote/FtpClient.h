#pragma once

#include "config/RemoteConfig.h"
#include "remote/FtpListingParser.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

typedef void CURL;
class TCurlTransfer;

// An FTP client over libcurl, set up as the program's remote documents need
// it: active data connections, binary transfers, 20 s without data ends a
// transfer, 10 s to wait for the server's data connection. It keeps one
// control connection between calls, logged in with the host's user. Every
// call blocks its caller but lets events run (see TCurlTransfer); on failure
// ErrorText() names the host, what failed and the server's last reply.
class TFtpClient : public QObject
{
    Q_OBJECT

public:
    explicit TFtpClient(QObject* parent = nullptr);
    ~TFtpClient() override;

    void SetHost(const TRemoteData& host);
    const TRemoteData& Host() const { return FHost; }

    // Connects and logs in; the current directory becomes the login directory.
    // A new connection forgets an earlier cancel; otherwise a cancel ends
    // every call until Transfer()->Reset().
    bool Connect();
    void Disconnect();
    bool Connected() const { return FConnected; }
    // The absolute directory the last listing showed; "/" for the root.
    QString CurrentDir() const { return FCurrentDir; }

    // Changes to `dir` (absolute, relative to the current one, or "..") and
    // lists it; on success it becomes the current directory.
    std::optional<QList<TFtpEntry>> ChangeDirAndList(const QString& dir);
    // The server's size for the file, or -1 when it gives none.
    qint64 FileSize(const QString& remotePath);
    std::optional<QByteArray> Download(const QString& remotePath);
    // Stores `bytes` under `remotePath`, replacing the file there.
    bool Upload(const QString& remotePath, const QByteArray& bytes);
    // Bytes of the last upload handed to the server's data connection.
    qsizetype UploadedBytes() const { return FUploadOffset; }
    bool MakeDir(const QString& remotePath);
    bool RemoveDir(const QString& remotePath);
    bool DeleteFile(const QString& remotePath);

    // `name` inside the current directory, as an absolute path.
    QString PathInCurrentDir(const QString& name) const;
    // `dir` resolved against the current directory; ".." is its parent.
    QString ResolveDir(const QString& dir) const;

    QString ErrorText() const { return FErrorText; }
    // The running transfer: its progress, and cancelling it.
    TCurlTransfer* Transfer() const { return FTransfer; }

signals:
    // What the client is doing, for a status line.
    void Status(const QString& text);

private:
    // Sets the options every request shares on a fresh handle state.
    void Prepare(const QString& url);
    // Runs the prepared request; false with ErrorText set on failure.
    bool Run(const QString& what);
    // Sends one command after the login, such as "MKD /a/b".
    bool RunCommand(const QByteArray& command, const QString& what);
    QString Url(const QString& absolutePath, bool directory) const;
    static size_t Discard(char* data, size_t size, size_t count, void* unused);
    static size_t WriteToBuffer(char* data, size_t size, size_t count, void* buffer);
    static size_t ReadFromBuffer(char* data, size_t size, size_t count, void* self);
    static size_t KeepReply(char* data, size_t size, size_t count, void* self);

    TRemoteData FHost;
    CURL* FHandle = nullptr;
    TCurlTransfer* FTransfer;
    bool FConnected = false;
    QString FCurrentDir = QStringLiteral("/");
    QString FErrorText;
    // Filled on the transfer's thread, read after it ended.
    QByteArray FLastReply;
    QByteArray FLastErrorReply;
    QByteArray FUpload;
    qsizetype FUploadOffset = 0;
    char FErrorBuffer[256] = {};
};
