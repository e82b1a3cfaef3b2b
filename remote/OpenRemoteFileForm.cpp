/*
 * A dialog for picking a file on a configured FTP host and downloading it. Clicking a host
 * connects a TFtpClient and lists the host's start directory; the directories list always has a
 * parent row at 0, and choosing a file sets FRemoteFilePath, which Go downloads into
 * FDownloadedStream before accepting. Each network action follows one order: refuse while FIsBusy,
 * SetBusy(true), reset the transfer, run inside a TCommandGuard::TEventsAllowed scope, relist the
 * current directory, SetBusy(false). Events run during transfers, so FIsBusy is what stops a click
 * from starting a second request meanwhile.
 */
#include "remote/OpenRemoteFileForm.h"

#include "app/CommandGuard.h"
#include "app/DialogsModule.h"
#include "app/SysUtils.h"
#include "base/SafeFile.h"
#include "config/RemoteConfig.h"
#include "remote/CurlTransfer.h"
#include "remote/FtpClient.h"
#include "remote/TransferProgress.h"
#include "ui/I18nModule.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {
QListWidget* MakeList(const QString& name)
{
    auto* list = new QListWidget;
    list->setObjectName(name);
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    list->setUniformItemSizes(true);
    return list;
}

// Returns the texts from row `from` on; the directories list passes 1 to skip the parent row.
QStringList Texts(const QListWidget* list, int from)
{
    QStringList texts;
    for (int i = from; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}
} // namespace

// A one-character label for row 0 of the directories list, the row that stands for the parent
// directory.
QString TOpenRemoteFileForm::ParentEntry()
{
    return QString(QChar(0x2191));
}

