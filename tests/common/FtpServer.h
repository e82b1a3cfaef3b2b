#pragma once

#include "config/RemoteConfig.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A pyftpdlib server on 127.0.0.1 for one test, serving a fresh folder.
// User "tovel"/"secret" may write; "anonymous" may only read. An upload to a
// file named "drop..." loses its connection after 64 KiB; a file named
// "slow..." is sent at 4 MB/s.
class TFtpServer
{
public:
    TFtpServer();
    ~TFtpServer();

    // False (with the reason in ErrorText) when the server did not start.
    bool Start();
    QString ErrorText() const { return FErrorText; }
    quint16 Port() const { return FPort; }
    QString Root() const { return FRoot.path(); }

    // A host record for the writing user.
    TRemoteData UserHost() const;
    TRemoteData AnonymousHost() const;

    // Files on the server's disk.
    QString Write(const QString& relativePath, const QByteArray& content) const;
    QByteArray Read(const QString& relativePath) const;

private:
    QTemporaryDir FRoot;
    QProcess FProcess;
    quint16 FPort = 0;
    QString FErrorText;
};
