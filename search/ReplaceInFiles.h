#pragma once

#include "search/FileReplacer.h"
#include "search/FilesSearch.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;
class TManagerModule;

// Rewrites the files a search found, one after the other on the
// user-interface thread, behind a progress window (and the taskbar's) whose
// "Cancel" stops before the next file. Pending events run between files, so
// commands the user starts meanwhile are refused until the run ends.
class TReplaceInFiles : public QObject
{
    Q_OBJECT

public:
    struct TFileProblem
    {
        QString Path;
        QString Reason;
    };

    // What a run did, for the report.
    struct TReport
    {
        int FilesChanged = 0;
        qint64 Replacements = 0;
        // Files left as they were, with the reason.
        QList<TFileProblem> Problems;
        int BinaryFiles = 0;
        // Files the run did not reach because it was cancelled.
        int NotReached = 0;
        bool Cancelled = false;
        // Changed files that are open in a tab; their documents are not
        // reloaded here.
        QStringList OpenInTabs;
    };

    TReplaceInFiles(TManagerModule* manager, const TFilesQuery& query, const QString& replaceText);

    // The progress window sits over `owner`, which may be a modal dialog
    // that would otherwise keep its "Cancel" from being pressed.
    TReport Run(const QList<TFileMatches>& files, QWidget* owner);
    // The report as the user reads it.
    static QString ReportText(const TReport& report);
    void Cancel() { FCancelled = true; }

private:
    TManagerModule* FManager;
    TFileReplacer FReplacer;
    bool FCancelled = false;
};
