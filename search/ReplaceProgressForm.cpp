/*
 * Progress window for replacing in files: SetProgress sets bar and caption, while closing or
 * rejecting it only emits CancelClicked, so the run itself decides when to stop.
 */
#include "search/ReplaceProgressForm.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>

TReplaceProgressForm::TReplaceProgressForm(QWidget* parent)
    : TProgressForm(QStringLiteral("ReplaceProgressForm"), tr("Tovel Editor - Replace in progress..."), parent)
{
}

void TReplaceProgressForm::SetProgress(int done, int total)
{
    ProgressBar->setMaximum(total);
    ProgressBar->setValue(done);
    // Before the first file finishes, done is 0, so seven files read "Processing one of 7 files".
    ProgressLabel->setText(done == 0 ? tr("Processing one of %1 files").arg(total)
                                     : tr("Processed %1 of %2 files").arg(done).arg(total));
}

void TReplaceProgressForm::closeEvent(QCloseEvent* event)
{
    emit CancelClicked();
    QDialog::closeEvent(event);
}

void TReplaceProgressForm::reject()
{
    emit CancelClicked();
}
