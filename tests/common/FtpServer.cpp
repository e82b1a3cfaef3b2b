/*
 * Runs the helper FTP server as a child process over a fresh temporary root, and gives tests host
 * records for reaching it and direct disk access to the files it serves. The port in both host
 * records comes from the first line the server prints, so Start must succeed before they are
 * usable.
 */
#include "tests/common/FtpServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TFtpServer::TFtpServer() = default;

TFtpServer::~TFtpServer()
{
    // Only a server that is still running is killed, and the wait of up to five seconds lets the
    // process end before the object is destroyed.
    if (FProcess.state() != QProcess::NotRunning) {
        FProcess.kill();
        FProcess.waitForFinished(5000);
    }
}

bool TFtpServer::Start()
{
    // The system's interpreter, which has the Debian package's module.
    const QString python =
        QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
    FProcess.setProcessChannelMode(QProcess::SeparateChannels);
    FProcess.start(python, {QStringLiteral(TOVEL_FTP_SERVER_SCRIPT), FRoot.path()});
    if (!FProcess.waitForStarted(10000)) {
        FErrorText = FProcess.errorString();
        return false;
    }
    // The server announces its port as one line on standard output. Each wait allows ten seconds,
    // and a timeout reports whatever the server wrote to standard error.
    while (!FProcess.canReadLine()) {
        if (!FProcess.waitForReadyRead(10000)) {
            FErrorText = QString::fromLocal8Bit(FProcess.readAllStandardError());
            return false;
        }
    }
    // A line that is not a number gives port 0, which Start reports as failure.
    FPort = quint16(FProcess.readLine().trimmed().toUInt());
    return FPort != 0;
}

TRemoteData TFtpServer::UserHost() const
{
    TRemoteData host;
    host.HostName = QStringLiteral("127.0.0.1");
    host.HostPort = FPort;
    host.UserName = QStringLiteral("tovel");
    host.UserPass = QStringLiteral("secret");
    return host;
}

TRemoteData TFtpServer::AnonymousHost() const
{
    TRemoteData host = UserHost();
    host.UserName = QStringLiteral("anonymous");
    host.UserPass = QStringLiteral("guest@example.org");
    return host;
}

QString TFtpServer::Write(const QString& relativePath, const QByteArray& content) const
{
    const QString path = FRoot.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

QByteArray TFtpServer::Read(const QString& relativePath) const
{
    QFile file(FRoot.filePath(relativePath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
