/*
 * Checks every default key of the main command list. For each interface language and each row of
 * KeyRows, a test presses the key through the window, so the shortcut map and the menu bar take
 * part, then looks for the evidence the row's Shows string names. TShownDialogs records each
 * dialog and closes it so modal ones do not block. TLanguage switches the interface language and
 * puts English back afterwards. Other tests check that switched-off proposals leave Shift+Space to
 * the editor, that no key is shared and every key is in the table, and that a clash is reported
 * with its owners.
 */
#include "app/ActionList.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/Shortcuts.h"
#include "config/AutoCompleteConfig.h"
#include "config/BehaviourConfig.h"
#include "config/EditorConfig.h"
#include "output/PrintUtils.h"
#include "search/SearchCommands.h"
#include "syntax/EditorBuffer.h"
#include "syntax/SyntaxModule.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "ui/I18nModule.h"
#include "ui/ManagerForm.h"
#include "ui/PageControl.h"

#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QPrinter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {
// The names of the dialogs shown while it lives; each is closed as it shows,
// as a user would, so no modal loop waits.
class TShownDialogs : public QObject
{
public:
    // Installed on the application, so it sees Show events of every object while it lives; the
    // destructor removes it again.
    TShownDialogs() { qApp->installEventFilter(this); }
    ~TShownDialogs() override { qApp->removeEventFilter(this); }

    QStringList Names;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            // Only top-level dialogs count; dialog widgets embedded in other windows are skipped.
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow()) {
                // Rows name dialogs by object name, e.g. "OpenTabsForm"; the class name is used
                // when none is set.
                Names.append(dialog->objectName().isEmpty() ? QString::fromLatin1(dialog->metaObject()->className())
                                                            : dialog->objectName());
                // Queued so the reject runs after the dialog has shown and its modal loop, if any,
                // is running, rather than inside the Show event.
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
            }
        }
        // The event is never consumed; it goes on to the dialog.
        return QObject::eventFilter(watched, event);
    }
};

// The language of the interface for one test, English again afterwards.
struct TLanguage
{
    explicit TLanguage(const QString& name) { TI18nModule::Instance()->SetLanguage(name); }
    // English is restored even when a failed check leaves the test early, because the destructor
    // still runs.
    ~TLanguage() { TI18nModule::Instance()->SetLanguage(QStringLiteral("en-US")); }
};

QsciScintilla* CurrentEditor(const TEditorFixture& fixture)
{
    return fixture.Manager()->CurrentModule()->Editor();
}

// The command table's keys: each command with its default key, what shows
// that it ran and what it needs set up first.
struct TKeyRow
{
    const char* Command;
    QKeySequence Key;
    // Evidence in the vocabulary listed in keyRunsItsCommand_data.
    const char* Shows;
    // Set-up in the vocabulary listed in keyRunsItsCommand_data; an empty string means the default
    // text and selection.
    const char* Setup;
};

