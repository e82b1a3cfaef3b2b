/*
 * Extends the search-in-files dialog with a replacement field and turns a finished search into a
 * confirmed rewrite of the found files. The constructor adds the field beneath the query, Prepare
 * refills its list from the replace history, and CheckBeforeSearch stops a search whose query
 * equals the replacement. When the base dialog hands over its results, SearchDone asks once for
 * the whole set, runs a TReplaceInFiles with this dialog as owner of its progress window, closes
 * the dialog, records the histories and shows the report.
 */
#include "search/ReplaceInFilesForm.h"

#include "config/HistoryConfig.h"
#include "search/FileReplacer.h"
#include "search/FilesSearch.h"
#include "search/ReplaceInFiles.h"
#include "ui/HistoryComboBox.h"
#include "ui/I18nModule.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TReplaceInFilesForm::TReplaceInFilesForm(TManagerModule* manager, TSearchResultManagerModule* results,
                                         QWidget* parent)
    : TSearchInFilesForm(manager, results, parent)
    , ReplaceQueryComboBox(new THistoryComboBox)
{
    setObjectName(QStringLiteral("ReplaceInFilesForm"));
    setWindowTitle(tr("Tovel Editor - Replace in files"));
    ReplaceQueryComboBox->setObjectName(QStringLiteral("ReplaceQueryComboBox"));
    ReplaceQueryComboBox->setMaxVisibleItems(20);
    // Under the query.
    BasicLayout()->insertWidget(2, new QLabel(tr("Replace by this")));
    // Index 3 is one past the label just put at 2, so the field sits directly under its caption.
    BasicLayout()->insertWidget(3, ReplaceQueryComboBox);
}

void TReplaceInFilesForm::Prepare(const QString& query, const QString& folder)
{
    TSearchInFilesForm::Prepare(query, folder);
    // The field keeps its last text.
    const QString text = ReplaceQueryComboBox->currentText();
    // Clearing and then adding items would leave the first history entry as the edit text, so the
    // text read before is set back afterwards.
    ReplaceQueryComboBox->clear();
    ReplaceQueryComboBox->addItems(THistoryConfig::ReplaceQueries);
    ReplaceQueryComboBox->setEditText(text);
}

bool TReplaceInFilesForm::CheckBeforeSearch()
{
    // Compared exactly as typed: "abc" against "ABC" passes, while identical texts warn, return
    // the focus to the query and keep the search from starting.
    if (SearchQueryComboBox->currentText() != ReplaceQueryComboBox->currentText())
        return true;
    TI18nModule::Instance()->ShowWarning(tr("The search query and replace text cannot be the same..."));
    FocusQuery();
    return false;
}

QString TReplaceInFilesForm::FileList(const QList<TFileMatches>& results)
{
    QStringList lines;
    lines.reserve(results.size());
    for (const TFileMatches& file : results) {
        // A path "C:/a/b.txt" with 3 matches reads "C:\a\b.txt (3 matches)" on Windows; elsewhere
        // the separators stay as they are.
        QString line = tr("%1 (%2 matches)").arg(QDir::toNativeSeparators(file.Path)).arg(file.Matches);
        // Read-only files stay in the list with a note instead of being dropped, so the user sees
        // them before confirming.
        if (TFileReplacer::IsReadOnly(file.Path))
            line += tr(" - read-only, left as it is");
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

void TReplaceInFilesForm::SearchDone(const QList<TFileMatches>& results)
{
    // Summed across files as qint64: files with 3 and 5 matches give 8 for the confirmation's
    // count.
    qint64 matches = 0;
    for (const TFileMatches& file : results)
        matches += file.Matches;
    const QString query = SearchQueryComboBox->currentText();
    const QString replacement = ReplaceQueryComboBox->currentText();
    if (!TI18nModule::Instance()->Confirm(tr("Confirm you want to replace \"%1\" by \"%2\" in %3 matches from %4 files?")
                                              .arg(query, replacement)
                                              .arg(matches)
                                              .arg(results.size()),
                                          FileList(results))) {
        // Declining goes back to the dialog with the query focused; nothing is written and no
        // history is recorded.
        FocusQuery();
        return;
    }

    SetRunning(true);
    // The dialog's own Cancel is off for the run; stopping goes through the progress window that
    // Run shows over this dialog.
    CancelButton->setEnabled(false);
    StatusLine->setText(tr("Replace in progress..."));
    TReplaceInFiles run(FManager, Query(), replacement);
    // Run returns only when the files are done or the run is cancelled, with the tally the report
    // is built from.
    TReplaceInFiles::TReport report = run.Run(results, this);
    // Binary files the search itself passed over are added, so the report counts those met in
    // either step.
    report.BinaryFiles += Search()->Progress().BinaryFiles;
    SetRunning(false);
    StatusLine->setText(tr("Ready to search"));

    accept();
    AddToHistories();
    if (THistoryConfig::Enabled(THistoryConfig::TList::ReplaceQueries)) {
        THistoryConfig::Add(THistoryConfig::TList::ReplaceQueries, replacement);
        THistoryConfig::Save(THistoryConfig::TList::ReplaceQueries);
    }
    const QString text = TReplaceInFiles::ReportText(report);
    // An information box only for a complete run with no problem files; any problem or a cancel
    // makes it a warning.
    if (report.Problems.isEmpty() && !report.Cancelled)
        TI18nModule::Instance()->ShowInformation(text);
    else
        TI18nModule::Instance()->ShowWarning(text);
}
