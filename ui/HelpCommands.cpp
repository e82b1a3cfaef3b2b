/*
 * Creates the Help actions, adds them to the main window and places them in the Help menu and the
 * program popup. History is enabled only while the history file exists under the executable's
 * folder. Help opens the program help or reports in the status bar when it cannot. History loads
 * that file into a new document whose saved size is set to -1 and whose text counts as unmodified.
 */
#include "ui/HelpCommands.h"

#include "app/ActionList.h"
#include "app/CommandIds.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/MenuContainer.h"
#include "syntax/LongLineView.h"
#include "ui/AboutForm.h"
#include "ui/I18nModule.h"
#include "ui/ProgramHelp.h"
#include "ui/ProgramWeb.h"

#include <Qsci/qsciscintilla.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>

THelpCommands::THelpCommands(TManagerModule* manager)
    : QObject(manager)
    , FManager(manager)
{
    TActionList* actions = manager->MainActions();
    const auto add = [&](const char* id, const char* category, const QString& caption, const QKeySequence& key,
                         TActionList::THandler execute) {
        QAction* action = actions->Add(QString::fromLatin1(id), QString::fromLatin1(category), caption, key,
                                       std::move(execute));
        manager->MainForm()->addAction(action);
        return action;
    };
    // F1 is the language help's, for the word at the caret.
    HelpAction = add(TCommandIds::HelpAction, "Help", tr("Help"), {}, [this] {
        // When Open returns false, the only result is a status message.
        if (!TProgramHelp::Open())
            FManager->SetStatusMessage(tr("Missing program help!"));
    });
    HistoryAction = add(TCommandIds::HistoryAction, "Help", tr("History"), {}, [this] { ShowHistory(); });
    WebsiteAction = add(TCommandIds::WebsiteAction, "Help", tr("Website"), {}, [] { TProgramWeb::OpenWeb(); });
    SupportAction = add(TCommandIds::SupportAction, "Help", tr("Support"), {}, [] { TProgramWeb::OpenForum(); });
    AboutAction = add(TCommandIds::AboutAction, "Help", tr("About..."), {}, [this] {
        TAboutForm form(FManager->MainForm());
        form.exec();
    });
    actions->AddUpdateHandler([this] {
        // The file is checked at each update, so adding or deleting it changes the state while the
        // program runs.
        HistoryAction->setEnabled(QFileInfo(HistoryFilePath()).isFile());
    });

    using namespace TMenuIds;
    TMenuContainer* help = actions->MenuContainer(TMenuIds::Help);
    help->AddAction(HelpGuide, HelpAction);
    // Website and Support share the web group, and History and About the about group; the popup
    // reuses the same action objects.
    help->AddActions(HelpWeb, {WebsiteAction, SupportAction});
    help->AddActions(HelpAbout, {HistoryAction, AboutAction});
    HelpMenu = help->Menu();
    TMenuContainer* program = actions->MenuContainer(TMenuIds::ProgramPopup);
    program->AddActions(ProgramHelp, {HelpAction, SupportAction});
    program->AddActions(ProgramAbout, {HistoryAction, AboutAction});
}

QString THelpCommands::HistoryFilePath()
{
    // The path is fixed under the executable's folder: Docs/History.txt.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Docs/History.txt");
}

void THelpCommands::ShowHistory()
{
    FManager->DropLoneBlankDocument();
    TEditorModule* module = FManager->CreateEditor();
    module->SetCaption(tr("Tovel Editor history"));
    QString error;
    // The file is checked again here, since it may have gone since the last update.
    if (!QFileInfo(HistoryFilePath()).isFile() || !module->LoadFromFile(HistoryFilePath(), nullptr, &error)) {
        TI18nModule::Instance()->ShowWarning(
            tr("The Tovel Editor history file are missing,... maybe you need to reinstall Tovel Editor?"));
        return;
    }
    // Not the file itself: saving asks for a name.
    module->SetLastFileSize(-1);
    // Clearing the flag after loading makes the loaded text count as unchanged.
    module->Editor()->setModified(false);
    // Word wrap is set for this document only.
    TLongLineView::SetWrapMode(module->Editor(), QsciScintilla::WrapWord);
    // Runs last, after loading and setup, to match the manager's current editor to the active tab.
    FManager->SetCurrentEditorFromActiveTab();
}
