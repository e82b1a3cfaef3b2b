#pragma once

#include <QObject>
#include <QString>

class QWidget;
class TCommandGuard;
class TFtpClient;
class TTransferForm;

// Sends a saved remote document back to its host: connects anew with the
// host's record, uploads, disconnects. A transfer that takes a moment shows
// a window and the taskbar progress, and can be cancelled; meanwhile the
// user's commands are refused.
class TRemoteUploader : public QObject
{
    Q_OBJECT

public:
    TRemoteUploader(TCommandGuard* guard, QWidget* window, QObject* parent = nullptr);
    ~TRemoteUploader() override;

    // False with ErrorText set when the host is gone, the login or the
    // transfer failed, or the user cancelled.
    bool Upload(const QString& hostID, const QString& remotePath, const QByteArray& bytes);
    QString ErrorText() const { return FErrorText; }

    // The window of the running upload; null when there is none.
    TTransferForm* Form() const { return FForm; }
    // How long a transfer runs before its window shows.
    int ShowDelay = 400;

signals:
    // The window has just been shown.
    void FormShown(TTransferForm* form);

private:
    TCommandGuard* FGuard;
    QWidget* FWindow;
    TFtpClient* FClient;
    TTransferForm* FForm = nullptr;
    QString FErrorText;
};
