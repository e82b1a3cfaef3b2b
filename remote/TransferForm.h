#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The small window of a transfer that runs on its own: what moves, how far
// it has come, and Cancel.
class TTransferForm : public QDialog
{
    Q_OBJECT

public:
    explicit TTransferForm(QWidget* parent = nullptr);

    void SetText(const QString& text);

    QLabel* TextLabel;
    QProgressBar* ProgressBar;
    QPushButton* CancelButton;

signals:
    void CancelClicked();

protected:
    // Escape and the window's close button cancel too.
    void reject() override;
};
