#pragma once

#include "search/FileCriteria.h"
#include "search/FilesQuery.h"
#include "search/FilesSearch.h"
#include "ui/HistoryComboBox.h"

#include <QDialog>
#include <QThread>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTimeEdit;
class QTimer;
class QVBoxLayout;
class TFilesSearch;
class TManagerModule;
class TSearchResultManagerModule;
class TTaskBarProgressBar;

// The search-in-files dialog: query, folders, masks, options, priority,
// size and date bounds. "Go!" searches on threads of its own while the
// dialog stays responsive; files with matches open a results tab.
class TSearchInFilesForm : public QDialog
{
    Q_OBJECT

public:
    TSearchInFilesForm(TManagerModule* manager, TSearchResultManagerModule* results, QWidget* parent = nullptr);
    ~TSearchInFilesForm() override;

    // Fills the lists from the histories and the boxes from the saved
    // options; `query` is the word at the caret, `folder` the current file's.
    void Prepare(const QString& query, const QString& folder);
    // Stores the option boxes into the saved options and saves them.
    void StoreOptions() const;

    // Starts the search as "Go!" does; false when it did not start.
    bool Go();
    TFilesSearch* Search() const { return FSearch.get(); }
    TFileCriteria Criteria() const;
    TFilesQuery Query() const;

    QTabWidget* Pages;
    THistoryComboBox* SearchQueryComboBox;
    THistoryComboBox* InitialDirComboBox;
    QPushButton* SelectInitialDirButton;
    THistoryComboBox* FileMaskComboBox;
    QCheckBox* CaseSensitiveCheckBox;
    QCheckBox* WholeWordsCheckBox;
    QCheckBox* RegExpCheckBox;
    QCheckBox* SubdirectoriesCheckBox;
    QList<QRadioButton*> PriorityRadios;
    QSpinBox* MinSizeEdit;
    QComboBox* MinSizeUnit;
    QSpinBox* MaxSizeEdit;
    QComboBox* MaxSizeUnit;
    QTabWidget* DatePages;
    // Created, modified, accessed; each before date, before time, after date, after time.
    QCheckBox* DateChecks[3][4];
    QDateEdit* DateEdits[3][2];
    QTimeEdit* TimeEdits[3][2];
    QPushButton* GoButton;
    QPushButton* CancelButton;
    QPushButton* ClearHistoryButton;
    QProgressBar* MarqueeBar;
    QLabel* StatusLine;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    // What the finished, not aborted search with results leads to.
    virtual void SearchDone(const QList<TFileMatches>& results);
    // Between "Go!" and the start; false stops it.
    virtual bool CheckBeforeSearch() { return true; }
    // Disables or enables the controls a run must not touch.
    void SetRunning(bool running);
    void FocusQuery();
    void AddToHistories() const;
    QVBoxLayout* BasicLayout() const { return FBasicLayout; }

    TManagerModule* FManager;
    TSearchResultManagerModule* FResults;

private:
    void SearchFinished(bool aborted);
    void UpdateStatus();
    void CancelClicked();
    void SelectInitialDir();
    void ClearHistory();
    void UpdateClearHistoryButton();
    QThread::Priority Priority() const;

    std::unique_ptr<TFilesSearch> FSearch;
    std::unique_ptr<TTaskBarProgressBar> FTaskbar;
    QTimer* FStatusTimer;
    QVBoxLayout* FBasicLayout;
    bool FCloseWhenStopped = false;
};
