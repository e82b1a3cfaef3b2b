/*
 * A tool-style dialog with a text label, a progress bar and a right-aligned Cancel button. Both
 * the button and reject only emit CancelClicked, so the dialog never closes by itself; its owner
 * decides when the transfer ends.
 */
#include "remote/TransferForm.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TTransferForm::TTransferForm(QWidget* parent)
    : QDialog(parent, Qt::Tool)
    , TextLabel(new QLabel)
    , ProgressBar(new QProgressBar)
    , CancelButton(new QPushButton(tr("Cancel")))
{
    setObjectName(QStringLiteral("TransferForm"));
    setWindowTitle(tr("Tovel Editor - Transfer"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    connect(CancelButton, &QPushButton::clicked, this, &TTransferForm::CancelClicked);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TextLabel);
    layout->addWidget(ProgressBar);
    layout->addWidget(CancelButton, 0, Qt::AlignRight);
    setMinimumWidth(380);
}

void TTransferForm::SetText(const QString& text)
{
    TextLabel->setText(text);
}

void TTransferForm::reject()
{
    emit CancelClicked();
}