// Each row gives one test row per language; everyKeyHasOneOwner also requires every command that
// has a key to appear here.
const TKeyRow KeyRows[] = {
        {"FullScreenAction", QKeySequence(Qt::Key_F11), "checked", ""},
        {"OnTopAction", QKeySequence(Qt::Key_F10), "checked", ""},
        {"OpenTabsAction", QKeySequence(Qt::Key_F5), "dialog:OpenTabsForm", "six"},
        {"BrotherFilesAction", QKeySequence(Qt::Key_F6), "checked", ""},
        {"NewAction", QKeySequence(Qt::CTRL | Qt::Key_N), "documents", ""},
        {"OpenFileAction", QKeySequence(Qt::CTRL | Qt::Key_O), "chooser", ""},
        {"RemoteFileAction", QKeySequence(Qt::ALT | Qt::Key_O), "message", ""},
        {"OpenUrlAction", QKeySequence(Qt::ALT | Qt::Key_U), "dialog:OpenUrlForm", ""},
        {"OpenDirectoryAction", QKeySequence(Qt::ALT | Qt::Key_D), "chooser", ""},
        {"SaveAction", QKeySequence(Qt::CTRL | Qt::Key_S), "chooser", ""},
        {"SaveAsAction", QKeySequence(Qt::ALT | Qt::Key_S), "chooser", ""},
        {"SaveAllAction", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S), "chooser", ""},
        {"CloseAction", QKeySequence(Qt::ALT | Qt::Key_C), "message", ""},
        {"CloseAllAction", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C), "message", "six"},
        {"OptionsAction", QKeySequence(Qt::Key_F12), "dialog:OptionsForm", ""},
        {"CutAction", QKeySequence(Qt::CTRL | Qt::Key_X), "text:x = ", ""},
        {"PasteAction", QKeySequence(Qt::CTRL | Qt::Key_V), "text:x = Q", ""},
        {"CopyAction", QKeySequence(Qt::CTRL | Qt::Key_C), "clipboard:la", ""},
        {"SelectAllAction", QKeySequence(Qt::CTRL | Qt::Key_A), "selected:x = la", ""},
        {"DeleteAction", QKeySequence(Qt::Key_Delete), "text:x = ", ""},
        {"PrintAction", QKeySequence(Qt::CTRL | Qt::Key_P), "file:printed.pdf", "pdf"},
        {"SearchAction", QKeySequence(Qt::ALT | Qt::Key_F), "dialog:SearchForm", ""},
        {"ReplaceAction", QKeySequence(Qt::ALT | Qt::Key_R), "dialog:ReplaceForm", ""},
        {"SearchNextAction", QKeySequence(Qt::Key_F3), "selected:la", "query"},
        {"SearchPrevAction", QKeySequence(Qt::Key_F2), "selected:la", "query"},
        {"PrintPreviewAction", QKeySequence(Qt::ALT | Qt::Key_P), "dialog:PrintPreviewForm", ""},
        {"RapidSearchAction", QKeySequence(Qt::CTRL | Qt::Key_F), "visible:RapidSearchPanel", ""},
        {"RapidReplaceAction", QKeySequence(Qt::CTRL | Qt::Key_R), "visible:RapidReplacePanel", ""},
        {"UndoAction", QKeySequence(Qt::CTRL | Qt::Key_Z), "text:x = ", ""},
        {"RedoAction", QKeySequence(Qt::CTRL | Qt::Key_Y), "text:x = la", "undone"},
        {"ExportToHTMLAction", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_H), "chooser", ""},
        {"ExportToTEXAction", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T), "chooser", ""},
        {"ExportToPDFAction", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P), "chooser", ""},
        {"SearchInFilesAction", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F), "dialog:SearchInFilesForm", ""},
        {"ReplaceInFilesAction", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R), "dialog:ReplaceInFilesForm", ""},
        {"LangHelpAction", QKeySequence(Qt::Key_F1), "usertabs", ""},
        {"MenuWordwrapAction", QKeySequence(Qt::CTRL | Qt::Key_W), "checked", ""},
        {"StatusBarAction", QKeySequence(Qt::Key_F7), "checked", ""},
        {"MainMenuAction", QKeySequence(Qt::Key_F8), "checked", ""},
        {"EditorPreviewAction", QKeySequence(Qt::Key_F9), "checked", "markdown"},
        {"CodeCompletionAction", QKeySequence(Qt::CTRL | Qt::Key_Space), "text:x = lambda x: ", ""},
        {"CodeProposalAction", QKeySequence(Qt::SHIFT | Qt::Key_Space), "list", ""},
};

// Both languages are run because translated menu texts bring their own mnemonics, which can take a
// key.
const QStringList Languages{QStringLiteral("en-US"), QStringLiteral("es-ES")};
} // namespace

