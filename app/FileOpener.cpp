/*
 * Opens batches of files into editor documents. OpenFiles expands folders into their files with
 * ExpandAndFilter, which also drops excluded types, and pulls out names the system cannot
 * represent for one error message at the end. It asks before large batches, then has OpenEntry
 * load each path, last to first, into a new editor. While the progress window or a question is up,
 * the manager form and main menu are hidden, and they come back at the end unless the program is
 * closing. FOpeningFiles is set only for the length of the loop, and FCancelOpenFiles is cleared
 * at the start of every run and checked after each entry; OpenFile and OpenDirectory both go
 * through OpenFiles.
 */
#include "app/FileOpener.h"

#include "app/CommandGuard.h"
#include "app/CommandLine.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/OpenFilesProgressForm.h"
#include "app/RawFileNames.h"
#include "app/SysUtils.h"
#include "config/BehaviourConfig.h"
#include "config/EditorConfig.h"
#include "config/ExtensionsConfig.h"
#include "config/HistoryConfig.h"
#include "config/InterfaceConfig.h"
#include "syntax/Highlighter.h"
#include "syntax/HighlighterChooser.h"
#include "syntax/LongLineView.h"
#include "syntax/SyntaxModule.h"
#include "ui/I18nModule.h"
#include "ui/ManagerForm.h"
#include "ui/TaskBarProgressBar.h"

#include <Qsci/qsciscintilla.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QProgressBar>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

TFileOpener::TFileOpener(TManagerModule* manager)
    : QObject(manager)
    , FManager(manager)
{
}

void TFileOpener::OpenFile(const QString& filePath)
{
    // Missing paths and directories are ignored without a message.
    if (QFileInfo(filePath).isFile())
        OpenFiles({filePath});
}

void TFileOpener::OpenDirectory(const QString& directory)
{
    if (!QFileInfo(directory).isDir())
        return;
    // An empty directory opens nothing, and no EnsureDocument call is made here.
    const QStringList files = TSysUtils::GetDirectoryFiles(directory, false);
    if (!files.isEmpty())
        OpenFiles(files);
}

QStringList TFileOpener::ExpandAndFilter(const QStringList& files) const
{
    QStringList expanded;
    // Markers pass through as they are so TakeUnrepresentable finds them later; a directory
    // becomes its files plus markers for its unrepresentable names; any other non-empty entry
    // becomes absolute.
    for (const QString& entry : files) {
        if (TRawFileNames::IsMarker(entry))
            expanded.append(entry);
        else if (QFileInfo(entry).isDir())
            expanded += TSysUtils::GetDirectoryFiles(entry, false) + TRawFileNames::UnrepresentableFiles(entry);
        else
            expanded.append(entry.isEmpty() ? entry : QFileInfo(entry).absoluteFilePath());
    }
    // Exclusion is applied after expansion, so it also filters files found inside folders.
    return TExtensionsConfig::RemoveExcludedFiles(expanded);
}

bool TFileOpener::ConfirmManyFiles(int count)
{
    // Counts up to the limit open without asking: with a limit of 100, 100 files open directly and
    // 101 ask first.
    if (count <= TBehaviourConfig::Values.LargerFilesConfirm)
        return true;
    // The layout is hidden only while the question shows; showing it again does nothing once the
    // program is closing.
    SetOpeningLayoutHidden(true);
    const bool confirmed = TI18nModule::Instance()->Confirm(tr("Do you want to open %1 files now?").arg(count));
    SetOpeningLayoutHidden(false);
    return confirmed;
}

void TFileOpener::SetOpeningLayoutHidden(bool hidden)
{
    // Skipped during shutdown so the form and menu do not reappear.
    if (!hidden && FManager->ClosingProgram())
        return;
    FManager->ManagerForm()->setVisible(!hidden);
    // Hiding always hides the menu; showing brings it back only when it is configured to show and
    // not to autohide.
    FManager->MainMenu()->setVisible(!hidden && TInterfaceConfig::Values.ShowMainMenu
                          && !TInterfaceConfig::Values.AutohideMainMenu);
}

