#include "app/AppInstances.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int ConnectTimeoutMs = 1000;
constexpr int WriteTimeoutMs = 3000;
constexpr int LockTimeoutMs = 3000;
// How often a copy tries again to reach a registered copy that is alive but
// does not answer (stopped, or busy), a connection timeout each.
constexpr int BusyOwnerRetries = 3;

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

// The runtime folder is the user's own. The temporary folder is shared with
// every user, so the socket goes into a folder of it that only this user can
// enter; one that someone else made or opened up could hold a socket of
// theirs, and is not used.
QString SocketFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return runtime;
    const QString folder = QDir(QDir::tempPath()).filePath(QStringLiteral("tovel-%1").arg(::geteuid()));
    const QByteArray path = QFile::encodeName(folder);
    ::mkdir(path.constData(), 0700);
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid()
        || (status.st_mode & 077) != 0)
        return {};
    return folder;
}

bool PeerIsThisUser(qintptr descriptor)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::geteuid();
}

QString ServerPath(const QString& identifier, const QString& configDir)
{
    const QString folder = SocketFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(identifier + QLatin1Char('-') + InstanceKey(configDir));
}
} // namespace

TAppInstances::TAppInstances(const QString& identifier, const QString& configDir, QObject* parent)
    : QObject(parent)
    , FServerName(ServerPath(identifier, configDir))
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
    FOwnerUnreachable = false;
    if (FServerName.isEmpty())
        return false;
    // Two copies started together must not both take the name.
    QLockFile lock(FServerName + QStringLiteral(".lock"));
    lock.tryLock(LockTimeoutMs);
    const TForward forwarded = Forward(commandLine);
    if (forwarded == TForward::Sent)
        return true;
    // Someone else answers under the name: nothing goes to them, and their
    // socket is not ours to take.
    if (forwarded == TForward::Stranger || IsAnswered())
        return false;
    if (TakeOwnership()) {
        Listen();
        return false;
    }
    // The owner lives: taking its socket would leave two copies writing the
    // same session.
    for (int attempt = 0; attempt < BusyOwnerRetries; ++attempt)
        if (Forward(commandLine) == TForward::Sent)
            return true;
    FOwnerUnreachable = true;
    return true;
}

void TAppInstances::SetActive(bool active)
{
    if (active == Active())
        return;
    if (active) {
        Register();
    } else {
        FServer.close();
        FOwnerLock.reset();
    }
}

TAppInstances::TForward TAppInstances::Forward(const QStringList& commandLine)
{
    QLocalSocket socket;
    socket.connectToServer(FServerName);
    if (!socket.waitForConnected(ConnectTimeoutMs))
        return TForward::NoAnswer;
    if (!PeerIsThisUser(socket.socketDescriptor()))
        return TForward::Stranger;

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
    return TForward::Sent;
}

bool TAppInstances::Register()
{
    if (FServerName.isEmpty())
        return false;
    // Listening would silently take the name from a copy that still runs.
    if (IsAnswered() || !TakeOwnership())
        return false;
    return Listen();
}

bool TAppInstances::Listen()
{
    // The owner of a socket file nobody answers on has ended.
    QLocalServer::removeServer(FServerName);
    if (FServer.listen(FServerName))
        return true;
    FOwnerLock.reset();
    return false;
}

bool TAppInstances::TakeOwnership()
{
    if (FOwnerLock && FOwnerLock->isLocked())
        return true;
    auto lock = std::make_unique<QLockFile>(FServerName + QStringLiteral(".owner"));
    // Only a dead owner makes the lock stale, however long it has run.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    FOwnerLock = std::move(lock);
    return true;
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
        if (!PeerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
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
