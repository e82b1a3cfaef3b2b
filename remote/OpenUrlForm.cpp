/*
 * Runs the open-URL dialog. The user types or picks an address, and Go fetches it with the HTTP
 * client while the command guard lets events through; the decoded body is kept in FResponseText
 * for the caller. The transfer's Progress signal drives the bar. Cancel sets FCancelDownload and
 * cancels the transfer, and Go reads that flag after the fetch to tell a cancel from an error.
 * Addresses that were fetched go to the open-URL history when that list is enabled, and the
 * history button offers to clear it.
 */
#include "remote/OpenUrlForm.h"

#include "app/CommandGuard.h"
#include "config/BehaviourConfig.h"
#include "config/HistoryConfig.h"
#include "remote/CurlTransfer.h"
#include "remote/HttpClient.h"
#include "ui/HistoryComboBox.h"
#include "ui/I18nModule.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QVBoxLayout>

TOpenUrlForm::TOpenUrlForm(TCommandGuard* guard, QWidget* parent)
    : QDialog(parent)
    , UrlLabel(new QLabel(tr("URL to be open")))
    , UrlBox(new THistoryComboBox)
    , GoButton(new QPushButton(tr("Go!")))
    , CancelButton(new QPushButton(tr("Cancel")))
    , ProgressBar(new QProgressBar)
    , HistoryButton(new QPushButton)
    , FGuard(guard)
    , FClient(new THttpClient(this))
{
    setObjectName(QStringLiteral("OpenUrlForm"));
    setWindowTitle(tr("Tovel Editor - Open URL"));
    UrlBox->setObjectName(QStringLiteral("UrlBox"));
    UrlBox->setMinimumWidth(420);
    GoButton->setObjectName(QStringLiteral("GoButton"));
    GoButton->setDefault(true);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    HistoryButton->setObjectName(QStringLiteral("HistoryButton"));
    ProgressBar->hide();
    FClient->ReadTimeoutMs = 5000;

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ProgressBar, 1);
    bottom->addWidget(HistoryButton, 1);
    bottom->addWidget(GoButton);
    bottom->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(UrlLabel);
    layout->addWidget(UrlBox);
    layout->addLayout(bottom);

    connect(GoButton, &QPushButton::clicked, this, &TOpenUrlForm::Go);
    connect(CancelButton, &QPushButton::clicked, this, &TOpenUrlForm::reject);
    connect(HistoryButton, &QPushButton::clicked, this, &TOpenUrlForm::ClearHistory);
    connect(FClient->Transfer(), &TCurlTransfer::Progress, this, [this](qint64 done, qint64 total) {
        // A total of zero or less (size unknown) gives the range 0..0, which QProgressBar shows as
        // a busy bar. Values are clamped to INT_MAX because the bar takes int, so a transfer past
        // 2 GiB stays at the maximum.
        ProgressBar->setRange(0, total > 0 ? int(qMin<qint64>(total, INT_MAX)) : 0);
        ProgressBar->setValue(int(qMin<qint64>(done, INT_MAX)));
        // Paints at once rather than waiting for a queued update, because the signal arrives while
        // Go is still inside the fetch.
        ProgressBar->repaint();
    });

    UrlBox->addItems(THistoryConfig::OpenUrls);
    UpdateHistoryButton();
}

void TOpenUrlForm::UpdateHistoryButton()
{
    const int count = int(THistoryConfig::OpenUrls.size());
    // The button shows only when the list is enabled and holds at least one address. Its caption
    // carries the count: 3 gives "Clear 3 URLs now", and 1 gives the singular text.
    const bool show = THistoryConfig::Enabled(THistoryConfig::TList::OpenUrls) && count > 0;
    HistoryButton->setText(count == 1 ? tr("Clear one URL now") : tr("Clear %1 URLs now").arg(count));
    HistoryButton->setVisible(show);
}

void TOpenUrlForm::SetUrl(const QString& url)
{
    UrlBox->setEditText(url);
    // The caret goes to the end, so typing extends the preset address.
    UrlBox->lineEdit()->setCursorPosition(int(url.size()));
}

QString TOpenUrlForm::Url() const
{
    return UrlBox->currentText();
}

void TOpenUrlForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Selected, so a pasted address replaces the preset; the caret at its end.
    UrlBox->FocusAllSelected();
}

void TOpenUrlForm::Go()
{
    FCancelDownload = false;
    FResponseText.clear();
    QString url = UrlBox->currentText();
    if (url.trimmed().isEmpty() || url.trimmed() == QStringLiteral("http://")) {
        done(Accepted);
        return;
    }
    static const QRegularExpression doubled(QStringLiteral("http://http://"), QRegularExpression::CaseInsensitiveOption);
    url.replace(doubled, QStringLiteral("http://"));
    UrlBox->setEditText(url);

    GoButton->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ProgressBar->setRange(0, 0);
    ProgressBar->show();
    HistoryButton->hide();
    // Restores the cursor and hides the bar on every return below, including the error and cancel
    // paths.
    const auto restore = qScopeGuard([this] {
        QApplication::restoreOverrideCursor();
        ProgressBar->hide();
    });

    std::optional<THttpResponse> response;
    {
        // The events scope lasts only for the fetch. Clicks on Cancel and progress signals reach
        // the dialog during that time, and the scope is closed before the result is handled.
        TCommandGuard::TEventsAllowed events(*FGuard);
        response = FClient->Get(url);
    }
    // With no response, a cancel means reject() has already closed the dialog, so no error is
    // shown. Otherwise the client's error text is reported and the dialog stays open for another
    // try.
    if (!response) {
        GoButton->setEnabled(true);
        CancelButton->setEnabled(true);
        if (FCancelDownload)
            return;
        TI18nModule::Instance()->ShowError(tr("Sorry, an error occur: \"%1\"").arg(FClient->ErrorText()));
        UrlBox->setFocus();
        return;
    }
    FResponseText = THttpClient::DecodeBody(response->Body, response->ContentType);
    GoButton->setEnabled(true);
    // A cancel that came after the body had arrived still ends the dialog as rejected, so the
    // caller ignores the text.
    if (FCancelDownload) {
        done(Rejected);
        return;
    }
    // Only a successful fetch is recorded, and the list is saved at once.
    if (THistoryConfig::Enabled(THistoryConfig::TList::OpenUrls)) {
        THistoryConfig::Add(THistoryConfig::TList::OpenUrls, url);
        THistoryConfig::Save(THistoryConfig::TList::OpenUrls);
    }
    if (parentWidget())
        parentWidget()->activateWindow();
    done(Accepted);
}

void TOpenUrlForm::ClearHistory()
{
    // After confirmation, both the box's items and the stored list are emptied, and the box is
    // reset to the bare preset, which Go treats as nothing to fetch.
    const int count = int(THistoryConfig::OpenUrls.size());
    const QString question = count == 1 ? tr("Confirm you want delete one URL from the history?")
                                        : tr("Confirm you want delete %1 URLs from the history?").arg(count);
    if (!TI18nModule::Instance()->Confirm(question))
        return;
    UrlBox->clear();
    THistoryConfig::Reset(THistoryConfig::TList::OpenUrls);
    SetUrl(QStringLiteral("http://"));
    HistoryButton->hide();
}

void TOpenUrlForm::reject()
{
    // A running transfer ends at its next step; the dialog closes meanwhile.
    FCancelDownload = true;
    FClient->Transfer()->Cancel();
    QDialog::reject();
}
