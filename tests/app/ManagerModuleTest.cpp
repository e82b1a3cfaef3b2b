/*
 * Exercises the manager module that owns the open documents and their tabs. It covers what startup
 * opens (the shipped history, the clipboard, command-line files), the numbering of new documents,
 * the reuse of a blank document when a file is opened, one document per path, closing and
 * selecting from the tab bar, tab dragging and the main command list. Each test builds a
 * TEditorFixture, sets behaviour values before Start, and checks the results through the fixture's
 * captions and current caption. Questions the module asks are answered in advance through
 * fixture.Answers(), which also records what was asked and which messages were shown.
 */
#include "app/FileCommands.h"
#include "app/ActionList.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "config/BehaviourConfig.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "ui/ManagerForm.h"
#include "ui/PageControl.h"

#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace {
// Presses and releases at the centre of the tab's rectangle, the point that lies most surely
// inside that tab.
void ClickTab(TTabBar* bar, int index, Qt::MouseButton button)
{
    const QPoint centre = bar->tabRect(index).center();
    QTest::mousePress(bar, button, Qt::NoModifier, centre);
    QTest::mouseRelease(bar, button, Qt::NoModifier, centre);
}

// Sends the event directly instead of through QTest helpers, so a move event can carry the held
// left button that drag detection needs. The global position is mapped from pos, which keeps both
// coordinates consistent.
void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
} // namespace

class TManagerModuleTest : public QObject
{
    Q_OBJECT

private slots:
    void startupWithNothing_data()
    {
        // On a first run the history document shipped with the program is opened; on a later run
        // the program starts with an empty New 1.
        QTest::addColumn<bool>("firstRun");
        QTest::addColumn<QString>("caption");
        // The history shipped beside the program greets a first run.
        QTest::newRow("first run") << true << "Tovel Editor history";
        QTest::newRow("later run") << false << "New 1";
    }

    void startupWithNothing()
    {
        QFETCH(bool, firstRun);
        QFETCH(QString, caption);
        TEditorFixture fixture;
        TBehaviourConfig::Values.FirstRun = firstRun;
        fixture.Start();
        QCOMPARE(fixture.Captions(), QStringList{caption});
        QCOMPARE(fixture.CurrentCaption(), caption);
    }

    // On a first run neither the clipboard text nor the file from the command line is opened; only
    // the history appears.
    void firstRunIgnoresClipboardAndCommandLine()
    {
        TEditorFixture fixture;
        TBehaviourConfig::Values.FirstRun = true;
        const QString file = fixture.Environment().WriteFile("a.txt", "alpha");
        QApplication::clipboard()->setText("copied");
        fixture.Start({file});
        QCOMPARE(fixture.Captions(), QStringList{"Tovel Editor history"});
    }

    void laterRunOpensClipboardThenCommandLine()
    {
        TEditorFixture fixture;
        TBehaviourConfig::Values.FirstRun = false;
        const QString a = fixture.Environment().WriteFile("a.txt", "alpha");
        const QString b = fixture.Environment().WriteFile("b.txt", "beta");
        // The clipboard text becomes its own document, captioned Clipboard, placed before the
        // command-line files.
        QApplication::clipboard()->setText("copied");
        fixture.Start({a, b});

        // The last path is opened first, so the first path ends up current.
        QCOMPARE(fixture.Captions(), (QStringList{"Clipboard", "b.txt", "a.txt"}));
        QCOMPARE(fixture.CurrentCaption(), QString("a.txt"));
        // The opened file holds the text on disk and is not modified, so loading does not count as
        // an edit.
        QCOMPARE(fixture.Manager()->CurrentModule()->Editor()->text(), QString("alpha"));
        QCOMPARE(fixture.Manager()->CurrentModule()->FilePath(), a);
        QVERIFY(!fixture.Manager()->CurrentModule()->Editor()->isModified());
    }

    // CloseAll leaves one fresh document and resets CreationCount to 1, so numbering restarts at
    // New 1 rather than going on to New 4.
    void closeAllRestartsNumbering()
    {
        TEditorFixture fixture;
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->CreateNewEditor();
        manager->CreateNewEditor();
        QCOMPARE(fixture.Captions(), (QStringList{"New 1", "New 2", "New 3"}));

        QVERIFY(manager->CloseAll());
        QCOMPARE(fixture.Captions(), QStringList{"New 1"});
        QCOMPARE(manager->CreationCount(), 1);
        QCOMPARE(fixture.CurrentCaption(), QString("New 1"));
    }

