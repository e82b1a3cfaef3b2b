#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

class QIODevice;
class TCurlTransfer;

// What an HTTP GET brought back.
struct THttpResponse
{
    int Status = 0;
    QByteArray ContentType;
    QByteArray Body; // empty when the body went to a device
    QString FinalUrl;
};

// HTTP(S) GET over libcurl as the program's web features want it: redirects
// followed, the program's User-Agent and Accept headers, cookies kept for the
// request. Each call blocks its caller but lets events run (see
// TCurlTransfer). A status of 400 or above is a failure; ErrorText() then
// names the address and the server's answer.
class THttpClient : public QObject
{
    Q_OBJECT

public:
    explicit THttpClient(QObject* parent = nullptr);

    // No byte for this long ends the transfer; 0 keeps libcurl's default.
    int ReadTimeoutMs = 0;

    std::optional<THttpResponse> Get(const QString& url);
    // Writes the body to `device` as it arrives.
    std::optional<THttpResponse> GetInto(const QString& url, QIODevice* device);

    QString ErrorText() const { return FErrorText; }
    TCurlTransfer* Transfer() const { return FTransfer; }

    // The body as text: a byte-order mark decides, then the charset of the
    // content type, then the UTF-8 test as for a local file.
    static QString DecodeBody(const QByteArray& body, const QByteArray& contentType);

private:
    std::optional<THttpResponse> Run(const QString& url, QIODevice* device);

    TCurlTransfer* FTransfer;
    QString FErrorText;
};
