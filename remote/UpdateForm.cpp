/*
 * Drives the update dialog. Go fetches the release information over HTTP and compares its date
 * with this release. It asks the user before downloading the setup program and asks again before
 * running it. Each network call runs inside a TEventsAllowed scope, so Cancel can reach reject,
 * which sets FCancelOperation and cancels the client's transfer; Go and DownloadSetup check that
 * flag after each call. Both requests report progress through the one TTransferProgress.
 * CloseDocuments and EndProgram are optional hooks called around starting the setup.
 */
#include "remote/UpdateForm.h"

#include "app/CommandGuard.h"
#include "app/SysUtils.h"
#include "remote/CurlTransfer.h"
#include "remote/HttpClient.h"
#include "remote/ProgramLauncher.h"
#include "remote/TransferProgress.h"
#include "remote/UpdateInfo.h"
#include "ui/I18nModule.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QUrl>
#include <QVBoxLayout>

TUpdateForm::TUpdateForm(TCommandGuard* guard, QWidget* window, QWidget* parent)
    : QDialog(parent)
    , InformationUrl(TUpdateInfo::InformationUrl())
    , SetupUrl(TUpdateInfo::SetupUrl())
    , TitleLabel(new QLabel(tr("Get the latest version")))
    , TextLabel(new QLabel(tr("Tovel Editor asks its web site whether a newer release is out, and can download "
                              "its setup program to your desktop.")))
    , StatusLabel(new QLabel(tr("Processing...")))
    , ProgressBar(new QProgressBar)
    , GoButton(new QPushButton(tr("Go!")))
    , CancelButton(new QPushButton(tr("Cancel")))
    , FGuard(guard)
    , FClient(new THttpClient(this))
    , FProgress(new TTransferProgress(ProgressBar, window, this))
{
    setObjectName(QStringLiteral("UpdateForm"));
    setWindowTitle(tr("Tovel Editor - Update"));
    QFont bold = TitleLabel->font();
    bold.setBold(true);
    TitleLabel->setFont(bold);
    TextLabel->setWordWrap(true);
    GoButton->setObjectName(QStringLiteral("GoButton"));
    GoButton->setDefault(true);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    // The bar and the status label stay hidden until Go runs, and Go's scope guard hides them
    // again.
    ProgressBar->hide();
    StatusLabel->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(GoButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TitleLabel);
    layout->addWidget(TextLabel);
    layout->addWidget(StatusLabel);
    layout->addWidget(ProgressBar);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(GoButton, &QPushButton::clicked, this, &TUpdateForm::Go);
    connect(CancelButton, &QPushButton::clicked, this, &TUpdateForm::reject);
    // The information request and the setup download both go through FClient's transfer, so this
    // single connection feeds progress for both.
    connect(FClient->Transfer(), &TCurlTransfer::Progress, FProgress, &TTransferProgress::Step);
}

QString TUpdateForm::SetupFilePath() const
{
    // Example: a setup address whose path ends in "/dl/setup.bin" gives "setup.bin"; a path ending
    // in "/" or an empty path falls back to "TovelEditorSetup".
    QString name = QFileInfo(QUrl(SetupUrl).path()).fileName();
    if (name.isEmpty())
        name = QStringLiteral("TovelEditorSetup");
    return TSysUtils::GetUserDesktopDirPath() + u'/' + name;
}

