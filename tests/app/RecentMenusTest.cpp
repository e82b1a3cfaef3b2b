/*
 * Exercises the two recent files menus reached through RecentFiles(): RecentFilesMenu in the tabs
 * popup and MenuRecentFilesMenu in the File menu, which hold the same items built from
 * THistoryConfig::RecentFiles. Opening files adds to that history, and both menus show it. Their
 * items open files or, after a confirmation, delete a directory group or the whole list. The tests
 * also check how switching the history off and closing the main form change what THistoryConfig
 * keeps.
 */
#include "app/RecentFilesCommands.h"
#include "app/FileCommands.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "config/BehaviourConfig.h"
#include "config/HistoryConfig.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"

#include <QAction>
#include <QMenu>
#include <QTest>

namespace {
// The menu as text: "-" for a separator, "caption: [items]" for a submenu.
QStringList Describe(const QMenu* menu)
{
    // Describe recurses into each submenu, so nested groups appear inline in one string.
    QStringList items;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            items.append(QStringLiteral("-"));
        else if (action->menu())
            items.append(action->menu()->title() + QStringLiteral(": [") + Describe(action->menu()).join(", ")
                         + u']');
        else
            items.append(action->text());
    }
    return items;
}

QAction* Item(const QMenu* menu, const QString& text)
{
    // Returns the first direct action with exactly this text, or null, and does not search
    // submenus.
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

QMenu* Group(const QMenu* menu, const QString& directory)
{
    // Finds a directory group by its submenu title, which is the directory with its trailing
    // slash, or returns null if there is none.
    for (const QAction* action : menu->actions())
        if (action->menu() && action->menu()->title() == directory)
            return action->menu();
    return nullptr;
}
} // namespace

class TRecentMenusTest : public QObject
{
    Q_OBJECT

private slots:
    void menusGroupOpenedFilesByDirectory()
    {
        TEditorFixture fixture;
        const QString one = fixture.Environment().WriteFile("docs/one.txt", "1");
        const QString two = fixture.Environment().WriteFile("docs/two.txt", "2");
        const QString three = fixture.Environment().WriteFile("other/three.txt", "3");
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        // With no history yet, the menu is disabled.
        QVERIFY(!manager->RecentFiles()->RecentFilesMenu->menuAction()->isEnabled());

        // The files are opened one at a time, so the history, newest first, is two, three, one.
        // Grouping from the oldest puts other/ on top of docs/ and lists one.txt before two.txt.
        for (const QString& file : {one, three, two})
            manager->OpenFiles({file});

        const QString docs = fixture.Environment().Home() + "/docs/";
        const QString other = fixture.Environment().Home() + "/other/";
        // Every group ends with a separator and three directory commands.
        const QString commands = "-, Explore this directory, Open this directory files, Delete this directory history";
        const QStringList expected{other + ": [three.txt, " + commands + "]",
                                   docs + ": [one.txt, two.txt, " + commands + "]", "-",
                                   "Open all files in the history", "Delete all recent files history (3 files)"};
        for (QMenu* menu : {manager->RecentFiles()->RecentFilesMenu, manager->RecentFiles()->MenuRecentFilesMenu}) {
            QVERIFY(menu->menuAction()->isEnabled());
            QCOMPARE(Describe(menu), expected);
        }
        const QList<QAction*> fileItems = manager->FileMenu->actions();
        // The File menu entry for the recent files sits directly after Open Directory.
        QCOMPARE(fileItems.at(fileItems.indexOf(manager->FileCommands()->OpenDirectoryAction) + 1)->menu(),
                 manager->RecentFiles()->MenuRecentFilesMenu);
        // The other menu is reached from TabsPopup.
        QVERIFY(manager->TabsPopup->actions().contains(manager->RecentFiles()->RecentFilesMenu->menuAction()));
    }

