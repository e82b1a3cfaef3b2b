#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

#include <memory>
#include <QStringList>

class QLocalSocket;

// Keeps one running copy of the program per user and configuration folder. A
// copy registers itself under a fixed identifier; a copy started later with
// the same configuration hands its command line (executable first) to the
// registered one instead of running.
class TAppInstances : public QObject
{
    Q_OBJECT

public:
    explicit TAppInstances(const QString& identifier, const QString& configDir, QObject* parent = nullptr);
    ~TAppInstances() override;

    // When a registered copy answers, sends it `commandLine` as it is and
    // returns true: this copy should then end. Otherwise registers this copy
    // and returns false. The running copy has a working directory of its
    // own, so the paths in `commandLine` must not depend on this one's.
    // When a registered copy is alive but does not answer, returns true
    // without registering; OwnerUnreachable() then tells so.
    bool ForwardOrRegister(const QStringList& commandLine);
    bool OwnerUnreachable() const { return FOwnerUnreachable; }

    // Registered copies receive command lines; an inactive one withdraws its
    // registration, so copies started later run on their own.
    void SetActive(bool active);
    bool Active() const { return FServer.isListening(); }

    // The socket's full path: in XDG_RUNTIME_DIR when set, else in a folder
    // of the temporary folder that only this user can enter. Empty when that
    // folder is not safe to use; copies then run on their own.
    QString ServerName() const { return FServerName; }

signals:
    void ReceiveCmdLine(const QStringList& parameters);

private:
    enum class TForward { Sent, NoAnswer, Stranger };
    TForward Forward(const QStringList& commandLine);
    bool Register();
    bool Listen();
    bool TakeOwnership();
    bool IsAnswered() const;
    void AcceptConnection();
    void ReadCommandLine(QLocalSocket* socket);

    QString FServerName;
    QLocalServer FServer;
    // Held while registered: names the process that owns the socket.
    std::unique_ptr<QLockFile> FOwnerLock;
    bool FOwnerUnreachable = false;
};
