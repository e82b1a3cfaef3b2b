/*
 * Replaces in a list of files one after another with a file replacer, shows progress in a dialog
 * and on the task bar, and gathers the outcomes into a report. Before each file, Run lets pending
 * events through so the dialog's Cancel can set the stop flag. ReportText turns the report into
 * the message shown afterwards.
 */
#include "search/ReplaceInFiles.h"

#include "app/CommandGuard.h"
#include "app/ManagerModule.h"
#include "app/MainForm.h"
#include "search/ReplaceProgressForm.h"
#include "ui/TaskBarProgressBar.h"

#include <QApplication>
#include <QDir>

namespace {
// Beyond this many, the report names the rest by their number only.
constexpr int ListedProblems = 30;
} // namespace

TReplaceInFiles::TReplaceInFiles(TManagerModule* manager, const TFilesQuery& query, const QString& replaceText)
    : FManager(manager)
    , FReplacer(query, replaceText)
{
}

TReplaceInFiles::TReport TReplaceInFiles::Run(const QList<TFileMatches>& files, QWidget* owner)
{
    TReport report;
    const int total = int(files.size());
    TReplaceProgressForm progress(owner);
    connect(&progress, &TReplaceProgressForm::CancelClicked, this, &TReplaceInFiles::Cancel);
    TTaskBarProgressBar taskbar(FManager->MainForm());
    taskbar.SetProgress(0);
    taskbar.SetMax(total);
    taskbar.SetStyle(TTaskBarProgressStyle::Normal);
    taskbar.SetVisible(true);
    progress.SetProgress(0, total);
    progress.show();
    QApplication::setOverrideCursor(Qt::WaitCursor);

    int done = 0;
    for (const TFileMatches& file : files) {
        {
            TCommandGuard::TEventsAllowed events(*FManager->CommandGuard());
            QCoreApplication::processEvents();
        }
        // Cancel is checked after the events and before the next file, so with 10 files and a
        // cancel after 4 the report has NotReached 6.
        if (FCancelled) {
            report.Cancelled = true;
            report.NotReached = total - done;
            break;
        }
        const TReplaceOutcome outcome = FReplacer.Replace(file.Path);
        switch (outcome.Kind) {
        case TReplaceOutcome::Replaced:
            ++report.FilesChanged;
            report.Replacements += outcome.Replacements;
            // Changed files that have an editor tab are listed, since those tabs still show the
            // old text.
            if (FManager->FindEditor(file.Path))
                report.OpenInTabs.append(file.Path);
            break;
        case TReplaceOutcome::NoMatch:
            break;
        case TReplaceOutcome::Binary:
            ++report.BinaryFiles;
            break;
        // Every other outcome is kept as a problem with its reason, and the file still counts as
        // done.
        default:
            report.Problems.append({file.Path, outcome.Reason});
            break;
        }
        ++done;
        progress.SetProgress(done, total);
        taskbar.SetProgress(done);
    }
    // The cursor and the task bar are reset here; the progress dialog is a local and goes away on
    // return.
    QApplication::restoreOverrideCursor();
    taskbar.SetVisible(false);
    return report;
}

QString TReplaceInFiles::ReportText(const TReport& report)
{
    QStringList parts;
    parts.append(tr("Replaced %1 matches in %2 files.").arg(report.Replacements).arg(report.FilesChanged));
    if (report.Cancelled)
        parts.append(tr("Cancelled: %n file(s) were not processed.", nullptr, report.NotReached));
    if (report.BinaryFiles > 0)
        parts.append(tr("%n file(s) that are not text were skipped.", nullptr, report.BinaryFiles));
    if (!report.Problems.isEmpty()) {
        QStringList lines;
        lines.append(tr("%n file(s) could not be changed and were left as they were:", nullptr,
                        int(report.Problems.size())));
        // Each list names at most ListedProblems (30) paths: with 35 problems there are 30 lines
        // and then "... and 5 more.".
        for (qsizetype i = 0; i < report.Problems.size() && i < ListedProblems; ++i)
            lines.append(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(report.Problems[i].Path),
                                                      report.Problems[i].Reason));
        if (report.Problems.size() > ListedProblems)
            lines.append(tr("... and %n more.", nullptr, int(report.Problems.size() - ListedProblems)));
        parts.append(lines.join(QLatin1Char('\n')));
    }
    if (!report.OpenInTabs.isEmpty()) {
        QStringList lines;
        lines.append(tr("These changed files are open in tabs, which still show the text from before:"));
        for (qsizetype i = 0; i < report.OpenInTabs.size() && i < ListedProblems; ++i)
            lines.append(QDir::toNativeSeparators(report.OpenInTabs[i]));
        if (report.OpenInTabs.size() > ListedProblems)
            lines.append(tr("... and %n more.", nullptr, int(report.OpenInTabs.size() - ListedProblems)));
        parts.append(lines.join(QLatin1Char('\n')));
    }
    // The sections are separated by a blank line.
    return parts.join(QStringLiteral("\n\n"));
}
