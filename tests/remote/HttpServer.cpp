/*
 * A small HTTP server for tests, built on a QTcpServer bound to 127.0.0.1. Each accepted socket's
 * readyRead is handed to Answer, which gathers bytes in a socket property until the blank line
 * that ends the head, records that head, and answers from the route for the request path or with
 * 404. Ordinary answers then close the connection, while stalled sockets are kept in FStalled
 * until the destructor aborts any that still exist. Sockets delete themselves once disconnected.
 */
#include "tests/remote/HttpServer.h"

THttpServer::THttpServer()
{
    connect(&FServer, &QTcpServer::newConnection, this, [this] {
        // One newConnection signal can stand for several waiting sockets, so the loop takes every
        // pending one.
        while (QTcpSocket* socket = FServer.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

THttpServer::~THttpServer()
{
    // A QPointer reads as null once its socket has been deleted, so only sockets that are still
    // alive are aborted.
    for (const QPointer<QTcpSocket>& socket : std::as_const(FStalled))
        if (socket)
            socket->abort();
}

bool THttpServer::Listen()
{
    return FServer.listen(QHostAddress::LocalHost);
}

QString THttpServer::Url(const QString& path) const
{
    // serverPort is known only once Listen has succeeded.
    return QStringLiteral("http://127.0.0.1:%1%2").arg(FServer.serverPort()).arg(path);
}

void THttpServer::Serve(const QString& path, const QByteArray& response, bool stall)
{
    // Serving the same path again replaces its earlier route.
    FRoutes.insert(path, {response, stall});
}

QByteArray THttpServer::Response(const QByteArray& status, const QByteArray& headers, const QByteArray& body)
{
    return "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " + QByteArray::number(body.size())
           + "\r\nConnection: close\r\n\r\n" + body;
}

void THttpServer::Answer(QTcpSocket* socket)
{
    // The head can arrive over several readyRead calls, so the bytes so far are kept on the socket
    // until "\r\n\r\n" shows up.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    head.truncate(end);
    FRequests.append(head);
    // The request line "GET /a HTTP/1.1" splits on blanks, so the second word, "/a", is the path.
    const QList<QByteArray> words = head.left(head.indexOf("\r\n")).split(' ');
    const QString path = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
    const TRoute route =
        FRoutes.value(path, {Response("404 Not Found", "Content-Type: text/plain\r\n", "no such page"), false});
    socket->write(route.Response);
    socket->flush();
    // A stalled socket keeps its connection open with nothing more sent.
    if (route.Stall)
        FStalled.append(socket);
    else
        socket->disconnectFromHost();
}