void TFileOpener::OpenCommandLine(const QStringList& commandLine)
{
    // Only the executable, or nothing, means there is nothing to open.
    if (commandLine.size() <= 1)
        return;
    const TCommandLine parsed = TCommandLine::Parse(commandLine, QDir::currentPath(), {});
    // A copy that sends nothing but paths.
    if (parsed.Action() != TCommandLine::TAction::Run) {
        // Every argument after the executable is opened as a path, with no caret positions and no
        // standard input.
        OpenFiles(commandLine.mid(1));
        return;
    }
    // The paths open as one batch first, so the positions below find their documents already open.
    if (const QStringList paths = parsed.Paths(); !paths.isEmpty())
        OpenFiles(paths);
    for (const TFileRequest& request : parsed.Files()) {
        if (request.FromStandardInput) {
            OpenText(request.Text);
            continue;
        }
        // Only requests with a line look up their document; a file that failed to open has no
        // editor and is skipped.
        TEditorModule* module = request.Line > 0 ? FManager->FindEditor(request.Path) : nullptr;
        if (!module)
            continue;
        QsciScintilla* editor = module->Editor();
        const int line = std::clamp(request.Line - 1, 0, std::max(0, editor->lines() - 1));
        // The line's text includes its break, so stripping CR and LF gives the visible length:
        // "abc\r\n" gives 3, so column 10 is clamped to 3.
        const int length = int(editor->text(line).remove(u'\n').remove(u'\r').size());
        const int column = std::clamp(request.Column - 1, 0, length);
        editor->setCursorPosition(line, column);
        editor->ensureCursorVisible();
    }
}

void TFileOpener::OpenText(const QByteArray& bytes)
{
    // The blank is dropped before the new editor exists, so the new document cannot be the one
    // dropped.
    FManager->DropLoneBlankDocument();
    TEditorModule* module = FManager->CreateNewEditor();
    module->LoadText(bytes);
    FManager->ActivateEditor(module);
}

QStringList TFileOpener::OpenFiles(const QStringList& files, const TTextEncoding* encoding)
{
    // The guard's scope covers the whole run; inside it, events are let through only within
    // TEventsAllowed.
    TCommandGuard::TScope command(*FManager->CommandGuard());
    // Cleared at the start so a cancel from an earlier run does not stop this one.
    FCancelOpenFiles = false;
    QStringList entries = ExpandAndFilter(files);
    const QStringList unopenable = TakeUnrepresentable(entries);
    // The scope guard reports the names on every return, including the declined question, after
    // everything else in the function.
    const auto reportUnopenable = qScopeGuard([&] { ReportUnrepresentable(unopenable); });
    const int total = int(entries.size());
    if (!ConfirmManyFiles(total)) {
        // Nothing opens when the user declines, yet a document and a current editor must still
        // exist; the filtered list is returned anyway.
        FManager->EnsureDocument();
        FManager->SetCurrentEditorFromActiveTab();
        return entries;
    }

    FOpeningFiles = true;
    FManager->DropLoneBlankDocument();
    TOpenFilesProgressForm progress(FManager->MainForm());
    // Cancel only sets the flag; the loop notices it once the entry being opened finishes.
    connect(&progress, &TOpenFilesProgressForm::CancelClicked, this, [this, &progress] {
        FCancelOpenFiles = true;
        progress.close();
    });
    TTaskBarProgressBar taskbarProgress(FManager->MainForm());
    // Five or more entries show progress; four or fewer open without it.
    const bool showProgress = total > 4;
    if (showProgress) {
        SetOpeningLayoutHidden(true);
        // Empty before it shows: the bar starts at 10, which would fill a maximum below that.
        taskbarProgress.SetProgress(0);
        taskbarProgress.SetMax(total);
        taskbarProgress.SetVisible(true);
        progress.ProgressBar->setMaximum(total);
        progress.show();
    }

    bool endRun = false;
    int count = 0;
    // From the last to the first: the first path gets the last tab and ends current.
    for (auto it = entries.crbegin(); it != entries.crend() && !endRun; ++it) {
        // The count is 1-based, so the last entry shows total of total.
        ++count;
        if (showProgress) {
            taskbarProgress.SetProgress(count);
            progress.SetProgress(count, total);
            // Events are processed so Cancel can be clicked; the guard allows them only around
            // this call.
            TCommandGuard::TEventsAllowed events(*FManager->CommandGuard());
            QCoreApplication::processEvents();
        }
        // False means a load failed or a shortcut led to a folder; the folder case also sets
        // endRun, which skips the EnsureDocument below because OpenEntry has already called it.
        if (!OpenEntry(*it, encoding, &endRun))
            break;
        // Set by the progress window's Cancel and by a close request.
        if (FCancelOpenFiles)
            break;
    }
    if (!endRun)
        FManager->EnsureDocument();

    FOpeningFiles = false;
    SetOpeningLayoutHidden(false);
    FManager->SetCurrentEditorFromActiveTab();
    FManager->UpdateTabsPopupFilesRecentMenu();
    // The returned list no longer holds the unrepresentable markers.
    return entries;
}

