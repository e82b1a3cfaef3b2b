#pragma once

#include "search/SearchInFilesForm.h"

// The replace-in-files dialog: the search-in-files dialog with a
// replacement. After the search, one confirmation for the whole set, then
// the files are rewritten behind a progress window and a report follows.
class TReplaceInFilesForm : public TSearchInFilesForm
{
    Q_OBJECT

public:
    TReplaceInFilesForm(TManagerModule* manager, TSearchResultManagerModule* results, QWidget* parent = nullptr);

    // As the search dialog's, and the replacement list from its history.
    void Prepare(const QString& query, const QString& folder);

    THistoryComboBox* ReplaceQueryComboBox;

    // The files to be rewritten, one a line, as the confirmation lists them.
    static QString FileList(const QList<TFileMatches>& results);

protected:
    bool CheckBeforeSearch() override;
    void SearchDone(const QList<TFileMatches>& results) override;
};
