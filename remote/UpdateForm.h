#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class TCommandGuard;
class THttpClient;
class TTransferProgress;

// "Update": asks the maker's site for the latest release date, and when it
// is newer than this release, downloads the setup program to the desktop
// and, on the user's word, closes the documents the usual way and starts it.
class TUpdateForm : public QDialog
{
    Q_OBJECT

public:
    TUpdateForm(TCommandGuard* guard, QWidget* window, QWidget* parent = nullptr);

    // Built in; tests point them elsewhere.
    QString InformationUrl;
    QString SetupUrl;
    // Closes every document as closing the program does; false when one
    // stays open (the user cancelled). Then ends the program.
    std::function<bool()> CloseDocuments;
    std::function<void()> EndProgram;

    // Where the setup program is saved: the desktop, under the setup address's file name.
    QString SetupFilePath() const;

    void Go();
    bool IsDownloading() const { return FIsDownloading; }
    TTransferProgress* Progress() const { return FProgress; }

    QLabel* TitleLabel;
    QLabel* TextLabel;
    QLabel* StatusLabel;
    QProgressBar* ProgressBar;
    QPushButton* GoButton;
    QPushButton* CancelButton;

protected:
    void reject() override;

private:
    // False when it failed or was cancelled; failures are reported.
    bool DownloadSetup(const QString& path);
    void RunSetup(const QString& path);

    TCommandGuard* FGuard;
    THttpClient* FClient;
    TTransferProgress* FProgress;
    bool FIsDownloading = false;
    bool FCancelOperation = false;
};
