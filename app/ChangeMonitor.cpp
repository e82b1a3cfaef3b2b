#include "app/ChangeMonitor.h"

#include "app/ActionList.h"
#include "app/CommandGuard.h"
#include "app/EditorModule.h"
#include "app/FileCommands.h"
#include "app/ManagerModule.h"
#include "app/SysUtils.h"
#include "config/BehaviourConfig.h"
#include "ui/I18nModule.h"
#include "ui/ManagerForm.h"
#include "ui/PageControl.h"

#include <Qsci/qsciscintilla.h>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace {
constexpr int ExternalTimerInterval = 5000;
} // namespace

TChangeMonitor::TChangeMonitor(TManagerModule* manager, TFileCommands* files)
    : QObject(manager)
    , ExternalTimer(new QTimer(this))
    , AutosaveTimer(new QTimer(this))
    , FManager(manager)
    , FFiles(files)
{
    ExternalTimer->setObjectName(QStringLiteral("ExternalTimer"));
    ExternalTimer->setInterval(ExternalTimerInterval);
    connect(ExternalTimer, &QTimer::timeout, this, &TChangeMonitor::ExternalTimerTimer);
    AutosaveTimer->setObjectName(QStringLiteral("AutosaveTimer"));
    connect(AutosaveTimer, &QTimer::timeout, this, &TChangeMonitor::AutosaveTimerTimer);
}

void TChangeMonitor::EnableTimers()
{
    // An interval under a second would keep the program writing.
    AutosaveTimer->setInterval(std::max(1, TBehaviourConfig::Values.AutoSaveInterval) * 1000);
    if (TBehaviourConfig::Values.AutoSaveEnable)
        AutosaveTimer->start();
    else
        AutosaveTimer->stop();
    if (TBehaviourConfig::Values.MonitoringExternal)
        ExternalTimer->start();
    else
        ExternalTimer->stop();
}

void TChangeMonitor::ExternalTimerTimer()
{
    TCommandGuard* guard = FManager->CommandGuard();
    // A tick inside a command (a question, a save error) waits for the next.
    if (guard->CommandRunning())
        return;
    TCommandGuard::TScope command(*guard);
    // The question's event loop may close documents meanwhile; a guarded
    // list tells at once, where looking each one up would cost a walk over
    // all the documents per document.
    QList<QPointer<TEditorModule>> modules;
    for (TEditorModule* module : FManager->EditorModules())
        modules.append(module);
    for (const QPointer<TEditorModule>& module : std::as_const(modules)) {
        if (!module)
            continue;
        const QString path = module->FilePath();
        if (path.trimmed().isEmpty() || !QFileInfo(path).isFile() || module->LastFileSize() == -1)
            continue;
        const qint64 size = TSysUtils::GetSizeOfFile(path);
        // The time too: a rewrite that keeps the size is a change as well.
        if (size == module->LastFileSize() && !module->ChangedOnDisk())
            continue;

        FConfirmReloadFileVisible = true;
        FManager->ManagerForm()->EditorTabs->setCurrentWidget(module->Tab());
        const auto answer = TI18nModule::Instance()->Question(
            tr("The file \"%1\" has externally changed. Do you want to reload this file now?")
                .arg(QFileInfo(path).fileName()));
        FConfirmReloadFileVisible = false;
        if (!module)
            continue;
        if (answer == QMessageBox::Yes)
            ReloadDocument(module);
        FManager->SetCurrentEditorFromActiveTab();
        // Whatever the answer, this change is not reported again; kept, the
        // user's text may now be saved over it.
        module->SetLastFileSize(size);
        module->SetDiskStamp(TFileStamp::Of(path));
    }
}

void TChangeMonitor::ReloadDocument(TEditorModule* module)
{
    // The file is read in the encoding its text is in, not in the one the
    // user chose for the next save; that choice stays.
    const TTextEncoding* saveEncoding = module->Encoding();
    QString error;
    QsciScintilla* editor = module->Editor();
    editor->setUpdatesEnabled(false);
    const bool loaded = module->LoadFromFile(module->FilePath(), module->FileEncoding(), &error);
    editor->setUpdatesEnabled(true);
    module->SetEncoding(saveEncoding);
    if (!loaded)
        TI18nModule::Instance()->ShowFileError(module->FilePath(), error);
}

void TChangeMonitor::AutosaveTimerTimer()
{
    TCommandGuard* guard = FManager->CommandGuard();
    // Never in the middle of a command, nor while the reload question is up.
    if (guard->CommandRunning() || FConfirmReloadFileVisible)
        return;
    TCommandGuard::TScope command(*guard);
    FManager->SetStatusMessage(tr("Autosaving..."));

    const QList<TEditorModule*> modules = FManager->EditorModules();
    bool saved = false;
    for (TEditorModule* module : modules) {
        if (!module->IsModified())
            continue;
        if (module->IsRemoteFile()) {
            UploadRemoteDocument(module);
            continue;
        }
        const QString path = module->FilePath();
        // Another program's change is the user's to weigh, through the reload question.
        if (path.trimmed().isEmpty() || !QFileInfo(path).isFile() || module->ChangedOnDisk())
            continue;
        // Failures stay silent; the document stays modified for the next tick.
        if (FFiles->WriteDocument(module, path, true)) {
            module->SetLastFileSize(TSysUtils::GetSizeOfFile(path));
            saved = true;
        }
    }
    // A saved HTML page shows as saved.
    if (saved)
        FManager->UpdateEditorPreview();
    FManager->MainActions()->UpdateActions();
}

void TChangeMonitor::UploadRemoteDocument(TEditorModule* module)
{
    // Saved like any remote document, quietly: a failure keeps it modified
    // for the next tick.
    FFiles->WriteDocument(module, module->FilePath(), true);
}
