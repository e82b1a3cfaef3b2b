#pragma once

#include <QObject>

#include <memory>

class QProgressBar;
class QWidget;
class TTaskBarProgressBar;

// Shows how far a transfer has come on a progress bar and on the main
// window's taskbar button. Bytes are shown in thousandths of the whole, so
// files beyond the range of an int fit; without a known size the bar runs
// as a marquee.
class TTransferProgress : public QObject
{
    Q_OBJECT

public:
    // `bar` may be null (taskbar only); `window` is the main window.
    TTransferProgress(QProgressBar* bar, QWidget* window, QObject* parent = nullptr);
    ~TTransferProgress() override;

    // `expectedSize` is used while the transfer does not announce its own.
    void Start(qint64 expectedSize = 0);
    void Step(qint64 done, qint64 total);
    void Finish();
    // Taskbar values, for tests.
    int TaskBarPosition() const;
    bool TaskBarVisible() const;

private:
    QProgressBar* FBar;
    std::unique_ptr<TTaskBarProgressBar> FTaskBar;
    qint64 FExpectedSize = 0;
};
