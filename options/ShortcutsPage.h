#pragma once

#include "options/OptionsPage.h"

#include <QKeySequence>

#include <functional>

class QAction;
class QLabel;
class QPushButton;
class QTreeWidget;
class TActionList;
class TEditShortcutForm;

// The list of the commands' shortcuts with "Edit selected" and "Reset
// shortcuts". A changed key works at once, for the rest of the run even when
// the dialog is cancelled; Apply stores the keys.
class TShortcutsPage : public TOptionsPage
{
    Q_OBJECT

public:
    explicit TShortcutsPage(TActionList* actions, QWidget* parent = nullptr);

    // Edits the selected row until the key is free or the user cancels.
    void EditSelected();
    // Gives the row's action `shortcut`, or takes its key away when it is
    // empty. A key that something else answers, or one that types in the
    // editor, is refused with a warning. True when accepted.
    bool ChangeShortcut(int row, const QKeySequence& shortcut);
    void ResetShortcuts();
    bool ResetMark() const { return FResetMark; }

    // Writes every key unless the shortcuts were reset.
    bool Apply();
    void Store() override { Apply(); }

    // The editing dialog's shows go through here, so tests can answer them.
    using TEditor = std::function<int(TEditShortcutForm& form)>;
    void SetEditor(TEditor editor) { FEditor = std::move(editor); }

    QTreeWidget* ShortcutsList;
    // Keys "Shortcuts.ini" gives twice, and who keeps them; hidden when none.
    QLabel* ClashLabel;
    QPushButton* EditButton;
    QPushButton* ResetButton;

private:
    void Refresh();
    QAction* ActionOfRow(int row) const;

    TActionList* FActions;
    QList<QAction*> FRows;
    bool FResetMark = false;
    TEditor FEditor;
};
