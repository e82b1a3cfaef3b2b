#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class TCommandGuard;
class TDialogsModule;
class TFtpClient;
class TTransferProgress;

// "Open remote file": the user picks a host, walks its directories, picks a
// file and downloads it with "Go!"; the caller makes a document of the
// result. Files and directories can be created, deleted and downloaded to a
// local file from the lists' menus. One connection at a time, to the host
// last clicked; it is dropped when the dialog closes.
class TOpenRemoteFileForm : public QDialog
{
    Q_OBJECT

public:
    TOpenRemoteFileForm(TCommandGuard* guard, TDialogsModule* dialogs, QWidget* parent = nullptr);
    ~TOpenRemoteFileForm() override;

    // The result.
    QString RemoteFilePath() const { return FRemoteFilePath; }
    QString RemoteHostID() const { return FRemoteHostID; }
    QString RemoteFileName() const { return FRemoteFileName; }
    const QByteArray& DownloadedBytes() const { return FDownloadedStream; }

    // The user's steps, also for tests.
    void ConnectHost(const QString& hostID);
    void ListDirectory(const QString& dir);
    void SelectFile(const QString& name);
    void Go();
    void CreateDirectory();
    void DeleteDirectory(const QString& name);
    void CreateFile();
    void DeleteFile(const QString& name);
    void DownloadAs();
    void CancelDownload();

    bool IsBusy() const { return FIsBusy; }
    qint64 GetFileSize() const { return FGetFileSize; }
    TFtpClient* Client() const { return FClient; }
    TTransferProgress* Progress() const { return FProgress; }
    QStringList DirectoryNames() const;
    QStringList FileNames() const;
    QString StatusText() const;

    QListWidget* HostsList;
    QListWidget* DirectoriesList;
    QListWidget* FilesList;
    QPushButton* GoButton;
    QPushButton* CancelButton;
    QProgressBar* ProgressBar;
    QLabel* StatusLabel;

    // The entry that stands for the parent directory.
    static QString ParentEntry();

protected:
    void reject() override;

private:
    void SetBusy(bool busy);
    bool Reconnect();
    void ShowError(const QString& text);
    void FillLists(const QString& dir);
    QString SelectedDirectory() const;
    void UpdateActions();
    // Download of the selected file into FDownloadedStream; false on failure (reported).
    bool DownloadSelected();

    void HostClicked(QListWidgetItem* item);
    void DirectoryClicked(QListWidgetItem* item);
    void DirectoryDoubleClicked(QListWidgetItem* item);
    void FileClicked(QListWidgetItem* item);

    TCommandGuard* FGuard;
    TDialogsModule* FDialogs;
    TFtpClient* FClient;
    TTransferProgress* FProgress;
    bool FIsBusy = false;
    qint64 FGetFileSize = 0;
    QString FRemoteHostID;
    QString FRemoteFilePath;
    QString FRemoteFileName;
    bool FCancelDownload = false;
    QByteArray FDownloadedStream;
    QString FCurrentRemoteDir;

    QAction* CreateFileAction;
    QAction* DeleteFileAction;
    QAction* DownloadAsAction;
    QAction* CreateDirectoryAction;
    QAction* DeleteDirectoryAction;
};