class TDefaultKeysTest : public QObject
{
    Q_OBJECT

private slots:
    // Each default key, pressed in the main window as a user does: the
    // events go through the window system's path, shortcut map and menu
    // bar included, to the focused editor.
    void keyRunsItsCommand_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QKeySequence>("key");
        // What shows that the command ran: "checked" (the action toggled),
        // "documents" (one more), "dialog:<name>", "chooser" (a file chooser
        // asked), "message" (a message or question asked), "text:<editor
        // text>", "selected:<selected text>", "clipboard:<text>",
        // "visible:<widget>", "list" (a list open in the editor),
        // "file:<name>" (a file written in the home folder),
        // "usertabs" (one more bottom tab).
        QTest::addColumn<QString>("shows");
        // Set up before the key: "" (the text "x = la" with "la" selected),
        // "undone" (an edit undone), "query" (searching "la" from the start),
        // "markdown" (a saved Markdown file), "six" (five more documents
        // before), "pdf" (the printer writes "printed.pdf").
        QTest::addColumn<QString>("setup");
        for (const QString& language : Languages)
            for (const TKeyRow& row : KeyRows)
                QTest::addRow("%s %s %s", qPrintable(language), row.Command, qPrintable(row.Key.toString()))
                    << language << QString::fromLatin1(row.Command) << row.Key << QString::fromLatin1(row.Shows)
                    << QString::fromLatin1(row.Setup);
    }

    void keyRunsItsCommand()
    {
        QFETCH(QString, language);
        QFETCH(QString, command);
        QFETCH(QKeySequence, key);
        QFETCH(QString, shows);
        QFETCH(QString, setup);

        TLanguage interfaceLanguage(language);
        TEditorFixture fixture;
        // Proposals are switched on so Shift+Space belongs to CodeProposalAction; the preview
        // starts off so F9's toggle is checked from a known state.
        TEditorConfig::Values.CodeProposal = true;
        TBehaviourConfig::Values.EditorPreviewEnable = false;
        fixture.Start();
        // The menu bar must be visible so its mnemonics take part in the key path.
        QVERIFY(fixture.Form()->menuBar()->isVisible());
        // Registers the Python completion entry that CodeCompletionAction's row expects to be
        // inserted.
        QVERIFY(TAutoCompleteConfig::UpdateAutoCompleteFileContents("Python", "lam", "lambda x: |"));

        // Five more documents plus the first make six.
        if (setup == "six")
            for (int count = 1; count < 6; ++count)
                fixture.Manager()->CreateNewEditor();
        QPrinter* printer = TPrintUtils::Printer();
        const QString printed = fixture.Environment().Home() + "/printed.pdf";
        // Clears the output file on every exit path, so later tests do not keep printing into this
        // test's file.
        const auto printerBack = qScopeGuard([printer] { printer->setOutputFileName(QString()); });
        if (setup == "pdf")
            printer->setOutputFileName(printed);
        if (setup == "markdown") {
            fixture.Open(fixture.Environment().WriteFile("notes.md", "# Notes\n"));
        } else {
            QsciScintilla* editor = CurrentEditor(fixture);
            TSyntaxModule::Attach(editor, fixture.Manager()->SyntaxModule()->Highlighter("Python"));
            editor->setText("x = ");
            // Emptying the undo history makes the "la" insertion the only undoable edit, so Undo
            // gives "x = " and Redo brings "la" back.
            editor->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
            TEditorBuffer(editor).SetEmptySelection(4);
            editor->insert("la");
            if (setup == "undone")
                editor->undo();
            if (setup == "query") {
                // The query "la" with the caret at the start gives the search keys something to
                // find.
                fixture.Manager()->SearchCommands()->Engine().SearchQuery = "la";
                TEditorBuffer(editor).SetEmptySelection(0);
            } else {
                editor->setSelection(0, 4, 0, 6);
            }
        }
        // The clipboard holds "Q", so pasting over the selected "la" gives "x = Q", while Copy
        // must replace it with "la".
        QApplication::clipboard()->setText("Q");

        QsciScintilla* editor = CurrentEditor(fixture);
        fixture.Form()->activateWindow();
        // The window must be active and the editor focused so that key events take the path a
        // user's keys take; focus arrives asynchronously, hence QTRY.
        QVERIFY(QTest::qWaitForWindowActive(fixture.Form()));
        editor->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), editor);
        // Refreshes the actions' enabled state for the text and selection just set up.
        fixture.Manager()->MainActions()->UpdateActions();

        QAction* action = fixture.Manager()->MainActions()->Find(command);
        QVERIFY(action);
        // A row whose key differs from the action's key fails here, before the key is pressed.
        QCOMPARE(action->shortcut(), key);
        const bool wasChecked = action->isChecked();
        const int documents = fixture.Manager()->EditorModules().size();
        const int userTabs = fixture.Manager()->ManagerForm()->UserTabs->count();
        // Created after the set-up, so only dialogs opened by the key are recorded.
        TShownDialogs dialogs;
        QSignalSpy triggered(action, &QAction::triggered);

        // Only the first combination is pressed; every key in the table is a single combination.
        const QKeyCombination combination = key[0];
        QTest::keyClick(fixture.Form()->windowHandle(), combination.key(), combination.keyboardModifiers());
        // Exactly one trigger: the key ran this command once.
        QCOMPARE(triggered.size(), 1);

        if (shows == "checked") {
            QCOMPARE(action->isChecked(), !wasChecked);
        } else if (shows == "documents") {
            QCOMPARE(fixture.Manager()->EditorModules().size(), documents + 1);
        } else if (shows.startsWith("dialog:")) {
            // QTRY because a dialog may show only after the key event returns; mid(7) drops the
            // "dialog:" prefix.
            QTRY_VERIFY2(dialogs.Names.contains(shows.mid(7)), qPrintable(dialogs.Names.join(", ")));
        } else if (shows == "chooser") {
            QVERIFY(!fixture.Answers().Choosers().isEmpty());
        } else if (shows == "message") {
            QVERIFY(!fixture.Answers().Messages().isEmpty());
        } else if (shows.startsWith("text:")) {
            QCOMPARE(editor->text(), shows.mid(5));
        } else if (shows.startsWith("selected:")) {
            QCOMPARE(editor->selectedText(), shows.mid(9));
        } else if (shows.startsWith("clipboard:")) {
            QCOMPARE(QApplication::clipboard()->text(), shows.mid(10));
        } else if (shows.startsWith("visible:")) {
            auto* widget = fixture.Form()->findChild<QWidget*>(shows.mid(8));
            QVERIFY(widget);
            QVERIFY(widget->isVisible());
        } else if (shows == "list") {
            QVERIFY(editor->isListActive());
            // The proposal list opened without changing the text.
            QCOMPARE(editor->text(), QString("x = la"));
        } else if (shows.startsWith("file:")) {
            // A file of non-zero size shows the printer wrote to it.
            QVERIFY(QFileInfo(fixture.Environment().Home() + "/" + shows.mid(5)).size() > 0);
        } else if (shows == "usertabs") {
            QCOMPARE(fixture.Manager()->ManagerForm()->UserTabs->count(), userTabs + 1);
        } else {
            // Guards against a row with a misspelt evidence name.
            QFAIL(qPrintable("unknown evidence " + shows));
        }
    }

    // With proposals switched off, their key types in the editor again.
    void switchedOffProposalsLeaveShiftSpaceToTheEditor()
    {
        TEditorFixture fixture;
        // Set before Start so the commands are built with proposals off.
        TEditorConfig::Values.CodeProposal = false;
        fixture.Start();
        QsciScintilla* editor = CurrentEditor(fixture);
        TSyntaxModule::Attach(editor, fixture.Manager()->SyntaxModule()->Highlighter("Python"));
        editor->setText("x");
        TEditorBuffer(editor).SetEmptySelection(1);
        fixture.Form()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fixture.Form()));
        editor->setFocus();
        fixture.Manager()->MainActions()->UpdateActions();
        // Shift+Space must reach the editor and type a space, with no list opened.
        QTest::keyClick(fixture.Form()->windowHandle(), Qt::Key_Space, Qt::ShiftModifier);
        QCOMPARE(editor->text(), QString("x "));
        QVERIFY(!editor->isListActive());
    }

    // Every key some command has is in the table above, and no two commands
    // nor a command and a menu of the menu bar answer the same key.
    void everyKeyHasOneOwner_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : Languages)
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyKeyHasOneOwner()
    {
        QFETCH(QString, language);
        TLanguage interfaceLanguage(language);
        TEditorFixture fixture;
        fixture.Start();
        const TActionList& actions = *fixture.Manager()->MainActions();
        // An empty list means no key is shared by two commands or by a command and a menu.
        QCOMPARE(TShortcuts::Clashes(actions, fixture.Form()->menuBar()), QStringList());
        // Menus that show their mnemonic: each one's own.
        int mnemonics = 0;
        // Counts top-level menus whose text has a mnemonic; at least six must have one, so the
        // clash check above covers them.
        for (const QAction* menu : fixture.Form()->menuBar()->actions())
            mnemonics += QKeySequence::mnemonic(menu->text()).isEmpty() ? 0 : 1;
        QVERIFY(mnemonics >= 6);

        QStringList tested;
        for (const TKeyRow& row : KeyRows)
            tested.append(QString::fromLatin1(row.Command));
        // Every editable action with a key must be one of the table's commands, so no key goes
        // untested.
        for (const QAction* action : TShortcuts::EditableActions(actions))
            if (!action->shortcut().isEmpty())
                QVERIFY2(tested.contains(action->objectName()), qPrintable(action->objectName()));
    }

    // A key given twice is named at start, with its owners.
    void clashIsReported()
    {
        TEditorFixture fixture;
        fixture.Start();
        const TActionList& actions = *fixture.Manager()->MainActions();
        // Makes two clashes: Ctrl+N with NewAction, and Alt+A with the Search menu's mnemonic;
        // each clash is named as its key followed by its owners.
        actions.Find("OpenDirectoryAction")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
        actions.Find("OpenUrlAction")->setShortcut(QKeySequence(Qt::ALT | Qt::Key_A));
        const QStringList expected{"Ctrl+N: NewAction, OpenDirectoryAction", "Alt+A: OpenUrlAction, menu Search"};
        QCOMPARE(TShortcuts::Clashes(actions, fixture.Form()->menuBar()), expected);
        // The expected warnings must be declared before WarnClashes emits them, or they would
        // count as unexpected output.
        for (const QString& clash : expected)
            QTest::ignoreMessage(QtWarningMsg, qPrintable("Key answered by more than one command, so by none: " + clash));
        // WarnClashes returns false when it found clashes.
        QVERIFY(!TShortcuts::WarnClashes(actions, fixture.Form()->menuBar()));
    }
};

TOVEL_TEST(TDefaultKeysTest)
#include "DefaultKeysTest.moc"
