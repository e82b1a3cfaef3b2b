/*
 * Tests editable keyboard shortcuts: their defaults, keys read from the shortcuts ini file at
 * start, and TShortcutsPage, the options page that lists commands and changes, clears, resets and
 * saves their keys. Tests start a TEditorFixture, look actions up by object name through
 * MainActions()->Find, find the page row by the name in column 0, and call ChangeShortcut,
 * EditSelected, Apply or ResetShortcuts. Each refusal is a message box whose exact text must be
 * registered with Answers() before the call; Asked() then lists what was shown. Saved keys are
 * checked by reading TShortcutsConfig back or by restarting the fixture.
 */
#include "app/ActionList.h"
#include "options/EditShortcutForm.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/Shortcuts.h"
#include "options/ShortcutsPage.h"
#include "config/GeneralConfig.h"
#include "config/IniFile.h"
#include "config/ShortcutsConfig.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"

#include <QAction>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {
QAction* Action(const TEditorFixture& fixture, const char* name)
{
    // Callers pass names that exist; the result is dereferenced directly.
    return fixture.Manager()->MainActions()->Find(QString::fromLatin1(name));
}

int RowOf(const TShortcutsPage& page, const char* name)
{
    // Linear scan of the top-level items by column 0, which holds the action's object name. It
    // returns -1 when no row matches, and tests check >= 0 where a row must exist.
    for (int row = 0; row < page.ShortcutsList->topLevelItemCount(); ++row)
        if (page.ShortcutsList->topLevelItem(row)->text(0) == QLatin1String(name))
            return row;
    return -1;
}

void WriteShortcuts(const QList<std::pair<QString, QString>>& values)
{
    // Writes name=key pairs as given into the Shortcuts section of the shortcuts ini file before
    // the fixture starts, so the start reads them. Nothing is checked, so bad entries can be
    // written on purpose.
    TGeneralConfig::EnsureIniDirectory();
    TIniFile ini(TShortcutsConfig::GetConfigPath());
    for (const auto& [name, text] : values)
        ini.WriteString("Shortcuts", name, text);
    QVERIFY(ini.UpdateFile());
}

// %1 is the key text and %2 the caption of the command or editor key that already answers it;
// expected messages are built from this with arg.
const QString DuplicateWarning = "The shortcut \"%1\" is already used by \"%2\" and cannot be use twice.";
// The refusal for keys that would type or edit text rather than run a command.
const QString TypingWarning =
    "The shortcut \"%1\" types or edits text in the editor. Choose a key with Ctrl or Alt, or a function key.";
} // namespace

