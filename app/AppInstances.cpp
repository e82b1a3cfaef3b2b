#include "app/AppInstances.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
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

// Copies with another HOME or configuration keep sessions and histories of
// their own, so they must not meet; two spellings of one folder must. Hashed,
// as a socket path has room for about a hundred bytes.
QString InstanceKey(const QString& configDir)
{
    QString folder = QFileInfo(configDir).canonicalFilePath();
    if (folder.isEmpty())
        folder = QDir::cleanPath(QDir(configDir).absolutePath());
    const QByteArray key = (UserName() + QLatin1Char('\n') + folder).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16));
}

// The temporary folder is shared with every user; the runtime folder is the
// user's own.
QString SocketFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}
} // namespace

TAppInstances::TAppInstances(const QString& identifier, const QString& configDir, QObject* parent)
    : QObject(parent)
    , FServerName(QDir(SocketFolder()).filePath(identifier + QLatin1Char('-') + InstanceKey(configDir)))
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
    QLockFile lock(FServerName + QStringLiteral(".lock"));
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
