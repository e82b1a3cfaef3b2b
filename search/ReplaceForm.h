#pragma once

#include "search/SearchForm.h"

// The advanced replace dialog: the search dialog with the replacement text.
class TReplaceForm : public TSearchForm
{
    Q_OBJECT

public:
    explicit TReplaceForm(QWidget* parent = nullptr);

    THistoryComboBox* ReplaceTextComboBox;

protected:
    int ClearableCount() const override;
    // Empties both histories after one question.
    void ClearHistory() override;
};