TOpenRemoteFileForm::TOpenRemoteFileForm(TCommandGuard* guard, TDialogsModule* dialogs, QWidget* parent)
    : QDialog(parent)
    , HostsList(MakeList(QStringLiteral("HostsList")))
    , DirectoriesList(MakeList(QStringLiteral("DirectoriesList")))
    , FilesList(MakeList(QStringLiteral("FilesList")))
    , GoButton(new QPushButton(tr("Go!")))
    , CancelButton(new QPushButton(tr("Cancel")))
    , ProgressBar(new QProgressBar)
    , StatusLabel(new QLabel(tr(" Ready!")))
    , FGuard(guard)
    , FDialogs(dialogs)
    , FClient(new TFtpClient(this))
    , FProgress(new TTransferProgress(ProgressBar, parent, this))
{
    setObjectName(QStringLiteral("OpenRemoteFileForm"));
    setWindowTitle(tr("Tovel Editor - Open remote file"));
    GoButton->setObjectName(QStringLiteral("GoButton"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    // Enter presses "Cancel": "Go!" downloads only when meant.
    CancelButton->setDefault(true);
    GoButton->setAutoDefault(false);

    const auto titled = [](const QString& title, QListWidget* list) {
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(title));
        column->addWidget(list);
        return column;
    };
    auto* lists = new QHBoxLayout;
    lists->addLayout(titled(tr("Remote hosts"), HostsList));
    lists->addLayout(titled(tr("Remote directories"), DirectoriesList));
    lists->addLayout(titled(tr("Remote files"), FilesList), 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ProgressBar, 1);
    buttons->addWidget(GoButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    layout->addWidget(StatusLabel);
    resize(720, 420);

    // Each action lives on its list, which shows it in its context menu, and runs `slot` with this
    // dialog as context.
    const auto action = [this](QListWidget* list, const QString& text, auto slot) {
        auto* item = new QAction(text, list);
        list->addAction(item);
        connect(item, &QAction::triggered, this, slot);
        return item;
    };
    CreateFileAction = action(FilesList, tr("Create file"), [this] { CreateFile(); });
    DeleteFileAction = action(FilesList, tr("Delete file"), [this] {
        if (FilesList->currentItem())
            DeleteFile(FilesList->currentItem()->text());
    });
    DownloadAsAction = action(FilesList, tr("Download as..."), [this] { DownloadAs(); });
    CreateDirectoryAction = action(DirectoriesList, tr("Create directory"), [this] { CreateDirectory(); });
    DeleteDirectoryAction = action(DirectoriesList, tr("Delete directory"), [this] {
        if (!SelectedDirectory().isEmpty())
            DeleteDirectory(SelectedDirectory());
    });

    connect(HostsList, &QListWidget::itemClicked, this, &TOpenRemoteFileForm::HostClicked);
    connect(DirectoriesList, &QListWidget::itemClicked, this, &TOpenRemoteFileForm::DirectoryClicked);
    connect(DirectoriesList, &QListWidget::itemDoubleClicked, this, &TOpenRemoteFileForm::DirectoryDoubleClicked);
    connect(DirectoriesList, &QListWidget::currentItemChanged, this, &TOpenRemoteFileForm::UpdateActions);
    connect(FilesList, &QListWidget::itemClicked, this, &TOpenRemoteFileForm::FileClicked);
    // A double-click selects the file and downloads it at once.
    connect(FilesList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        FileClicked(item);
        Go();
    });
    connect(GoButton, &QPushButton::clicked, this, &TOpenRemoteFileForm::Go);
    connect(CancelButton, &QPushButton::clicked, this, &TOpenRemoteFileForm::reject);
    // repaint draws the new text at once, since the client blocks until its request ends.
    connect(FClient, &TFtpClient::Status, this, [this](const QString& text) {
        StatusLabel->setText(u' ' + text);
        StatusLabel->repaint();
    });
    // Transfer progress drives the progress bar for every request the client makes.
    connect(FClient->Transfer(), &TCurlTransfer::Progress, FProgress, &TTransferProgress::Step);

    HostsList->addItems(TRemoteConfig::GetAllHostIDs());
    UpdateActions();
}

TOpenRemoteFileForm::~TOpenRemoteFileForm()
{
    FClient->Disconnect();
}

QStringList TOpenRemoteFileForm::DirectoryNames() const
{
    return Texts(DirectoriesList, 1);
}

QStringList TOpenRemoteFileForm::FileNames() const
{
    return Texts(FilesList, 0);
}

QString TOpenRemoteFileForm::StatusText() const
{
    return StatusLabel->text();
}

QString TOpenRemoteFileForm::SelectedDirectory() const
{
    const QListWidgetItem* item = DirectoriesList->currentItem();
    return item && DirectoriesList->row(item) > 0 ? item->text() : QString();
}

void TOpenRemoteFileForm::UpdateActions()
{
    const bool connected = FClient->Connected();
    const bool ready = connected && !FIsBusy;
    // Go needs no live connection, because DownloadSelected reconnects; the context actions do
    // need one.
    GoButton->setEnabled(!FIsBusy && !FRemoteFilePath.isEmpty());
    CreateFileAction->setEnabled(ready);
    DeleteFileAction->setEnabled(ready && !FRemoteFilePath.isEmpty());
    DownloadAsAction->setEnabled(ready && !FRemoteFilePath.isEmpty());
    CreateDirectoryAction->setEnabled(ready);
    DeleteDirectoryAction->setEnabled(ready && !SelectedDirectory().isEmpty());
}

void TOpenRemoteFileForm::SetBusy(bool busy)
{
    FIsBusy = busy;
    // Qt stacks override cursors, so every SetBusy(true) must be matched by a SetBusy(false).
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    UpdateActions();
}

void TOpenRemoteFileForm::ShowError(const QString& text)
{
    TI18nModule::Instance()->ShowError(tr("Sorry, an error ocurr: \"%1\"").arg(text));
}

void TOpenRemoteFileForm::HostClicked(QListWidgetItem* item)
{
    if (item)
        ConnectHost(item->text());
}

void TOpenRemoteFileForm::ConnectHost(const QString& hostID)
{
    if (FIsBusy || hostID.isEmpty())
        return;
    // Selects the host's row when the host was chosen by name rather than by a click.
    const QList<QListWidgetItem*> items = HostsList->findItems(hostID, Qt::MatchExactly);
    if (!items.isEmpty())
        HostsList->setCurrentItem(items.first());
    DirectoriesList->clear();
    FilesList->clear();
    FRemoteFilePath.clear();
    FRemoteFileName.clear();

    const TRemoteData host = TRemoteConfig::GetDataByHostID(hostID);
    FRemoteHostID = hostID;
    // Disconnecting first makes Connect log in again, even when the same host is clicked twice.
    FClient->Disconnect();
    SetBusy(true);
    // The hosts list is also disabled while the login runs, so it cannot be clicked at all
    // meanwhile.
    HostsList->setEnabled(false);
    FClient->SetHost(host);
    // InitDir goes to ChangeDirAndList, which resolves a relative directory against the login
    // directory that Connect set: "www" under "/home/u" becomes "/home/u/www".
    FCurrentRemoteDir = host.InitDir;
    {
        TCommandGuard::TEventsAllowed events(*FGuard);
        if (FClient->Connect()) {
            FillLists(FCurrentRemoteDir);
        } else {
            ShowError(FClient->ErrorText());
        }
    }
    HostsList->setEnabled(true);
    SetBusy(false);
}

void TOpenRemoteFileForm::ListDirectory(const QString& dir)
{
    // Nothing happens before a host has been chosen.
    if (FIsBusy || FRemoteHostID.isEmpty())
        return;
    SetBusy(true);
    FClient->Transfer()->Reset();
    {
        TCommandGuard::TEventsAllowed events(*FGuard);
        // A lost connection is re-established before listing, since Run drops the connection after
        // errors that leave it unusable.
        if (FClient->Connected() || FClient->Connect())
            FillLists(dir);
        else
            ShowError(FClient->ErrorText());
    }
    SetBusy(false);
}

void TOpenRemoteFileForm::FillLists(const QString& dir)
{
    // Everything is cleared first, so after a failed listing only the parent row remains and no
    // file is selected.
    DirectoriesList->clear();
    FilesList->clear();
    FRemoteFilePath.clear();
    FRemoteFileName.clear();
    auto* parentItem = new QListWidgetItem(ParentEntry(), DirectoriesList);
    QFont bold = parentItem->font();
    bold.setBold(true);
    parentItem->setFont(bold);
    parentItem->setBackground(palette().color(QPalette::Button));

    const auto entries = FClient->ChangeDirAndList(dir);
    if (!entries) {
        ShowError(FClient->ErrorText());
        return;
    }
    for (const TFtpEntry& entry : *entries) {
        if (entry.Type == TFtpEntry::Directory) {
            // The parent row already stands for "..", so the server's own dot entries are left
            // out; Other entries, such as links, are not shown.
            if (entry.Name == QStringLiteral(".") || entry.Name == QStringLiteral(".."))
                continue;
            auto* item = new QListWidgetItem(entry.Name, DirectoriesList);
            item->setFont(bold);
        } else if (entry.Type == TFtpEntry::File) {
            FilesList->addItem(entry.Name);
        }
    }
}

void TOpenRemoteFileForm::DirectoryClicked(QListWidgetItem* item)
{
    // One click on the parent row goes up; other rows are only selected here, and a double-click
    // enters them.
    if (item && DirectoriesList->row(item) == 0)
        ListDirectory(QStringLiteral(".."));
    UpdateActions();
}

void TOpenRemoteFileForm::DirectoryDoubleClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    ListDirectory(DirectoriesList->row(item) == 0 ? QStringLiteral("..") : item->text());
}