void TUpdateForm::Go()
{
    // Both flags are reset on each run, so a cancel from an earlier run does not stop this one.
    FIsDownloading = false;
    FCancelOperation = false;
    GoButton->setEnabled(false);
    ProgressBar->show();
    StatusLabel->setText(tr("Processing..."));
    StatusLabel->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Runs on every return, including after done() has closed the dialog.
    const auto restore = qScopeGuard([this] {
        GoButton->setEnabled(true);
        CancelButton->setEnabled(true);
        QApplication::restoreOverrideCursor();
        FProgress->Finish();
        ProgressBar->hide();
        StatusLabel->hide();
    });
    FProgress->Start();

    std::optional<THttpResponse> response;
    {
        TCommandGuard::TEventsAllowed events(*FGuard);
        response = FClient->Get(InformationUrl);
    }
    // A cancel reports nothing, because reject has already closed the dialog.
    if (!response || FCancelOperation) {
        if (!FCancelOperation)
            TI18nModule::Instance()->ShowError(tr("Sorry, an error occur: \"%1\"").arg(FClient->ErrorText()));
        return;
    }
    QString error;
    // Only an error text set by the parser stops the check here; a date without one passes on to
    // IsNewer.
    const QDate published = TUpdateInfo::ParseReleaseDate(THttpClient::DecodeBody(response->Body, response->ContentType), &error);
    if (!error.isEmpty()) {
        TI18nModule::Instance()->ShowError(tr("Sorry, an error occur: \"%1\"").arg(error));
        return;
    }
    if (!TUpdateInfo::IsNewer(published)) {
        TI18nModule::Instance()->ShowInformation(tr("Congrats! You have the latest Tovel Editor release!"));
        done(Accepted);
        return;
    }
    if (!TI18nModule::Instance()->Confirm(
            tr("A new release of Tovel Editor is available, do you want to download now?"))) {
        TI18nModule::Instance()->ShowInformation(tr("Ok! You can execute the Tovel Editor updater setup later."));
        done(Rejected);
        return;
    }
    const QString path = SetupFilePath();
    // A download that reports success but leaves no file behind ends Go without a message.
    if (!DownloadSetup(path) || !QFileInfo(path).isFile())
        return;
    if (!TI18nModule::Instance()->Confirm(
            tr("Do you want to execute the downloaded setup program? Tovel Editor closes first, asking about your "
               "modified documents."))) {
        TI18nModule::Instance()->ShowInformation(
            tr("Ok! You can execute the downloaded Tovel Editor setup program later."));
        done(Rejected);
        return;
    }
    RunSetup(path);
}

bool TUpdateForm::DownloadSetup(const QString& path)
{
    // Written beside the target and put in its place only when complete, so
    // a cancelled or failed download leaves no partial file.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The target folder is created first so that the save file can open beside it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        TI18nModule::Instance()->ShowError(
            tr("Sorry, an error occur: \"%1\"").arg(QStringLiteral("%1: %2").arg(path, file.errorString())));
        return false;
    }
    // IsDownloading() is true only for the span of the GetInto call.
    FIsDownloading = true;
    StatusLabel->setText(tr("Downloading..."));
    FProgress->Start();
    std::optional<THttpResponse> response;
    {
        TCommandGuard::TEventsAllowed events(*FGuard);
        response = FClient->GetInto(SetupUrl, &file);
    }
    FIsDownloading = false;
    if (!response || FCancelOperation) {
        // Discards the temporary file, so the target is left untouched.
        file.cancelWriting();
        if (!FCancelOperation)
            TI18nModule::Instance()->ShowError(tr("Sorry, an error occur: \"%1\"").arg(FClient->ErrorText()));
        return false;
    }
    if (!file.commit()) {
        TI18nModule::Instance()->ShowError(
            tr("Sorry, an error occur: \"%1\"").arg(QStringLiteral("%1: %2").arg(path, file.errorString())));
        return false;
    }
    // Adds the owner's execute bit so that the saved setup can be run as a program.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return true;
}

void TUpdateForm::RunSetup(const QString& path)
{
    // Documents are closed the usual way first; the user may keep the program.
    if (CloseDocuments && !CloseDocuments()) {
        done(Rejected);
        return;
    }
    QString error;
    // If the launch fails, the dialog stays open while the documents remain closed.
    if (!TProgramLauncher::Start(path, {}, &error)) {
        TI18nModule::Instance()->ShowError(
            tr("Sorry, we cannot found the downloaded executable file. Please, try to update again.") + u'\n' + error);
        return;
    }
    // EndProgram runs only after the setup has started and the dialog has closed; without the hook
    // the program keeps running.
    done(Accepted);
    if (EndProgram)
        EndProgram();
}

void TUpdateForm::reject()
{
    // Cancel and Escape both come here. Cancelling the client's transfer lets a running request
    // end early, and Go and DownloadSetup then find FCancelOperation set.
    FIsDownloading = false;
    FCancelOperation = true;
    FClient->Transfer()->Cancel();
    QDialog::reject();
}
