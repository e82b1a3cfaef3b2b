#include "app/AppInstances.h"

#include <QDataStream>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>

namespace {
constexpr int ConnectTimeoutMs = 1000;
constexpr int WriteTimeoutMs = 3000;
constexpr int LockTimeoutMs = 3000;

QString UserName()
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("LOGNAME");
    return user.isEmpty() ? QStringLiteral("user") : user;
}
} // namespace

TAppInstances::TAppInstances(const QString& identifier, QObject* parent)
    : QObject(parent)
    , FServerName(identifier + QLatin1Char('-') + UserName())
{
    FServer.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&FServer, &QLocalServer::newConnection, this, &TAppInstances::AcceptConnection);
}

TAppInstances::~TAppInstances()
{
    FServer.close();
}

bool TAppInstances::ForwardOrRegister(const QStringList& commandLine)
{
    // Two copies started together must not both take the name.
    QLockFile lock(QDir::temp().filePath(FServerName + QStringLiteral(".lock")));
    lock.tryLock(LockTimeoutMs);
    if (Forward(commandLine))
        return true;
    Register();
    return false;
}

void TAppInstances::SetActive(bool active)
{
    if (active == Active())
        return;
    if (active)
        Register();
    else
        FServer.close();
}

bool TAppInstances::Forward(const QStringList& commandLine)
{
    QLocalSocket socket;
    socket.connectToServer(FServerName);
    if (!socket.waitForConnected(ConnectTimeoutMs))
        return false;

    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << commandLine;
    socket.write(message);
    socket.flush();
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(WriteTimeoutMs)) {
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(WriteTimeoutMs);
    return true;
}

bool TAppInstances::Register()
{
    // Listening would silently take the name from a copy that still runs.
    if (IsAnswered())
        return false;
    // A socket file nobody answers on was left by a crashed copy.
    QLocalServer::removeServer(FServerName);
    return FServer.listen(FServerName);
}

bool TAppInstances::IsAnswered() const
{
    QLocalSocket socket;
    socket.connectToServer(FServerName);
    return socket.waitForConnected(ConnectTimeoutMs);
}

void TAppInstances::AcceptConnection()
{
    while (QLocalSocket* socket = FServer.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadCommandLine(socket); });
        if (socket->bytesAvailable() > 0)
            ReadCommandLine(socket);
    }
}

void TAppInstances::ReadCommandLine(QLocalSocket* socket)
{
    QDataStream in(socket);
    in.setVersion(QDataStream::Qt_6_0);
    in.startTransaction();
    QStringList parameters;
    in >> parameters;
    if (!in.commitTransaction())
        return; // the rest is still on its way
    socket->disconnectFromServer();
    emit ReceiveCmdLine(parameters);
}
