/*
 * Uploads one byte buffer to a configured host, looking up the host's record again on each call. A
 * transfer window is armed to appear after ShowDelay milliseconds, and the client's progress
 * signals drive both its bar and the taskbar. Cancel on the window goes straight to the client's
 * transfer. A scope guard tears everything down on every return: it clears Form(), resets the
 * progress, restores the cursor and disconnects.
 */
#include "remote/RemoteUploader.h"

#include "app/CommandGuard.h"
#include "config/RemoteConfig.h"
#include "remote/CurlTransfer.h"
#include "remote/FtpClient.h"
#include "remote/TransferForm.h"
#include "remote/TransferProgress.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTimer>

TRemoteUploader::TRemoteUploader(TCommandGuard* guard, QWidget* window, QObject* parent)
    : QObject(parent)
    , FGuard(guard)
    , FWindow(window)
    , FClient(new TFtpClient(this))
{
}

TRemoteUploader::~TRemoteUploader() = default;

bool TRemoteUploader::Upload(const QString& hostID, const QString& remotePath, const QByteArray& bytes)
{
    FErrorText.clear();
    // Drops any connection left from an earlier call before the host check, so a call never starts
    // on an old login.
    FClient->Disconnect();
    if (!TRemoteConfig::GetAllHostIDs().contains(hostID)) {
        FErrorText = tr("The remote host \"%1\" is no longer configured").arg(hostID);
        return false;
    }
    FClient->SetHost(TRemoteConfig::GetDataByHostID(hostID));

    TTransferForm form(FWindow);
    form.SetText(tr("Uploading \"%1\" to %2...").arg(remotePath, FClient->Host().HostName));
    TTransferProgress progress(form.ProgressBar, FWindow);
    connect(&form, &TTransferForm::CancelClicked, FClient->Transfer(), &TCurlTransfer::Cancel);
    connect(FClient->Transfer(), &TCurlTransfer::Progress, &progress, &TTransferProgress::Step);
    // Both the form and the timer live on this stack frame. The timer can fire only when events
    // are processed during Connect or Upload, so a transfer that ends sooner never shows the
    // window.
    QTimer showTimer;
    showTimer.setSingleShot(true);
    connect(&showTimer, &QTimer::timeout, this, [&] {
        form.show();
        emit FormShown(&form);
    });
    // Form() points at the stack form only until the scope guard clears it.
    FForm = &form;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([&] {
        FForm = nullptr;
        progress.Finish();
        QApplication::restoreOverrideCursor();
        FClient->Disconnect();
    });

    // The user's commands wait while the transfer lets events run.
    TCommandGuard::TEventsAllowed events(*FGuard);
    progress.Start(bytes.size());
    showTimer.start(ShowDelay);
    // A failed login still goes through the scope guard, so the window and the progress are reset.
    if (!FClient->Connect()) {
        FErrorText = FClient->ErrorText();
        return false;
    }
    if (!FClient->Upload(remotePath, bytes)) {
        FErrorText = FClient->ErrorText();
        // The server keeps what arrived before the transfer broke off.
        if (FClient->UploadedBytes() > 0)
            FErrorText += QStringLiteral("\n\n")
                          + tr("The file on the server may now be cut short: \"%1\" may hold only part of the text.")
                                .arg(remotePath);
        return false;
    }
    return true;
}
