/*
 * Exercises the numbered bookmark commands through the actions a user reaches from menus and
 * shortcuts, on the editor of a freshly started fixture. Each test refreshes the actions with
 * UpdateActions before triggering, so enabled states match the current document, and reads
 * positions back from the QScintilla caret. Marks are checked to follow inserted text, to move
 * rather than multiply when set again, to do nothing once cleared, to appear the same way in three
 * menus, and to belong to one document each.
 */
#include "app/EditorModule.h"
#include "app/ActionList.h"
#include "app/FileCommands.h"
#include "app/ManagerModule.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "ui/BookmarkCommands.h"
#include "ui/Bookmarks.h"
#include "ui/ViewCommands.h"

#include <Qsci/qsciscintilla.h>
#include <QMenu>
#include <QTest>

namespace {
int CaretLine(QsciScintilla* editor)
{
    // Returns the zero-based line; the column is filled in but dropped.
    int line = -1, column = -1;
    editor->getCursorPosition(&line, &column);
    return line;
}

QString Lines(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("line %1\n").arg(i + 1);
    return text;
}

// As the user picks it from a menu: opening the menu brings its entries up to date.
void Choose(QAction* action)
{
    // QAction::trigger does nothing while the action is disabled, so the refresh has to come first
    // or a Go action could be skipped only because its enabled state was stale.
    TManagerModule::Instance()->MainActions()->UpdateActions();
    action->trigger();
}

// The menu's entries as the user reads them, "-" for a separator.
QStringList Entries(QMenu* menu)
{
    QStringList entries;
    for (QAction* action : menu->actions())
        entries.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return entries;
}
} // namespace

class TBookmarkCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void setMarkFollowsEditsAndMoves()
    {
        TEditorFixture fixture;
        fixture.Start();
        TBookmarkCommands* marks = fixture.Manager()->BookmarkCommands();
        QsciScintilla* editor = fixture.Manager()->CurrentModule()->Editor();
        editor->setText(Lines(30));

        editor->setCursorPosition(9, 3); // line 10
        Choose(marks->SetMarkAction(3));
        editor->setCursorPosition(0, 0);
        editor->insert(QStringLiteral("new one\nnew two\n"));
        editor->setCursorPosition(25, 0);
        Choose(marks->GoMarkAction(3));
        QCOMPARE(CaretLine(editor), 11);

        // Setting it again elsewhere moves it: still one bookmark 3.
        editor->setCursorPosition(19, 0);
        Choose(marks->SetMarkAction(3));
        QCOMPARE(marks->CountBookmarks(), 1);
        editor->setCursorPosition(0, 0);
        Choose(marks->GoMarkAction(3));
        QCOMPARE(CaretLine(editor), 19);
    }

    void visitingAnUnsetMarkDoesNothing()
    {
        TEditorFixture fixture;
        fixture.Start();
        TBookmarkCommands* marks = fixture.Manager()->BookmarkCommands();
        QsciScintilla* editor = fixture.Manager()->CurrentModule()->Editor();
        editor->setText(Lines(10));
        editor->setCursorPosition(2, 0);
        Choose(marks->SetMarkAction(5));
        // Clearing drops mark 5, so the later Go has nothing to jump to.
        Choose(marks->ClearMarksAction);
        editor->setCursorPosition(7, 1);
        Choose(marks->GoMarkAction(5));
        QCOMPARE(CaretLine(editor), 7);
        QCOMPARE(editor->text(), Lines(10));
    }

    void menusEnableWhatIsSet()
    {
        TEditorFixture fixture;
        fixture.Start();
        TBookmarkCommands* marks = fixture.Manager()->BookmarkCommands();
        QsciScintilla* editor = fixture.Manager()->CurrentModule()->Editor();
        editor->setText(Lines(10));
        QMenu* popup = fixture.Manager()->ViewCommands()->MarksPopup;

        // Emitting aboutToShow lets the popup's handler refresh the actions as opening it would;
        // the lambda then returns the numbers from 1 to 9 whose Go action is enabled.
        const auto enabledGo = [&] {
            emit popup->aboutToShow();
            QList<int> numbers;
            for (int number = 1; number <= 9; ++number)
                if (marks->GoMarkAction(number)->isEnabled())
                    numbers.append(number);
            return numbers;
        };
        QCOMPARE(enabledGo(), QList<int>());
        QVERIFY(!marks->ClearMarksAction->isEnabled());
        // Set is enabled even when no mark exists.
        QVERIFY(marks->SetMarkAction(1)->isEnabled());

        editor->setCursorPosition(4, 0);
        // Marks 5 and 2 sit on the same line and both count; the enabled Go actions come back in
        // number order as {2, 5}, not in the order they were set.
        Choose(marks->SetMarkAction(5));
        Choose(marks->SetMarkAction(2));
        QCOMPARE(enabledGo(), (QList<int>{2, 5}));
        QVERIFY(marks->ClearMarksAction->isEnabled());

        Choose(marks->ClearMarksAction);
        QCOMPARE(enabledGo(), QList<int>());
        QVERIFY(!marks->ClearMarksAction->isEnabled());
    }

    void threeMenusOfTheSameCommands()
    {
        TEditorFixture fixture;
        fixture.Start();
        TBookmarkCommands* marks = fixture.Manager()->BookmarkCommands();
        // Expected layout: nine Set entries, a separator, nine Go entries, a separator and Clear
        // marks, 21 entries in all.
        QStringList expected;
        for (int number = 1; number <= 9; ++number)
            expected.append(QStringLiteral("Set mark %1").arg(number));
        expected.append("-");
        for (int number = 1; number <= 9; ++number)
            expected.append(QStringLiteral("Go mark %1").arg(number));
        expected << "-" << "Clear marks";
        QCOMPARE(Entries(marks->MarksPopup), expected);
        QCOMPARE(Entries(marks->EditMarksMenu), expected);
        QCOMPARE(Entries(marks->EditorMarksMenu), expected);
        // The Edit menu and the editor's popup each hold their own submenu, found through its
        // menuAction.
        QCOMPARE(fixture.Manager()->EditMenu->actions().contains(marks->EditMarksMenu->menuAction()), true);
        QCOMPARE(fixture.Manager()->EditorPopup->actions().contains(marks->EditorMarksMenu->menuAction()), true);
        // Set uses Alt with the digit and Go uses Ctrl.
        QCOMPARE(marks->SetMarkAction(4)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_4));
        QCOMPARE(marks->GoMarkAction(9)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_9));
    }

    void eachDocumentHasItsOwnMarks()
    {
        TEditorFixture fixture;
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        TBookmarkCommands* marks = manager->BookmarkCommands();
        TEditorModule* first = manager->CurrentModule();
        first->Editor()->setText(Lines(5));
        first->Editor()->setCursorPosition(3, 0);
        Choose(marks->SetMarkAction(1));

        // NewAction makes the new document current, and CountBookmarks counts only the current
        // document's marks, so it reads 0 here.
        manager->FileCommands()->NewAction->trigger();
        TEditorModule* second = manager->CurrentModule();
        QVERIFY(second != first);
        QCOMPARE(marks->CountBookmarks(), 0);
        second->Editor()->setText(Lines(5));
        Choose(marks->GoMarkAction(1));
        QCOMPARE(CaretLine(second->Editor()), 0);

        manager->ActivateEditor(first);
        // Switching back brings the first document's single mark back into the count.
        QCOMPARE(marks->CountBookmarks(), 1);
    }
};

TOVEL_TEST(TBookmarkCommandsTest)
#include "BookmarkCommandsTest.moc"
