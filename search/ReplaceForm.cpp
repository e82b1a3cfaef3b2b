/*
 * Adds a replacement field to the search dialog and makes clearing the history cover the replace
 * queries too.
 */
#include "search/ReplaceForm.h"

#include "config/HistoryConfig.h"
#include "ui/HistoryComboBox.h"
#include "ui/I18nModule.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

TReplaceForm::TReplaceForm(QWidget* parent)
    : TSearchForm(parent)
    , ReplaceTextComboBox(new THistoryComboBox)
{
    setObjectName(QStringLiteral("ReplaceForm"));
    setWindowTitle(tr("Tovel Editor - Search & replace"));
    ReplaceTextComboBox->setObjectName(QStringLiteral("ReplaceTextComboBox"));
    ReplaceTextComboBox->setMaxVisibleItems(22);
    // Rows 2 and 3 of the inherited field grid take the label and the replacement field.
    FieldsLayout->addWidget(new QLabel(tr("Replace by this")), 2, 0);
    FieldsLayout->addWidget(ReplaceTextComboBox, 3, 0);
}

int TReplaceForm::ClearableCount() const
{
    using L = THistoryConfig::TList;
    // A disabled replace history counts as nothing to clear.
    return THistoryConfig::Enabled(L::ReplaceQueries) ? int(THistoryConfig::ReplaceQueries.size()) : 0;
}

void TReplaceForm::ClearHistory()
{
    const int count = int(THistoryConfig::ReplaceQueries.size());
    if (!TI18nModule::Instance()->Confirm(
            count == 1 ? tr("Confirm you want delete one replace query from the history?")
                       : tr("Confirm you want delete %n replace queries from the history?", nullptr, count)))
        return;
    // The flag records that this form has already asked, and it is set before ClearSearchHistory
    // runs.
    FConfirmFromReplaceForm = true;
    ClearSearchHistory();
    ReplaceTextComboBox->clear();
}