class TShortcutsTest : public QObject
{
    Q_OBJECT

private slots:
    // Keys a second owner would take from the first: Qt runs neither.
    void defaultShortcutsHaveOneOwnerEach()
    {
        TEditorFixture fixture;
        fixture.Start();
        // Maps each non-empty default key to the first action seen with it, so a second owner
        // fails the test and names both actions.
        QHash<QKeySequence, QString> owners;
        for (QAction* action : TShortcuts::EditableActions(*fixture.Manager()->MainActions())) {
            if (action->shortcut().isEmpty())
                continue;
            QVERIFY2(!owners.contains(action->shortcut()),
                     qPrintable(QString("%1 has the key of %2").arg(action->objectName(), owners.value(action->shortcut()))));
            owners.insert(action->shortcut(), action->objectName());
        }
        // More than 20 distinct keys shows that the editable list is actually filled.
        QVERIFY(owners.size() > 20);
        // The keys the defaults name twice go to the command the menu shows first.
        const QList<std::pair<QKeySequence, QString>> firstOwners{
            {QKeySequence(Qt::CTRL | Qt::Key_O), "OpenFileAction"},
            {QKeySequence(Qt::CTRL | Qt::Key_F), "RapidSearchAction"},
            {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R), "ReplaceInFilesAction"},
        };
        // owners keeps the first action met in EditableActions order, so these checks pin which
        // command wins each doubly named key.
        for (const auto& [key, name] : firstOwners) {
            // A command another branch adds may not be here yet; then no one else has its key.
            if (fixture.Manager()->MainActions()->Find(name))
                QCOMPARE(owners.value(key), name);
            else
                QVERIFY2(!owners.contains(key), qPrintable(owners.value(key)));
        }
    }

    void storedShortcutsLoadAtStart()
    {
        TEditorFixture fixture;
        // Each entry tests one rule. A lowercase name and key text still reach SaveAllAction. An
        // unreadable key leaves NewAction on its default Ctrl+N. An unknown name is skipped
        // without failing the start.
        WriteShortcuts({{"saveallaction", "ctrl+alt+x"},
                        {"NewAction", "Ctrl+Banana"},
                        {"NoSuchAction", "F4"},
                        // Swapped: each key is free once both are read.
                        {"SaveAction", "Alt+S"},
                        {"SaveAsAction", "Ctrl+S"},
                        // Two owners by hand: the first command in list order keeps it.
                        {"CloseAllAction", "F11"}});
        fixture.Start();
        QCOMPARE(Action(fixture, "SaveAllAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X));
        QCOMPARE(Action(fixture, "NewAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(Action(fixture, "SaveAction")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
        QCOMPARE(Action(fixture, "SaveAsAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        const QList<QAction*>& all = fixture.Manager()->MainActions()->Actions();
        // F11 is also FullScreenAction's key, its owner in the warnings below. Which of the two
        // keeps it depends on list order, so the expected keeper is computed from Actions() and
        // not named.
        QAction* first = all.indexOf(Action(fixture, "CloseAllAction")) < all.indexOf(Action(fixture, "FullScreenAction"))
                             ? Action(fixture, "CloseAllAction")
                             : Action(fixture, "FullScreenAction");
        QCOMPARE(TShortcuts::Owner(*fixture.Manager()->MainActions(), QKeySequence(Qt::Key_F11)), first);
        // Counting every action that has F11 proves that the other one lost it, rather than both
        // keeping it.
        int owners = 0;
        for (QAction* action : all)
            owners += action->shortcut() == QKeySequence(Qt::Key_F11);
        QCOMPARE(owners, 1);
    }

    void duplicateShortcutIsRefused()
    {
        TEditorFixture fixture;
        fixture.Start();
        TShortcutsPage page(fixture.Manager()->MainActions());
        const int row = RowOf(page, "SaveAllAction");
        QVERIFY(row >= 0);
        // The warning must be registered before ChangeShortcut shows it; Ctrl+S belongs to Save,
        // whose caption fills %2.
        fixture.Answers().Answer(DuplicateWarning.arg("Ctrl+S", "Save"), QMessageBox::Ok);
        QVERIFY(!page.ChangeShortcut(row, QKeySequence(Qt::CTRL | Qt::Key_S)));
        QCOMPARE(fixture.Answers().Asked(), QStringList{DuplicateWarning.arg("Ctrl+S", "Save")});
        // A refusal leaves both actions as they were, and SaveAllAction keeps its default
        // Ctrl+Alt+S.
        QCOMPARE(Action(fixture, "SaveAllAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
        QCOMPARE(Action(fixture, "SaveAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    }

    void changedShortcutWorksAtOnce()
    {
        TEditorFixture fixture;
        fixture.Start();
        TShortcutsPage page(fixture.Manager()->MainActions());
        QAction* newAction = Action(fixture, "NewAction");
        // Column 2 of the row shows the new key text as soon as ChangeShortcut succeeds, with no
        // Apply needed.
        QVERIFY(page.ChangeShortcut(RowOf(page, "NewAction"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_J)));
        QCOMPARE(page.ShortcutsList->topLevelItem(RowOf(page, "NewAction"))->text(2), QString("Ctrl+Alt+J"));

        QSignalSpy triggered(newAction, &QAction::triggered);
        // The form must be the active window for the key click to reach the window's shortcuts.
        fixture.Form()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fixture.Form()));
        QTest::keyClick(fixture.Form(), Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(triggered.size(), 1);
        // Two captions: the tab open after Start plus the one created by the triggered New.
        QCOMPARE(fixture.Captions().size(), 2);
        // The old Ctrl+N no longer triggers it, so the change replaced the key rather than adding
        // a second one.
        QTest::keyClick(fixture.Form(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(triggered.size(), 1);
    }

    // The editing dialog comes back until the key is free.
    void editSelectedAsksAgainAfterADuplicate()
    {
        TEditorFixture fixture;
        fixture.Start();
        TShortcutsPage page(fixture.Manager()->MainActions());
        page.ShortcutsList->setCurrentItem(page.ShortcutsList->topLevelItem(RowOf(page, "CloseAction")));
        QList<QKeySequence> typed{QKeySequence(Qt::Key_F11), QKeySequence(Qt::ALT | Qt::Key_K)};
        QStringList labels;
        // SetEditor swaps the modal dialog for this callback. Each round records caption=current
        // key, types the next queued key and accepts. The first round shows Alt+C, CloseAction's
        // default. F11 is refused with the Full screen warning, so a second round opens showing
        // F11, and Alt+K is taken.
        page.SetEditor([&](TEditShortcutForm& form) {
            labels.append(form.CaptionLabel->text() + "=" + TShortcutsConfig::ShortcutText(form.Shortcut()));
            form.SetShortcut(typed.takeFirst());
            return int(QDialog::Accepted);
        });
        fixture.Answers().Answer(DuplicateWarning.arg("F11", "Full screen"), QMessageBox::Ok);
        page.EditSelected();
        QCOMPARE(labels, (QStringList{"Close=Alt+C", "Close=F11"}));
        QCOMPARE(Action(fixture, "CloseAction")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_K));
    }

    // The field takes one key press; a second one replaces it instead of making a chord.
    void editFormKeepsOneKeyPress()
    {
        TEditShortcutForm form("Save", QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(form.CaptionLabel->text(), QString("Save"));
        QCOMPARE(form.Shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        // Cleared first, so the checks see only the two presses below and not the Ctrl+S given to
        // the constructor.
        form.ShortcutHotKey->clear();
        QTest::keyClick(form.ShortcutHotKey, Qt::Key_K, Qt::ControlModifier);
        QTest::keyClick(form.ShortcutHotKey, Qt::Key_Space, Qt::ShiftModifier);
        QCOMPARE(form.Shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Space));
        // QTRY_COMPARE polls until its timeout, which allows the field's own sequence to settle
        // after the key events.
        QTRY_COMPARE(form.ShortcutHotKey->keySequence(), QKeySequence(Qt::SHIFT | Qt::Key_Space));
    }

    // Keys that something other than the listed commands answers, and keys
    // that type, are refused; free ones are taken.
    void keysThatOthersAnswerAreRefused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("warning"); // empty when accepted
        // Bookmark keys are refused with owners that are not rows of the page, such as Go mark 1
        // and Bookmarks.
        QTest::newRow("bookmark") << "OpenDirectoryAction" << QKeySequence(Qt::CTRL | Qt::Key_1)
                                  << DuplicateWarning.arg("Ctrl+1", "Go mark 1");
        QTest::newRow("bookmark 0") << "OpenDirectoryAction" << QKeySequence(Qt::ALT | Qt::Key_0)
                                    << DuplicateWarning.arg("Alt+0", "Bookmarks");
        // Alt+E opens the Edit menu, so the menu is named as its owner.
        QTest::newRow("menu") << "OpenDirectoryAction" << QKeySequence(Qt::ALT | Qt::Key_E)
                              << DuplicateWarning.arg("Alt+E", "Edit menu");
        // Keys the editor itself answers are named with an "Editor - " prefix.
        QTest::newRow("editor key") << "NewAction" << QKeySequence(Qt::CTRL | Qt::Key_Backspace)
                                    << DuplicateWarning.arg("Ctrl+Backspace", "Editor - Delete word to left");
        // A plain or shifted letter and Space type text and get the typing warning. Tab is refused
        // as a duplicate of the editor's indent key instead.
        QTest::newRow("letter") << "NewAction" << QKeySequence(Qt::Key_X) << TypingWarning.arg("X");
        QTest::newRow("capital") << "NewAction" << QKeySequence(Qt::SHIFT | Qt::Key_X) << TypingWarning.arg("Shift+X");
        QTest::newRow("tab") << "NewAction" << QKeySequence(Qt::Key_Tab) << DuplicateWarning.arg("Tab", "Editor - Indent one level");
        QTest::newRow("space") << "NewAction" << QKeySequence(Qt::Key_Space) << TypingWarning.arg("Space");
        // Function keys count as free, even with Shift, unlike letters.
        QTest::newRow("function key") << "NewAction" << QKeySequence(Qt::Key_F4) << QString();
        QTest::newRow("shifted function key") << "NewAction" << QKeySequence(Qt::SHIFT | Qt::Key_F4) << QString();
        // Ctrl+Q has no owner, and ExitAction has no default key, so the change is taken.
        QTest::newRow("free chord") << "ExitAction" << QKeySequence(Qt::CTRL | Qt::Key_Q) << QString();
    }

    void keysThatOthersAnswerAreRefused()
    {
        QFETCH(QString, command);
        QFETCH(QKeySequence, key);
        QFETCH(QString, warning);
        TEditorFixture fixture;
        fixture.Start();
        TShortcutsPage page(fixture.Manager()->MainActions());
        QAction* action = Action(fixture, qPrintable(command));
        const QKeySequence before = action->shortcut();
        // Only refusal rows register an answer, so an empty Asked() on accepted rows shows that no
        // dialog appeared.
        if (!warning.isEmpty())
            fixture.Answers().Answer(warning, QMessageBox::Ok);
        // ChangeShortcut returns true exactly when the row expects no warning, and only then does
        // the action's key change.
        QCOMPARE(page.ChangeShortcut(RowOf(page, qPrintable(command)), key), warning.isEmpty());
        QCOMPARE(fixture.Answers().Asked(), warning.isEmpty() ? QStringList() : QStringList{warning});
        QCOMPARE(action->shortcut(), warning.isEmpty() ? key : before);
    }

    // Del is the editor's own delete key: the Delete command may have it back.
    void deleteGetsItsKeyBack()
    {
        TEditorFixture fixture;
        fixture.Start();
        TShortcutsPage page(fixture.Manager()->MainActions());
        const int row = RowOf(page, "DeleteAction");
        // Moving DeleteAction off Del first means the refusal below comes from the editor's own
        // delete key, not from DeleteAction.
        QVERIFY(page.ChangeShortcut(row, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_K)));
        fixture.Answers().Answer(DuplicateWarning.arg("Del", "Editor - Delete current character"), QMessageBox::Ok);
        QVERIFY(!page.ChangeShortcut(RowOf(page, "NewAction"), QKeySequence(Qt::Key_Delete)));
        // DeleteAction may take Del back even though the editor also answers it.
        QVERIFY(page.ChangeShortcut(row, QKeySequence(Qt::Key_Delete)));
        QCOMPARE(Action(fixture, "DeleteAction")->shortcut(), QKeySequence(Qt::Key_Delete));
    }

    // Commands without a default key are listed; any listed command takes a
    // key and loses it again, and the loss lasts to the next start.
    void everyListedCommandTakesAndLosesAKey()
    {
        TEditorFixture fixture;
        fixture.Start();
        TShortcutsPage page(fixture.Manager()->MainActions());
        // These commands have no default key yet must still be listed.
        for (const char* name : {"ExitAction", "CloseOthersAction", "ExportToRTFAction", "EditorFontAction"}) {
            QVERIFY2(RowOf(page, name) >= 0, name);
            QVERIFY(Action(fixture, name)->shortcut().isEmpty());
        }
        QVERIFY(page.ChangeShortcut(RowOf(page, "ExitAction"), QKeySequence(Qt::CTRL | Qt::Key_Q)));
        QCOMPARE(page.ShortcutsList->topLevelItem(RowOf(page, "ExitAction"))->text(2), QString("Ctrl+Q"));
        // An empty sequence clears the key; it is accepted, and the row's key column goes blank.
        QVERIFY(page.ChangeShortcut(RowOf(page, "NewAction"), QKeySequence()));
        QVERIFY(Action(fixture, "NewAction")->shortcut().isEmpty());
        QCOMPARE(page.ShortcutsList->topLevelItem(RowOf(page, "NewAction"))->text(2), QString());
        // Apply writes the changes that Restart reads: the cleared NewAction stays empty instead
        // of falling back to Ctrl+N, and it stays listed.
        QVERIFY(page.Apply());

        fixture.Restart();
        QCOMPARE(Action(fixture, "ExitAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QVERIFY(Action(fixture, "NewAction")->shortcut().isEmpty());
        TShortcutsPage restarted(fixture.Manager()->MainActions());
        QVERIFY(RowOf(restarted, "NewAction") >= 0);
    }

    // The key field: Return accepts the dialog, Escape cancels it, and the
    // clear button leaves no key; none of them is recorded as a shortcut.
    void editFormAnswersReturnAndEscape_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("Enter") << int(Qt::Key_Enter) << int(QDialog::Accepted);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }

    void editFormAnswersReturnAndEscape()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        TEditShortcutForm form("Save", QKeySequence(Qt::CTRL | Qt::Key_S));
        form.show();
        // Return and Enter give Accepted and Escape gives Rejected, and none of them replaces
        // Ctrl+S in the field.
        QTest::keyClick(form.ShortcutHotKey, Qt::Key(key));
        QCOMPARE(form.result(), result);
        QCOMPARE(form.Shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        // Clearing the field leaves Shortcut() empty, which is how the dialog takes a key away.
        form.ShortcutHotKey->clear();
        QVERIFY(form.Shortcut().isEmpty());
    }

    // Two commands stored with one key: both stay listed, the first keeps
    // the key, the page says so, and saving keeps both in the file.
    void storedClashKeepsBothCommands()
    {
        TEditorFixture fixture;
        WriteShortcuts({{"CloseAllAction", "F11"}});
        fixture.Start();
        TShortcutsPage page(fixture.Manager()->MainActions());
        const QList<QAction*>& all = fixture.Manager()->MainActions()->Actions();
        // The keeper is the action earlier in Actions(), found at run time as in
        // storedShortcutsLoadAtStart.
        const bool closeAllFirst =
            all.indexOf(Action(fixture, "CloseAllAction")) < all.indexOf(Action(fixture, "FullScreenAction"));
        const char* keeper = closeAllFirst ? "CloseAllAction" : "FullScreenAction";
        const char* loser = closeAllFirst ? "FullScreenAction" : "CloseAllAction";
        QVERIFY(RowOf(page, keeper) >= 0);
        QVERIFY(RowOf(page, loser) >= 0);
        QCOMPARE(Action(fixture, keeper)->shortcut(), QKeySequence(Qt::Key_F11));
        QVERIFY(Action(fixture, loser)->shortcut().isEmpty());
        QVERIFY(!page.ClashLabel->isHidden());
        // Captions lose their & mnemonic markers before they go into the expected label text.
        const QString keeperCaption = QString(Action(fixture, keeper)->text()).remove('&');
        const QString loserCaption = QString(Action(fixture, loser)->text()).remove('&');
        // %1 is the loser and %2 the keeper, so the keeper is named twice.
        QCOMPARE(page.ClashLabel->text(), QString("The shortcut \"F11\" is stored for \"%1\" and for \"%2\"; only \"%2\" has it.")
                                              .arg(loserCaption, keeperCaption));

        // Apply writes both stored entries back with F11, so the clash stays in the file.
        QVERIFY(page.Apply());
        const TShortcutsConfig::TShortcuts stored = TShortcutsConfig::LoadShortcuts();
        QVERIFY(stored.contains({QString(keeper), QKeySequence(Qt::Key_F11)}));
        QVERIFY(stored.contains({QString(loser), QKeySequence(Qt::Key_F11)}));

        // A key of its own ends the clash.
        QVERIFY(page.ChangeShortcut(RowOf(page, loser), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_J)));
        QVERIFY(page.ClashLabel->isHidden());
    }

    void applyWritesEveryKeyUnlessReset()
    {
        TEditorFixture fixture;
        fixture.Start();
        TShortcutsPage page(fixture.Manager()->MainActions());
        QVERIFY(page.ChangeShortcut(RowOf(page, "NewAction"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_J)));
        QVERIFY(page.Apply());
        TShortcutsConfig::TShortcuts stored = TShortcutsConfig::LoadShortcuts();
        // Together the two stored lists have one entry per editable action: either a key or a
        // cleared entry.
        QCOMPARE(stored.size() + TShortcutsConfig::LoadClearedShortcuts().size(),
                 TShortcuts::EditableActions(*fixture.Manager()->MainActions()).size());
        QVERIFY(stored.contains({"NewAction", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_J)}));
        // Never changed, written all the same.
        QVERIFY(stored.contains({"OpenFileAction", QKeySequence(Qt::CTRL | Qt::Key_O)}));

        const QString question = "Confirm you want to reset the Tovel Editor shorcuts? This take effect once you "
                                 "start the program again.";
        // The reset asks this question first, and answering Yes lets it go on.
        fixture.Answers().Answer(question, QMessageBox::Yes);
        // After the reset, Apply writes no keys at all.
        page.ResetShortcuts();
        QVERIFY(page.Apply());
        QVERIFY(TShortcutsConfig::LoadShortcuts().isEmpty());
        // The running program keeps its keys until the next start.
        QCOMPARE(Action(fixture, "NewAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_J));

        // An edit after the reset writes every key again.
        QVERIFY(page.ChangeShortcut(RowOf(page, "NewAction"), QKeySequence(Qt::CTRL | Qt::Key_N)));
        // Because every key is written again, the file is no longer empty after this Apply.
        QVERIFY(page.Apply());
        QVERIFY(TShortcutsConfig::LoadShortcuts().contains({"NewAction", QKeySequence(Qt::CTRL | Qt::Key_N)}));

        fixture.Restart();
        QCOMPARE(Action(fixture, "NewAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    }
};

TOVEL_TEST(TShortcutsTest)
#include "ShortcutsTest.moc"
