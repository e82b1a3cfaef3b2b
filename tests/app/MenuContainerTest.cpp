/*
 * Checks that TMenuContainer puts actions and submenus into named groups on a host menu or menu
 * bar. The groups keep the order they were declared in, whatever order the additions come in. On a
 * menu, separators divide the non-empty groups; on a menu bar there are none.
 */
#include "app/MenuContainer.h"
#include "tests/common/TestMain.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {
// Lists the host's entries, with separators shown as "-" so that group boundaries are visible.
QStringList Entries(const QWidget* host)
{
    QStringList entries;
    for (const QAction* action : host->actions())
        entries.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return entries;
}
} // namespace

class TMenuContainerTest : public QObject
{
    Q_OBJECT

private slots:
    void groupsKeepTheirOrderWhoeverAddsFirst()
    {
        QMenu menu;
        TMenuContainer container(&menu, {"Open", "Save", "Print", "Exit"});
        QAction exit("Exit"), save("Save"), saveAs("Save as"), open("Open");
        container.AddAction("Exit", &exit);
        container.AddAction("Save", &save);
        QCOMPARE(Entries(&menu), (QStringList{"Save", "-", "Exit"}));
        container.AddAction("Open", &open);
        container.AddAction("Save", &saveAs);
        QMenu* recent = container.AddMenu("Open", "Recent", "RecentMenu");
        // An empty group (Print) leaves no second separator behind.
        QCOMPARE(Entries(&menu), (QStringList{"Open", "Recent", "-", "Save", "Save as", "-", "Exit"}));
        QCOMPARE(recent->objectName(), QString("RecentMenu"));
        QCOMPARE(container.Menu(), &menu);
    }

    // Built with false for a menu bar: only the added menus appear, in group order, with no
    // separators, and Menu() returns null.
    void menuBarHasNoSeparators()
    {
        QMenuBar bar;
        TMenuContainer container(&bar, {"File", "Edit", "View"}, false);
        container.AddMenu("View", "View", "ViewMenu");
        container.AddMenu("File", "File", "FileMenu");
        QCOMPARE(Entries(&bar), (QStringList{"File", "View"}));
        QVERIFY(!container.Menu());
    }
};

TOVEL_TEST(TMenuContainerTest)
#include "MenuContainerTest.moc"
