#pragma once

#include "config/RemoteConfig.h"
#include "options/RecordListPage.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;
class TCommandGuard;

// The FTP hosts of "Remote.ini" with every field of a host, and a connection
// test with the values as they stand, saved or not.
class TServersPage : public TRecordListPage
{
    Q_OBJECT

public:
    // With a guard, the user's commands are refused while the test runs.
    explicit TServersPage(TCommandGuard* guard, QWidget* parent = nullptr);

    // The host the boxes describe, unsaved changes included.
    TRemoteData Boxes() const;
    // Logs in and changes to the initial directory, then tells how it went.
    // The page takes no input meanwhile.
    void ConnectionTest();
    bool Testing() const { return FTesting; }

    QLineEdit* HostNameEdit;
    QSpinBox* HostPortEdit;
    QLineEdit* UserNameEdit;
    QLineEdit* UserPassEdit;
    QCheckBox* ShowPassCheckBox;
    QLineEdit* InitDirEdit;
    QPushButton* ConnectionTestButton;

protected:
    TTexts Texts() const override;
    void ShowRecord(const QString& id) override;
    void ClearBoxes() override;
    bool CanSave() const override;
    bool SaveRecord(const QString& id) override;
    bool DeleteRecord(const QString& id) override;
    QWidget* FirstBox() const override;
    void UpdateButtons() override;

private:
    TCommandGuard* FGuard;
    bool FTesting = false;
};
