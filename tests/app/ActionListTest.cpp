/*
 * Tests TActionList. Added actions are found by their exact name, case included, carry their
 * category and run their handler when triggered. Update handlers run on UpdateActions, when a
 * watched menu is about to show, and again later without any call, which the last check waits for.
 */
#include "app/ActionList.h"
#include "tests/common/TestMain.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>

class TActionListTest : public QObject
{
    Q_OBJECT

private slots:
    void actionsCarryNameCategoryAndExecute()
    {
        TActionList list;
        int executed = 0;
        QAction* action = list.Add("SaveAction", "File", "Save", QKeySequence("Ctrl+S"), [&] { ++executed; });
        QCOMPARE(list.Find("SaveAction"), action);
        // A name that differs only in case finds nothing.
        QCOMPARE(list.Find("saveaction"), nullptr);
        QCOMPARE(TActionList::Category(action), QString("File"));
        action->trigger();
        QCOMPARE(executed, 1);
    }

    void updateHandlersRunOnMenuShowAndIdle()
    {
        TActionList list;
        bool available = false;
        QAction* action = nullptr;
        // The handler reads `action` by reference, and that is only assigned once Add returns.
        action = list.Add("CloseAction", "File", "Close", {}, {}, [&] { action->setEnabled(available); });

        available = false;
        list.UpdateActions();
        QVERIFY(!action->isEnabled());

        QMenu menu;
        menu.addAction(action);
        list.WatchMenu(&menu);
        available = true;
        emit menu.aboutToShow();
        QVERIFY(action->isEnabled());

        available = false;
        // QTRY_VERIFY runs the event loop until the check passes or times out; nothing here calls
        // UpdateActions, so the handler must run on idle to disable the action.
        QTRY_VERIFY(!action->isEnabled());
    }
};

TOVEL_TEST(TActionListTest)
#include "ActionListTest.moc"
