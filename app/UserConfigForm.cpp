/*
 * A base dialog that runs one blocking operation on the GUI thread and keeps the window
 * responsive. Subclasses implement Go and wrap their work in RunOperation. RunOperation calls
 * SetRunning(true), runs the work and then calls StopRunning. The work reports through Progress,
 * which pumps events so Cancel and close requests are handled. These only set flags:
 * FCancelOperation is returned by Progress, and FCloseWhenStopped makes StopRunning close the
 * dialog after the work ends.
 */
#include "app/UserConfigForm.h"

#include "app/CommandGuard.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "ui/TaskBarProgressBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TUserConfigForm::TUserConfigForm(TManagerModule* manager, const QString& caption, const QString& title,
                                 const QString& explanation, QWidget* owner)
    : QDialog(owner ? owner : manager->MainForm())
    , TitleLabel(new QLabel(title, this))
    , ExplanationLabel(new QLabel(explanation, this))
    , ProgressLabel(new QLabel(this))
    , ProgressBar(new QProgressBar(this))
    , GoButton(new QPushButton(tr("Go!"), this))
    , CancelButton(new QPushButton(tr("Cancel"), this))
    , FManager(manager)
    , FOptionsLayout(new QVBoxLayout)
{
    setObjectName(QStringLiteral("UserConfigForm"));
    setWindowTitle(caption);
    QFont bold = TitleLabel->font();
    bold.setBold(true);
    TitleLabel->setFont(bold);
    ExplanationLabel->setWordWrap(true);
    ProgressLabel->setObjectName(QStringLiteral("ProgressLabel"));
    ProgressLabel->hide();
    // A marquee: the work does not know its length in advance.
    ProgressBar->setRange(0, 0);
    ProgressBar->hide();
    GoButton->setObjectName(QStringLiteral("GoButton"));
    GoButton->setDefault(true);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    // Go is virtual, so each subclass supplies the work.
    connect(GoButton, &QPushButton::clicked, this, [this] { Go(); });
    connect(CancelButton, &QPushButton::clicked, this, &TUserConfigForm::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(GoButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TitleLabel);
    layout->addWidget(ExplanationLabel);
    layout->addLayout(FOptionsLayout);
    layout->addWidget(ProgressLabel);
    layout->addWidget(ProgressBar);
    layout->addLayout(buttons);
}

void TUserConfigForm::reject()
{
    // Reject is also how QDialog handles Escape, so during a run Escape only asks the work to
    // stop.
    if (FRunning)
        FCancelOperation = true;
    else
        QDialog::reject();
}

void TUserConfigForm::closeEvent(QCloseEvent* event)
{
    // Closing while the work runs stops it, and the dialog closes once it has.
    if (FRunning) {
        FCancelOperation = true;
        FCloseWhenStopped = true;
        // Ignoring the event keeps the window open; StopRunning closes it once the work returns.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TUserConfigForm::SetRunning(bool running)
{
    FRunning = running;
    if (running) {
        // Both flags are reset at each start, so a cancel from an earlier run does not stop this
        // one.
        FCancelOperation = false;
        FCloseWhenStopped = false;
        // The cursor is pushed here and popped in the other branch, so each SetRunning(true) needs
        // a matching SetRunning(false), as RunOperation provides.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The taskbar indicator exists only during the run; reset destroys it.
        FTaskBarProgress = std::make_unique<TTaskBarProgressBar>(FManager->MainForm());
        FTaskBarProgress->SetStyle(TTaskBarProgressStyle::Indeterminate);
        FTaskBarProgress->SetMarquee(true);
        FTaskBarProgress->SetVisible(true);
    } else {
        FTaskBarProgress.reset();
        QApplication::restoreOverrideCursor();
    }
    GoButton->setEnabled(!running);
    ProgressLabel->setVisible(running);
    ProgressBar->setVisible(running);
    if (!running)
        ProgressLabel->clear();
}

bool TUserConfigForm::Progress(const QString& item)
{
    if (!item.isEmpty())
        ProgressLabel->setText(tr("Processing: \"%1\"").arg(item));
    // The user's other commands stay refused meanwhile; Cancel gets through.
    TCommandGuard::TEventsAllowed events(*FManager->CommandGuard());
    // Cancel clicks and close events are handled here and set the flags read just after.
    QCoreApplication::processEvents();
    return !FCancelOperation;
}

TUserConfigForm::~TUserConfigForm() = default;

void TUserConfigForm::StopRunning()
{
    SetRunning(false);
    // The base reject closes the dialog with a Rejected result.
    if (FCloseWhenStopped)
        QDialog::reject();
}
