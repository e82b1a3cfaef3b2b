#pragma once

#include "ui/HistoryComboBox.h"

#include <QWidget>

class QToolButton;
class TSearchCommands;

// The thin panel under the documents for searching without a dialog: Enter
// in its field searches with the saved search options.
class TRapidSearchPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TRapidSearchPanel(TSearchCommands* commands, QWidget* parent = nullptr);

    // Shows the panel, when hidden, with the selection or the word at the
    // caret as the query, and focuses its field.
    void Open();
    // Hides the panel and ends the marking of search lines.
    void Close();
    // Enter in the field.
    void Search();

    THistoryComboBox* RapidSearchQueryCombo;
    QToolButton* CloseButton;
    QToolButton* PrevButton;
    QToolButton* NextButton;

private:
    TSearchCommands* FCommands;
};
