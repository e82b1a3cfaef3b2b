#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// The tool window that shows how far replacing in files has come; "Cancel"
// and closing it stop the run after the current file.
class TReplaceProgressForm : public QDialog
{
    Q_OBJECT

public:
    explicit TReplaceProgressForm(QWidget* parent = nullptr);

    // `done` files of `total` processed.
    void SetProgress(int done, int total);

    QLabel* ProgressLabel;
    QProgressBar* ProgressBar;

signals:
    void CancelClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
};
