#pragma once

#include "ui/HistoryComboBox.h"

#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class TCommandGuard;
class THttpClient;

// "Open URL": fetches an address with an HTTP GET and keeps its text for the
// caller, which makes a document of it. Remembers the addresses it opened.
class TOpenUrlForm : public QDialog
{
    Q_OBJECT

public:
    TOpenUrlForm(TCommandGuard* guard, QWidget* parent = nullptr);

    void SetUrl(const QString& url);
    QString Url() const;
    // The fetched text; empty until a download succeeds.
    QString ResponseText() const { return FResponseText; }
    bool Cancelled() const { return FCancelDownload; }

    // The user's steps, also for tests.
    void Go();
    void ClearHistory();

    THttpClient* Client() const { return FClient; }

    QLabel* UrlLabel;
    THistoryComboBox* UrlBox;
    QPushButton* GoButton;
    QPushButton* CancelButton;
    QProgressBar* ProgressBar;
    QPushButton* HistoryButton;

protected:
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    void UpdateHistoryButton();

    TCommandGuard* FGuard;
    THttpClient* FClient;
    bool FCancelDownload = false;
    QString FResponseText;
};
