/*
 * Mirrors a transfer's byte counts onto an optional progress bar and onto a taskbar button this
 * object owns, on a fixed scale of Steps units. Start zeroes and shows both, and Step scales each
 * report. Finish zeroes both and hides the taskbar; the destructor hides it again.
 */
#include "remote/TransferProgress.h"

#include "ui/TaskBarProgressBar.h"

#include <QProgressBar>

namespace {
constexpr int Steps = 1000;
}

TTransferProgress::TTransferProgress(QProgressBar* bar, QWidget* window, QObject* parent)
    : QObject(parent)
    , FBar(bar)
    , FTaskBar(std::make_unique<TTaskBarProgressBar>(window))
{
    FTaskBar->SetStyle(TTaskBarProgressStyle::Normal);
}

TTransferProgress::~TTransferProgress()
{
    FTaskBar->SetVisible(false);
}

void TTransferProgress::Start(qint64 expectedSize)
{
    FExpectedSize = expectedSize;
    FTaskBar->SetProgress(0);
    FTaskBar->SetMax(Steps);
    FTaskBar->SetVisible(true);
    if (FBar) {
        FBar->setRange(0, Steps);
        FBar->setValue(0);
        FBar->show();
        FBar->repaint();
    }
}

void TTransferProgress::Step(qint64 done, qint64 total)
{
    // A total of zero or less falls back to the size given to Start; when that is zero too, the
    // position stays 0.
    if (total <= 0)
        total = FExpectedSize;
    // Example: 250000 done of 1000000 gives 250000 * 1000 / 1000000 = 250. The qMin caps a report
    // where done exceeds total at 1000.
    const int position = total > 0 ? int(qMin<qint64>(Steps, done * Steps / total)) : 0;
    FTaskBar->SetProgress(position);
    if (FBar) {
        // Busy indicator while the size is not known.
        FBar->setRange(0, total > 0 ? Steps : 0);
        FBar->setValue(position);
        FBar->repaint();
    }
}

void TTransferProgress::Finish()
{
    FTaskBar->SetProgress(0);
    FTaskBar->SetVisible(false);
    if (FBar) {
        // The bar keeps its widget visibility; only its range and value are reset.
        FBar->setRange(0, Steps);
        FBar->setValue(0);
    }
}

int TTransferProgress::TaskBarPosition() const
{
    return FTaskBar->Progress();
}

bool TTransferProgress::TaskBarVisible() const
{
    return FTaskBar->Visible();
}
