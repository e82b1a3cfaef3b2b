#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// The small window that shows how far opening many files has come and lets
// the user stop after the current file.
class TOpenFilesProgressForm : public QDialog
{
    Q_OBJECT

public:
    explicit TOpenFilesProgressForm(QWidget* parent = nullptr);

    void SetProgress(int count, int total);

    QLabel* ProgressLabel;
    QProgressBar* ProgressBar;

signals:
    void CancelClicked();
};
