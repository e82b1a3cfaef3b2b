#pragma once

#include "ui/HistoryComboBox.h"

#include <QDialog>

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;

// The advanced search dialog: the query and every search option. Created
// once and reused; each opening sets its options from the saved ones.
class TSearchForm : public QDialog
{
    Q_OBJECT

public:
    explicit TSearchForm(QWidget* parent = nullptr);

    THistoryComboBox* SearchQueryComboBox;
    QCheckBox* CaseSensitiveCheckBox;
    QCheckBox* WholeWordsCheckBox;
    QCheckBox* RegExpCheckBox;
    QRadioButton* ForwardRadio;
    QRadioButton* BackwardRadio;
    QRadioButton* AllTextRadio;
    QRadioButton* SelectionRadio;
    QRadioButton* FromCursorRadio;
    QRadioButton* GloballyRadio;
    QPushButton* GoButton;
    QPushButton* CancelButton;
    QPushButton* ClearHistoryButton;

    // "Clear one query now", "Clear %n queries now".
    static QString ClearHistoryCaption(int count);

    // Empties the search-query history after asking; asks nothing when the
    // replace dialog has asked already, and then empties its history too.
    void ClearSearchHistory();
    // Set by the replace dialog before it has the search history cleared.
    bool FConfirmFromReplaceForm = false;

protected:
    void showEvent(QShowEvent* event) override;
    // The history the clear button empties: its count when it is enabled.
    virtual int ClearableCount() const;
    virtual void ClearHistory();
    // The grid of the query fields, for the replace dialog to add to.
    QGridLayout* FieldsLayout;
};
