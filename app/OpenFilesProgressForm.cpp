/*
 * Shows a progress bar and a "count of total" line while files open; SetProgress sets the bar's
 * maximum on every call.
 */
#include "app/OpenFilesProgressForm.h"

#include <QLabel>
#include <QProgressBar>

TOpenFilesProgressForm::TOpenFilesProgressForm(QWidget* parent)
    : TProgressForm(QStringLiteral("OpenFilesProgressForm"), tr("Tovel Editor - Opening files..."), parent)
{
    ProgressLabel->setText(tr("[Opening progress]"));
}

void TOpenFilesProgressForm::SetProgress(int count, int total)
{
    ProgressBar->setMaximum(total);
    ProgressBar->setValue(count);
    ProgressLabel->setText(tr("Opening %1 of %2 files").arg(count).arg(total));
}