void TOpenRemoteFileForm::FileClicked(QListWidgetItem* item)
{
    if (item)
        SelectFile(item->text());
}

void TOpenRemoteFileForm::SelectFile(const QString& name)
{
    if (FIsBusy)
        return;
    const QList<QListWidgetItem*> items = FilesList->findItems(name, Qt::MatchExactly);
    if (!items.isEmpty())
        FilesList->setCurrentItem(items.first());
    FRemoteFileName = name;
    // At the root this starts with two slashes, which the server takes as one.
    FRemoteFilePath = FClient->CurrentDir() + u'/' + name;
    UpdateActions();
}

bool TOpenRemoteFileForm::DownloadSelected()
{
    SetBusy(true);
    // The size and the cancel flag start fresh, so an earlier cancel or size does not carry into
    // this download.
    FGetFileSize = 0;
    FCancelDownload = false;
    FClient->Transfer()->Reset();
    for (QListWidget* list : {HostsList, DirectoriesList, FilesList})
        list->setEnabled(false);
    // The guard restores the lists, the progress bar and the busy state on every return path.
    const auto restore = qScopeGuard([this] {
        for (QListWidget* list : {HostsList, DirectoriesList, FilesList})
            list->setEnabled(true);
        FProgress->Finish();
        SetBusy(false);
    });

    TCommandGuard::TEventsAllowed events(*FGuard);
    if (!FClient->Connected() && !FClient->Connect()) {
        ShowError(FClient->ErrorText());
        return false;
    }
    // Progress starts without a known size while the size is asked for; an unknown size (-1) is
    // then passed on as 0.
    FProgress->Start();
    FGetFileSize = FClient->FileSize(FRemoteFilePath);
    FProgress->Start(qMax<qint64>(FGetFileSize, 0));
    std::optional<QByteArray> bytes;
    // A cancel during the size request skips the download altogether.
    if (!FCancelDownload)
        bytes = FClient->Download(FRemoteFilePath);
    if (!bytes) {
        // A cancelled download is not shown as an error.
        if (!FCancelDownload)
            ShowError(FClient->ErrorText());
        return false;
    }
    FDownloadedStream = *bytes;
    return true;
}

void TOpenRemoteFileForm::Go()
{
    if (FIsBusy || FRemoteFilePath.isEmpty())
        return;
    const bool downloaded = DownloadSelected();
    // A cancel rejects the dialog; a failure keeps it open after the error was shown.
    if (FCancelDownload)
        done(Rejected);
    else if (downloaded)
        done(Accepted);
}

