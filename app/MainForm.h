#pragma once

#include <QMainWindow>
#include <QStringList>

class TAppInstances;
class TManagerModule;

// The main window. It creates the document manager on its first activation
// and frees it when it closes; everything the user works with lives there.
class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    // `commandLine` is the process's, executable first.
    explicit TMainForm(const QStringList& commandLine, QWidget* parent = nullptr);
    ~TMainForm() override;

    static TMainForm* Instance();
    static QString InstancesIdentifier();

    // True when a running copy took this copy's command line: this copy ends.
    bool IsSecondCopy() const { return FIsSecondCopy; }
    TAppInstances* Instances() const { return FInstances; }
    TManagerModule* Manager() const { return FManager; }

    // The first-activation sequence; runs once.
    void FormActivate();

    // Stores the window's client-area bounds and state in the interface settings.
    void StorePlacement(bool inFullScreen) const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FormCreate();
    bool FormCloseQuery();
    void FormClose();
    void RestorePlacement();
    // Names each file whose save the program did not live to finish.
    void ReportUnfinishedSaves();
    // Settings files found damaged while the configuration was read.
    void ReportDamagedSettings();
    void InstancesReceiveCmdLine(const QStringList& parameters);
    void BringToFront();

    QStringList FCommandLine;
    TAppInstances* FInstances;
    TManagerModule* FManager = nullptr;
    bool FIsSecondCopy = false;
    bool FActivated = false;
    // Command lines forwarded before the first activation, opened by it.
    QList<QStringList> FPendingCommandLines;
};
