#pragma once

#include "options/OptionsPage.h"

class QAction;
class QGroupBox;
class QHBoxLayout;
class QListWidget;
class QPushButton;

// A page of named records that live in a file of their own: the names on the
// left, the selected record's boxes on the right, and "New", "Delete" and
// "Save", which act at once (also in the page's pop-up menu). Names are kept
// unique without regard to case. A subclass makes its boxes in BoxesArea,
// then calls Fill.
class TRecordListPage : public TOptionsPage
{
    Q_OBJECT

public:
    // Asks for a name until it is new or the user gives up; the new name is
    // selected and the boxes keep what they show until "Save".
    void New();
    // Asks first; then the record goes from its file and the list.
    void Delete();
    // Writes the boxes under the selected name.
    void Save();

    QString SelectedID() const;
    // Selects and shows the record named `id`; false when there is none.
    bool SelectID(const QString& id);
    QStringList IDs() const;

    QListWidget* RecordsList;
    QGroupBox* RecordGroup;
    QWidget* BoxesArea;
    QPushButton* NewButton;
    QPushButton* DeleteButton;
    QPushButton* SaveButton;
    QAction* NewAction;
    QAction* DeleteAction;
    QAction* SaveAction;

protected:
    struct TTexts
    {
        QString InputCaption;
        QString InputPrompt;
        // "%1" is the name.
        QString AlreadyExists;
        QString ConfirmDelete;
    };

    TRecordListPage(const QString& listCaption, const QString& groupCaption, QWidget* parent);

    // Clears the boxes, lists `ids` and shows the first.
    void Fill(const QStringList& ids);
    // Enables the buttons for the selection and what the boxes hold.
    virtual void UpdateButtons();
    // Puts a button of the subclass before "New".
    void AddButton(QPushButton* button);

    virtual TTexts Texts() const = 0;
    virtual void ShowRecord(const QString& id) = 0;
    virtual void ClearBoxes() = 0;
    // The boxes hold enough to be saved.
    virtual bool CanSave() const = 0;
    // False when the file could not be written (already reported).
    virtual bool SaveRecord(const QString& id) = 0;
    virtual bool DeleteRecord(const QString& id) = 0;
    // Where the user goes on after naming a new record.
    virtual QWidget* FirstBox() const = 0;

private:
    void SelectRow(int row, bool show);

    QHBoxLayout* FButtons;
    // Set while the list's selection changes without showing the record.
    bool FKeepBoxes = false;
};
