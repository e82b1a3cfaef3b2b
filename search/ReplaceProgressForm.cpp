#include "search/ReplaceProgressForm.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TReplaceProgressForm::TReplaceProgressForm(QWidget* parent)
    : QDialog(parent, Qt::Tool)
    , ProgressLabel(new QLabel)
    , ProgressBar(new QProgressBar)
{
    setObjectName(QStringLiteral("ReplaceProgressForm"));
    setWindowTitle(tr("Tovel Editor - Replace in progress..."));
    ProgressLabel->setObjectName(QStringLiteral("ProgressLabel"));
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    auto* cancelButton = new QPushButton(tr("Cancel"));
    cancelButton->setObjectName(QStringLiteral("CancelButton"));
    connect(cancelButton, &QPushButton::clicked, this, &TReplaceProgressForm::CancelClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProgressLabel);
    layout->addWidget(ProgressBar);
    layout->addWidget(cancelButton, 0, Qt::AlignRight);
    setMinimumWidth(360);
}

void TReplaceProgressForm::SetProgress(int done, int total)
{
    ProgressBar->setMaximum(total);
    ProgressBar->setValue(done);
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
