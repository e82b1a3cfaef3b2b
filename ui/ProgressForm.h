#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// The small tool window of a long run: a text, a progress bar and "Cancel",
// which asks the run to stop after its current step.
class TProgressForm : public QDialog
{
    Q_OBJECT

public:
    TProgressForm(const QString& objectName, const QString& title, QWidget* parent);

    QLabel* ProgressLabel;
    QProgressBar* ProgressBar;

signals:
    void CancelClicked();
};