void TOpenRemoteFileForm::DownloadAs()
{
    if (FIsBusy || FRemoteFilePath.isEmpty() || !FClient->Connected())
        return;
    const QString path = FDialogs->ChooseFileToSave(tr("Tovel Editor - Download remote file as..."),
                                                    TSysUtils::GetUserDesktopDirPath() + u'/' + FRemoteFileName,
                                                    tr("All files (*)"));
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty())
        return;
    if (!DownloadSelected())
        return;
    const TSaveResult result = TSafeFile::Write(path, {FDownloadedStream});
    if (!result) {
        TI18nModule::Instance()->ShowFileError(path, result.ErrorText);
        return;
    }
    TSysUtils::ExploreFile(path);
}

void TOpenRemoteFileForm::CreateDirectory()
{
    if (FIsBusy || !FClient->Connected())
        return;
    const std::optional<QString> name = TI18nModule::Instance()->InputQuery(
        tr("Tovel Editor - Create remote directory"), tr("Please, write the name for the new directory"));
    if (!name || name->trimmed().isEmpty())
        return;
    // An existing directory of the same name, in any letter case, ends the request without a
    // message; the parent row is not among the names.
    if (DirectoryNames().contains(*name, Qt::CaseInsensitive))
        return;
    SetBusy(true);
    FClient->Transfer()->Reset();
    {
        TCommandGuard::TEventsAllowed events(*FGuard);
        if (FClient->MakeDir(FClient->PathInCurrentDir(*name)))
            FillLists(FClient->CurrentDir());
        else
            ShowError(FClient->ErrorText());
    }
    SetBusy(false);
}

void TOpenRemoteFileForm::CreateFile()
{
    if (FIsBusy || !FClient->Connected())
        return;
    const std::optional<QString> name = TI18nModule::Instance()->InputQuery(
        tr("Tovel Editor - Create remote file"), tr("Please, write the name for the new file"));
    if (!name || name->trimmed().isEmpty())
        return;
    // Unlike the directory check, the file check is case-sensitive and asks before overwriting.
    if (FileNames().contains(*name)
        && !TI18nModule::Instance()->Confirm(tr("Do you want to overwrite the existing \"%1\" file?").arg(*name)))
        return;
    SetBusy(true);
    FClient->Transfer()->Reset();
    {
        TCommandGuard::TEventsAllowed events(*FGuard);
        // Uploading no bytes creates an empty file, or empties an existing one.
        if (FClient->Upload(FClient->PathInCurrentDir(*name), QByteArray()))
            FillLists(FClient->CurrentDir());
        else
            ShowError(FClient->ErrorText());
    }
    SetBusy(false);
}

void TOpenRemoteFileForm::DeleteDirectory(const QString& name)
{
    if (FIsBusy || !FClient->Connected() || name.isEmpty())
        return;
    if (!TI18nModule::Instance()->Confirm(tr("Do you want to delete the \"%1\" directory?").arg(name)))
        return;
    SetBusy(true);
    FClient->Transfer()->Reset();
    {
        TCommandGuard::TEventsAllowed events(*FGuard);
        if (FClient->RemoveDir(FClient->PathInCurrentDir(name)))
            FillLists(FClient->CurrentDir());
        else
            ShowError(FClient->ErrorText());
    }
    SetBusy(false);
}

void TOpenRemoteFileForm::DeleteFile(const QString& name)
{
    if (FIsBusy || !FClient->Connected() || name.isEmpty())
        return;
    if (!TI18nModule::Instance()->Confirm(tr("Do you want to delete the \"%1\" file?").arg(name)))
        return;
    SetBusy(true);
    FClient->Transfer()->Reset();
    {
        TCommandGuard::TEventsAllowed events(*FGuard);
        if (FClient->DeleteFile(FClient->PathInCurrentDir(name)))
            FillLists(FClient->CurrentDir());
        else
            ShowError(FClient->ErrorText());
    }
    SetBusy(false);
}

void TOpenRemoteFileForm::CancelDownload()
{
    // The flag is set before the cancel, so DownloadSelected sees it once the transfer returns.
    FCancelDownload = true;
    StatusLabel->setText(tr(" Cancelling..."));
    FClient->Transfer()->Cancel();
}

void TOpenRemoteFileForm::reject()
{
    CancelDownload();
    // While a request runs, its connection is left to it; only an idle client is disconnected
    // here, and the destructor disconnects in any case.
    if (!FIsBusy)
        FClient->Disconnect();
    QDialog::reject();
}
