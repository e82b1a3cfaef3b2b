#include "app/OpenFilesProgressForm.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TOpenFilesProgressForm::TOpenFilesProgressForm(QWidget* parent)
    : QDialog(parent, Qt::Tool)
    , ProgressLabel(new QLabel(tr("[Opening progress]")))
    , ProgressBar(new QProgressBar)
{
    setObjectName(QStringLiteral("OpenFilesProgressForm"));
    setWindowTitle(tr("Tovel Editor - Opening files..."));
    auto* cancelButton = new QPushButton(tr("Cancel"));
    cancelButton->setObjectName(QStringLiteral("CancelButton"));
    connect(cancelButton, &QPushButton::clicked, this, &TOpenFilesProgressForm::CancelClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProgressLabel);
    layout->addWidget(ProgressBar);
    layout->addWidget(cancelButton, 0, Qt::AlignRight);
    setMinimumWidth(360);
}

void TOpenFilesProgressForm::SetProgress(int count, int total)
{
    ProgressBar->setMaximum(total);
    ProgressBar->setValue(count);
    ProgressLabel->setText(tr("Opening %1 of %2 files").arg(count).arg(total));
}
