#pragma once

#include <QComboBox>

// An editable field that offers a history as its list. Qt's own completion
// of an editable combo box ignores case, and on Enter or on losing the focus
// the box swaps the typed text for a list entry that differs only in case:
// here completion and that lookup respect case, so what the field shows is
// what runs. Enter never adds to the list; the history does.
class THistoryComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit THistoryComboBox(QWidget* parent = nullptr);

    // Focuses the field with its whole text selected, as a field the program
    // has filled: typing replaces the text, the arrow keys keep it.
    void FocusAllSelected();
};
