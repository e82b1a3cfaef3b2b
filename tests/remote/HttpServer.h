#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

// A small HTTP server on 127.0.0.1 for one test. Each path has a raw
// response; a path without one answers 404. A "stall" response sends its
// bytes and then keeps the connection open without another byte.
class THttpServer : public QObject
{
    Q_OBJECT

public:
    THttpServer();
    ~THttpServer() override;

    bool Listen();
    QString Url(const QString& path) const;

    // A complete response: status line, headers and body.
    void Serve(const QString& path, const QByteArray& response, bool stall = false);
    static QByteArray Response(const QByteArray& status, const QByteArray& headers, const QByteArray& body);

    // Every request's head as received, in order.
    const QList<QByteArray>& Requests() const { return FRequests; }

private:
    struct TRoute
    {
        QByteArray Response;
        bool Stall = false;
    };

    void Answer(QTcpSocket* socket);

    QTcpServer FServer;
    QHash<QString, TRoute> FRoutes;
    QList<QByteArray> FRequests;
    QList<QPointer<QTcpSocket>> FStalled;
};
