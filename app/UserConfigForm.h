#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class TManagerModule;
class TTaskBarProgressBar;

// What the export and import dialogs share: a title, an explanation, the
// progress shown while the work runs, "Go!" and "Cancel". While work runs,
// "Cancel" and closing the window only ask the work to stop.
class TUserConfigForm : public QDialog
{
    Q_OBJECT

public:
    // Owned by `owner`, or by the main window when it is null.
    TUserConfigForm(TManagerModule* manager, const QString& caption, const QString& title, const QString& explanation,
                    QWidget* owner = nullptr);
    ~TUserConfigForm() override;

    bool Running() const { return FRunning; }
    // Asks a running operation to stop; it stops at its next step.
    void CancelOperation() { FCancelOperation = true; }

    QLabel* TitleLabel;
    QLabel* ExplanationLabel;
    QLabel* ProgressLabel;
    QProgressBar* ProgressBar;
    QPushButton* GoButton;
    QPushButton* CancelButton;

public slots:
    void reject() override;

protected:
    virtual void Go() = 0;
    void closeEvent(QCloseEvent* event) override;

    // Runs `work` with the progress showing; `work` reports through Progress.
    template <class TWork>
    auto RunOperation(TWork work);
    // Shows the item and lets the user's input through; false once cancelled.
    bool Progress(const QString& item);

    TManagerModule* FManager;
    QVBoxLayout* FOptionsLayout;

private:
    void SetRunning(bool running);
    void StopRunning();

    bool FRunning = false;
    bool FCancelOperation = false;
    bool FCloseWhenStopped = false;
    std::unique_ptr<TTaskBarProgressBar> FTaskBarProgress;
};

template <class TWork>
auto TUserConfigForm::RunOperation(TWork work)
{
    SetRunning(true);
    auto result = work();
    // A close asked for meanwhile closes the dialog now.
    StopRunning();
    return result;
}
