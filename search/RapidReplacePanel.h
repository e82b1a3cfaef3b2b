#pragma once

#include "ui/HistoryComboBox.h"

#include <QWidget>

class QToolButton;
class TSearchCommands;

// The thin panel under the documents for replacing without a dialog: Enter
// in either field replaces every match, unasked, with the saved options.
class TRapidReplacePanel : public QWidget
{
    Q_OBJECT

public:
    explicit TRapidReplacePanel(TSearchCommands* commands, QWidget* parent = nullptr);

    // Shows the panel, when hidden, with the selection or the word at the
    // caret to search, and focuses the search field.
    void Open();
    void Close();
    // Enter in either field.
    void Replace();

    THistoryComboBox* ReplaceThisCombo;
    THistoryComboBox* ReplaceWithThisCombo;
    QToolButton* CloseButton;

private:
    TSearchCommands* FCommands;
};