    void changesThroughTheMenus()
    {
        TEditorFixture fixture;
        const QString one = fixture.Environment().WriteFile("docs/one.txt", "1");
        const QString two = fixture.Environment().WriteFile("docs/two.txt", "2");
        const QString three = fixture.Environment().WriteFile("other/three.txt", "3");
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->OpenFiles({one, two, three});
        // Closing every tab leaves the history in place, so the menus can reopen the files.
        QVERIFY(manager->CloseAll());
        const QString docs = fixture.Environment().Home() + "/docs/";

        // A file item opens its file.
        Item(Group(manager->RecentFiles()->MenuRecentFilesMenu, docs), "two.txt")->trigger();
        QCOMPARE(fixture.Captions(), QStringList{"two.txt"});

        // The answer is registered before the trigger, and the count of 2 is the number of docs
        // entries.
        fixture.Answers().Answer("Confirm you want delete 2 recent files from the history?", QMessageBox::Yes);
        Item(Group(manager->RecentFiles()->RecentFilesMenu, docs), "Delete this directory history")->trigger();
        QCOMPARE(THistoryConfig::RecentFiles, QStringList{three});
        for (QMenu* menu : {manager->RecentFiles()->RecentFilesMenu, manager->RecentFiles()->MenuRecentFilesMenu}) {
            QVERIFY(!Group(menu, docs));
            // In both menus, the clear-all entry is the same ClearAllRecentAction, retitled for
            // the one remaining file.
            QCOMPARE(Item(menu, "Delete all recent files history (one file)"), manager->RecentFiles()->ClearAllRecentAction);
        }

        fixture.Answers().Answer("Confirm you want delete one file from the history?", QMessageBox::Yes);
        manager->RecentFiles()->ClearAllRecentAction->trigger();
        QVERIFY(THistoryConfig::RecentFiles.isEmpty());
        QVERIFY(!manager->RecentFiles()->RecentFilesMenu->menuAction()->isEnabled());
        QVERIFY(!manager->RecentFiles()->MenuRecentFilesMenu->menuAction()->isEnabled());
        // Reloading shows that the cleared list was also stored, not just emptied in memory.
        THistoryConfig::LoadConfig();
        QVERIFY(THistoryConfig::RecentFiles.isEmpty());
        QVERIFY(fixture.Answers().Unexpected().isEmpty());
    }

    void openAllDropsExcludedFilesFromTheHistory()
    {
        TEditorFixture fixture;
        const QString text = fixture.Environment().WriteFile("a.txt", "a");
        const QString program = fixture.Environment().WriteFile("tool.exe", "MZ");
        fixture.Start();
        THistoryConfig::RecentFiles = {program, text};
        // The history is set directly, so this call is needed to rebuild the menus from it.
        fixture.Manager()->UpdateTabsPopupFilesRecentMenu();

        Item(fixture.Manager()->RecentFiles()->RecentFilesMenu, "Open all files in the history")->trigger();
        QCOMPARE(fixture.Captions(), QStringList{"a.txt"});
        // Open all skips tool.exe, an excluded extension, and also removes it from the history, so
        // the caption drops to one file.
        QCOMPARE(THistoryConfig::RecentFiles, QStringList{text});
        QCOMPARE(Describe(fixture.Manager()->RecentFiles()->MenuRecentFilesMenu).last(),
                 QString("Delete all recent files history (one file)"));
    }

    void switchingTheHistoryOffEmptiesIt()
    {
        TEditorFixture fixture;
        const QString file = fixture.Environment().WriteFile("a.txt", "a");
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->OpenFiles({file});
        // The list is stored first, so the reload below would bring it back unless switching the
        // history off also clears the stored copy.
        QVERIFY(THistoryConfig::Save(THistoryConfig::TList::RecentFiles));
        THistoryConfig::Add(THistoryConfig::TList::SearchQueries, "needle");

        TBehaviourConfig::Values.RecentHistoryEnable = false;
        manager->ApplyBehaviourSettings();
        QVERIFY(!manager->RecentFiles()->RecentFilesMenu->menuAction()->isEnabled());
        QVERIFY(!manager->RecentFiles()->MenuRecentFilesMenu->menuAction()->isEnabled());
        QVERIFY(THistoryConfig::RecentFiles.isEmpty());
        // Lists still switched on keep their entries.
        QCOMPARE(THistoryConfig::SearchQueries, QStringList{"needle"});
        THistoryConfig::LoadConfig();
        QVERIFY(THistoryConfig::RecentFiles.isEmpty());
    }

    void exitSavesTheHistories()
    {
        TEditorFixture fixture;
        const QString file = fixture.Environment().WriteFile("a.txt", "a");
        fixture.Start();
        fixture.Manager()->OpenFiles({file});
        THistoryConfig::Add(THistoryConfig::TList::SearchQueries, "needle");
        THistoryConfig::Add(THistoryConfig::TList::ReplaceQueries, "thread");
        THistoryConfig::Add(THistoryConfig::TList::OpenUrls, "http://example.org/");

        // After the form closes, Form()->Manager() is null and the history lists have been
        // written, which the reload then reads back.
        fixture.Form()->close();
        QVERIFY(!fixture.Form()->Manager());
        THistoryConfig::LoadConfig();
        QCOMPARE(THistoryConfig::RecentFiles, QStringList{file});
        QCOMPARE(THistoryConfig::SearchQueries, QStringList{"needle"});
        QCOMPARE(THistoryConfig::ReplaceQueries, QStringList{"thread"});
        QCOMPARE(THistoryConfig::OpenUrls, QStringList{"http://example.org/"});
    }
};

TOVEL_TEST(TRecentMenusTest)
#include "RecentMenusTest.moc"