QStringList TFileOpener::TakeUnrepresentable(QStringList& entries)
{
    QStringList names;
    // Each marker is described and removed in the same pass; the other entries keep their order.
    entries.removeIf([&](const QString& entry) {
        if (TRawFileNames::IsMarker(entry))
            names.append(TRawFileNames::Describe(entry));
        return TRawFileNames::IsMarker(entry);
    });
    return names;
}

void TFileOpener::ReportUnrepresentable(const QStringList& names)
{
    if (!names.isEmpty())
        TI18nModule::Instance()->ShowError(
            tr("Sorry, these files cannot be opened, because their names are not valid in the system's encoding:\n%1")
                .arg(names.join(u'\n')));
}

// The path is taken by value so a shortcut can be replaced by its target.
bool TFileOpener::OpenEntry(QString path, const TTextEncoding* encoding, bool* endRun)
{
    // The ".lnk" match ignores case; a shortcut whose target is neither a file nor a folder is
    // handled as the shortcut file itself.
    if (QFileInfo(path).suffix().toLower() == QStringLiteral("lnk")) {
        const QString target = TSysUtils::GetLnkFilePath(path);
        if (!target.isEmpty() && QFileInfo(target).isDir()) {
            // This starts a nested OpenFiles run, which resets FCancelOpenFiles and clears
            // FOpeningFiles when it ends; the outer run then stops.
            OpenDirectory(target);
            FManager->EnsureDocument();
            *endRun = true;
            return false;
        }
        if (!target.isEmpty() && QFileInfo(target).isFile())
            path = target;
    }

    // An already open path only activates its editor, with no second copy, and the run goes on.
    if (TEditorModule* open = FManager->FindEditor(path)) {
        FManager->ActivateEditor(open);
        return true;
    }
    const QFileInfo info(path);
    // A path that vanished or is not a file is skipped silently and the run continues.
    if (!info.isFile())
        return true;

    // The limit is in MiB and is widened to 64 bits before multiplying: 10 gives 10485760 bytes.
    const qint64 bigFileBytes = qint64(TBehaviourConfig::Values.BigFilesConfirmation) * 1048576;
    if (info.size() > bigFileBytes) {
        // The size is rounded to the nearest MB for the question, so 15728640 bytes shows as 15;
        // declining skips only this file.
        const auto megabytes = qint64(std::nearbyint(double(info.size()) / 1024 / 1024));
        if (!TI18nModule::Instance()->Confirm(
                tr("Do you want to open this %1 MB \"%2\" file now?").arg(megabytes).arg(info.fileName())))
            return true;
    }

    TEditorModule* module = FManager->CreateEditor();
    module->SetCaption(info.fileName());
    if (TBehaviourConfig::Values.RecentHistoryEnable)
        THistoryConfig::Add(THistoryConfig::TList::RecentFiles, path);
    QsciScintilla* editor = module->Editor();
    // Wrapping and repaints stay off during the load; the configured wrap mode is applied only
    // after a successful load.
    editor->setWrapMode(QsciScintilla::WrapNone);
    editor->setUpdatesEnabled(false);
    QString error;
    const bool loaded = module->LoadFromFile(path, encoding, &error);
    editor->setUpdatesEnabled(true);
    if (!loaded) {
        // An empty document under the file's name would overwrite it on the next save.
        FManager->RemoveEditor(module);
        TI18nModule::Instance()->ShowFileError(path, error);
        // A load error ends the whole run, and the remaining entries stay unopened.
        return false;
    }
    module->SetFilePath(path);
    TLongLineView::SetWrapMode(editor, TEditorConfig::Values.Wordwrap ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
    // -1 records no size when external monitoring is off.
    module->SetLastFileSize(TBehaviourConfig::Values.MonitoringExternal ? TSysUtils::GetSizeOfFile(path) : -1);

    // Off while the batch loads; it comes on when the document is first shown.
    if (THighlighter* highlighter = THighlighterChooser::ChooseForLocalFile(*FManager->SyntaxModule(), path, FManager->MainForm())) {
        highlighter->SetEnabled(false);
        TSyntaxModule::Attach(editor, highlighter);
    }
    return true;
}
