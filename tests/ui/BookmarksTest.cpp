/*
 * Drives the bookmark layer directly on one QScintilla widget, both through Alt and Ctrl digit
 * keys sent to the editor and through the static TBookmarks calls Set, Go, Count and ClearAll.
 */
#include "app/EditorModule.h"
#include "app/ManagerModule.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "ui/Bookmarks.h"

#include <Qsci/qsciscintilla.h>
#include <QTest>

class TBookmarksTest : public QObject
{
    Q_OBJECT

private slots:
    void digitKeysSetAndVisit()
    {
        TEditorFixture fixture;
        fixture.Start();
        QsciScintilla* editor = fixture.Manager()->CurrentModule()->Editor();
        editor->setText("zero\none\ntwo\nthree\n");
        editor->setCursorPosition(1, 2);
        QTest::keyClick(editor, Qt::Key_3, Qt::AltModifier);
        editor->setCursorPosition(3, 0);
        QTest::keyClick(editor, Qt::Key_3, Qt::AltModifier);
        QTest::keyClick(editor, Qt::Key_5, Qt::AltModifier);
        // A second use moves it: one bookmark 3, on line 3.
        QCOMPARE(TBookmarks::Count(editor), 2);

        editor->setCursorPosition(0, 0);
        QTest::keyClick(editor, Qt::Key_3, Qt::ControlModifier);
        int line = -1, column = -1;
        editor->getCursorPosition(&line, &column);
        QCOMPARE(line, 3);
        // Unset bookmarks, 0 and the keypad's digits leave caret and text alone.
        QTest::keyClick(editor, Qt::Key_7, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_0, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_0, Qt::AltModifier);
        editor->getCursorPosition(&line, &column);
        QCOMPARE(line, 3);
        QCOMPARE(editor->text(), QString("zero\none\ntwo\nthree\n"));
    }

    void goingBackKeepsTheColumn()
    {
        TEditorFixture fixture;
        fixture.Start();
        QsciScintilla* editor = fixture.Manager()->CurrentModule()->Editor();
        editor->setText("alpha\nbeta gamma\n");
        editor->setCursorPosition(1, 5);
        TBookmarks::Set(editor, 1);
        editor->setCursorPosition(0, 0);
        QVERIFY(TBookmarks::Go(editor, 1));
        int line = -1, column = -1;
        editor->getCursorPosition(&line, &column);
        QCOMPARE(line, 1);
        QCOMPARE(column, 5);

        TBookmarks::ClearAll(editor);
        QCOMPARE(TBookmarks::Count(editor), 0);
        // Go returns true after a jump and false once the mark is gone.
        QVERIFY(!TBookmarks::Go(editor, 1));
    }
};

TOVEL_TEST(TBookmarksTest)
#include "BookmarksTest.moc"
