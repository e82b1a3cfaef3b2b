#pragma once

#include "options/RecordListPage.h"

class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QToolButton;
class TDialogsModule;
class TProgramLinkCommands;

// The program links of "Programs.ini": executable and argument template of
// each. What "Save" and "Delete" write shows in both "Run" menus at once.
class TProgramsPage : public TRecordListPage
{
    Q_OBJECT

public:
    // Without `links` no menu is rebuilt.
    TProgramsPage(TProgramLinkCommands* links, TDialogsModule* dialogs, QWidget* parent = nullptr);

    // The predefined arguments: a variable goes after a blank, or alone
    // into an empty box.
    void InsertArgument(const QString& argument);
    void ChooseExecutable();

    static QString ChooserTitle();

    QLineEdit* ExecPathEdit;
    QToolButton* ExecPathButton;
    QPlainTextEdit* ArgumentsMemo;
    QToolButton* PredefinedArgumentsButton;
    QMenu* PredefinedArgumentsMenu;

protected:
    TTexts Texts() const override;
    void ShowRecord(const QString& id) override;
    void ClearBoxes() override;
    bool CanSave() const override;
    bool SaveRecord(const QString& id) override;
    bool DeleteRecord(const QString& id) override;
    QWidget* FirstBox() const override;

private:
    void UpdateRunMenus();

    TProgramLinkCommands* FLinks;
    TDialogsModule* FDialogs;
};
