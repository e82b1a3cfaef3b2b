/*
 * Builds the progress window as a vertical stack: label, bar and a right-aligned Cancel button
 * whose click is passed on as CancelClicked. The form itself sets neither the label's text nor the
 * bar's values.
 */
#include "ui/ProgressForm.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TProgressForm::TProgressForm(const QString& objectName, const QString& title, QWidget* parent)
    : QDialog(parent, Qt::Tool)
    , ProgressLabel(new QLabel)
    , ProgressBar(new QProgressBar)
{
    setObjectName(objectName);
    setWindowTitle(title);
    ProgressLabel->setObjectName(QStringLiteral("ProgressLabel"));
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    auto* cancelButton = new QPushButton(tr("Cancel"));
    cancelButton->setObjectName(QStringLiteral("CancelButton"));
    connect(cancelButton, &QPushButton::clicked, this, &TProgressForm::CancelClicked);

    // The layout is parented to the dialog, so the widgets are freed with it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProgressLabel);
    layout->addWidget(ProgressBar);
    layout->addWidget(cancelButton, 0, Qt::AlignRight);
    setMinimumWidth(360);
}