    // A document that is empty or holds only spaces, tabs and line breaks counts as blank and is
    // replaced by the opened file. One holding any other character stays beside it.
    void blankDocumentRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("empty") << "" << QStringList{"a.txt"};
        QTest::newRow("blanks and breaks") << "  \r\n\t \n" << QStringList{"a.txt"};
        QTest::newRow("text") << "x" << QStringList{"New 1", "a.txt"};
    }

    void blankDocumentRule()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, captions);
        TEditorFixture fixture;
        const QString file = fixture.Environment().WriteFile("a.txt", "alpha");
        fixture.Start();
        fixture.Manager()->CurrentModule()->Editor()->setText(text);

        fixture.Manager()->OpenFiles({file});
        QCOMPARE(fixture.Captions(), captions);
        QCOMPARE(fixture.CurrentCaption(), QString("a.txt"));

        // A replaced blank document restarts the numbering.
        fixture.Manager()->CreateNewEditor();
        // One caption means the blank New 1 was replaced, so the next new document is New 1 again;
        // otherwise New 1 still exists and the next one is New 2.
        QCOMPARE(fixture.CurrentCaption(), captions.size() == 1 ? QString("New 1") : QString("New 2"));
    }

    // The first OpenFiles replaces the blank New 1, and numbering restarts, so the created
    // document is New 1 again. Opening the same path again adds no second tab and makes a.txt
    // current, and the missing file adds nothing.
    void openingKeepsOneDocumentPerPath()
    {
        TEditorFixture fixture;
        const QString file = fixture.Environment().WriteFile("a.txt", "alpha");
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->OpenFiles({file});
        manager->CreateNewEditor();
        manager->OpenFiles({file, fixture.Environment().Home() + "/missing.txt"});

        QCOMPARE(fixture.Captions(), (QStringList{"a.txt", "New 1"}));
        QCOMPARE(fixture.CurrentCaption(), QString("a.txt"));
    }

    // With write-only permission the file cannot be read by an ordinary user; if it still opens,
    // the test cannot run and is skipped. Opening it must show exactly one error message naming
    // the path.
    void unreadableFileIsReported()
    {
        TEditorFixture fixture;
        const QString file = fixture.Environment().WriteFile("secret.txt", "x");
        QFile::setPermissions(file, QFileDevice::WriteOwner);
        if (QFile(file).open(QIODevice::ReadOnly))
            QSKIP("running with permission to read any file");
        fixture.Start();
        fixture.Manager()->OpenFiles({file});

        QCOMPARE(fixture.Answers().Messages().size(), 1);
        QCOMPARE(fixture.Answers().Messages().first().Kind, TMessageKind::Error);
        QVERIFY(fixture.Answers().Messages().first().Text.contains(file));
    }

    // A middle click on tab 0 closes New 1, not the current New 3, and removes its module as well
    // as its tab.
    void middleClickClosesClickedTab()
    {
        TEditorFixture fixture;
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->CreateNewEditor();
        manager->CreateNewEditor();
        QCOMPARE(fixture.CurrentCaption(), QString("New 3"));

        ClickTab(manager->ManagerForm()->EditorTabs->TabBar(), 0, Qt::MiddleButton);
        QCOMPARE(fixture.Captions(), (QStringList{"New 2", "New 3"}));
        QCOMPARE(manager->EditorModules().size(), 2);
    }

    // Answering Cancel to the save question leaves the modified document open; the question names
    // the document in quotes.
    void middleClickOnModifiedDocumentAsks()
    {
        TEditorFixture fixture;
        fixture.Start();
        fixture.Manager()->CurrentModule()->Editor()->setText("unsaved");
        fixture.Answers().Answer("Save the \"New 1\" changes?", QMessageBox::Cancel);
        ClickTab(fixture.Manager()->ManagerForm()->EditorTabs->TabBar(), 0, Qt::MiddleButton);
        QCOMPARE(fixture.Captions(), QStringList{"New 1"});
        QCOMPARE(fixture.Answers().Asked(), QStringList{"Save the \"New 1\" changes?"});
    }

    void closingLastDocument_data()
    {
        QTest::addColumn<bool>("closeOnLastDocument");
        QTest::newRow("ends the program") << true;
        QTest::newRow("leaves New 1") << false;
    }

    // Closes New 2 and then New 1 by middle click. With CloseOnLastDocument the manager is gone
    // and the window hidden; otherwise a new New 1 takes the last document's place.
    void closingLastDocument()
    {
        QFETCH(bool, closeOnLastDocument);
        TEditorFixture fixture;
        TBehaviourConfig::Values.CloseOnLastDocument = closeOnLastDocument;
        fixture.Start();
        fixture.Manager()->CreateNewEditor();
        ClickTab(fixture.Manager()->ManagerForm()->EditorTabs->TabBar(), 1, Qt::MiddleButton);
        ClickTab(fixture.Manager()->ManagerForm()->EditorTabs->TabBar(), 0, Qt::MiddleButton);
        if (closeOnLastDocument) {
            // The close comes as soon as the closing command has ended.
            QTRY_VERIFY(!fixture.Manager());
            QVERIFY(!fixture.Form()->isVisible());
        } else {
            QCOMPARE(fixture.Captions(), QStringList{"New 1"});
        }
    }

    // A right click also makes the clicked tab current, and closes nothing.
    void rightClickSelectsTab()
    {
        TEditorFixture fixture;
        fixture.Start();
        fixture.Manager()->CreateNewEditor();
        ClickTab(fixture.Manager()->ManagerForm()->EditorTabs->TabBar(), 0, Qt::RightButton);
        QCOMPARE(fixture.CurrentCaption(), QString("New 1"));
        QCOMPARE(fixture.Captions().size(), 2);
    }

    void tabSwitchChangesCurrentDocument()
    {
        TEditorFixture fixture;
        fixture.Start();
        fixture.Manager()->CreateNewEditor();
        ClickTab(fixture.Manager()->ManagerForm()->EditorTabs->TabBar(), 0, Qt::LeftButton);
        QCOMPARE(fixture.CurrentCaption(), QString("New 1"));
    }

    // A press on the last tab followed by ten moves towards the first drags it in steps; after
    // release the order is New 3, New 1, New 2. The dragged document must be both the manager's
    // current module and the tab widget's current index.
    void draggedTabStaysCurrent()
    {
        TEditorFixture fixture;
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->CreateNewEditor();
        manager->CreateNewEditor();
        TTabBar* bar = manager->ManagerForm()->EditorTabs->TabBar();

        const QPoint from = bar->tabRect(2).center();
        const QPoint to = bar->tabRect(0).center();
        SendMouse(bar, QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int step = 1; step <= 10; ++step)
            SendMouse(bar, QEvent::MouseMove, from + (to - from) * step / 10, Qt::LeftButton);
        SendMouse(bar, QEvent::MouseButtonRelease, to, Qt::NoButton);

        // QTRY_COMPARE allows the reordering to finish in later event processing.
        QTRY_COMPARE(fixture.Captions(), (QStringList{"New 3", "New 1", "New 2"}));
        QCOMPARE(fixture.CurrentCaption(), QString("New 3"));
        QCOMPARE(manager->ManagerForm()->EditorTabs->currentIndex(), 0);
    }

    // Each row names an action's objectName in MainActions, with its expected text, shortcut and
    // enabled state; Exit has no shortcut.
    void commands_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("New") << "NewAction" << "New" << QKeySequence("Ctrl+N") << true;
        QTest::newRow("Options") << "OptionsAction" << "Options" << QKeySequence("F12") << true;
        QTest::newRow("Exit") << "ExitAction" << "Exit" << QKeySequence() << true;
    }

    void commands()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        QFETCH(bool, enabled);
        TEditorFixture fixture;
        fixture.Start();
        const QAction* action = fixture.Manager()->MainActions()->Find(name);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut(), shortcut);
        QCOMPARE(action->isEnabled(), enabled);
    }

    // Two commands on one key run neither: every default key has one command.
    void defaultShortcutsAreUnique()
    {
        TEditorFixture fixture;
        fixture.Start();
        QMap<QKeySequence, QString> owners;
        for (const QAction* action : fixture.Manager()->MainActions()->Actions()) {
            // Actions without a shortcut are skipped, so any number of them may share the empty
            // sequence.
            if (action->shortcut().isEmpty())
                continue;
            // The failure message names the key and both actions that claim it.
            QVERIFY2(!owners.contains(action->shortcut()),
                     qPrintable(action->shortcut().toString() + " " + owners.value(action->shortcut()) + " "
                                + action->objectName()));
            owners.insert(action->shortcut(), action->objectName());
        }
        // Also pins Ctrl+F to RapidSearchAction.
        QCOMPARE(owners.value(QKeySequence("Ctrl+F")), QString("RapidSearchAction"));
    }

    void newCommandAddsNumberedDocument()
    {
        TEditorFixture fixture;
        fixture.Start();
        fixture.Manager()->FileCommands()->NewAction->trigger();
        QCOMPARE(fixture.Captions(), (QStringList{"New 1", "New 2"}));
        QCOMPARE(fixture.CurrentCaption(), QString("New 2"));
    }

    // Exit hides the window, drops the manager and clears FirstRun, so the next start does not
    // open the history again.
    void exitCommandClosesWindowAndEndsFirstRun()
    {
        TEditorFixture fixture;
        TBehaviourConfig::Values.FirstRun = true;
        fixture.Start();
        fixture.Manager()->FileCommands()->ExitAction->trigger();
        QTRY_VERIFY(!fixture.Form()->isVisible());
        QVERIFY(!fixture.Form()->Manager());
        QVERIFY(!TBehaviourConfig::Values.FirstRun);
    }
};

TOVEL_TEST(TManagerModuleTest)
#include "ManagerModuleTest.moc"
