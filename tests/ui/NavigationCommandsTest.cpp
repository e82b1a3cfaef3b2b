/*
 * Tests the navigation side: TBrotherFilesListBox, the list of the current document's folder, and
 * TOpenTabsForm, the filtered list of open documents. Listing is checked on real folders built
 * under the test home, both through ReadDirectory directly and through the list that
 * BrotherFilesAction shows. The list has to follow the current document, a save under a new name,
 * opened items and a restart; the tabs form has to filter by caption or folder and activate the
 * chosen row.
 */
#include "app/ActionList.h"
#include "app/DialogsModule.h"
#include "app/EditorModule.h"
#include "app/FileCommands.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "config/ExtensionsConfig.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "ui/BrotherFilesListBox.h"
#include "ui/ManagerForm.h"
#include "ui/NavigationCommands.h"
#include "ui/OpenTabsForm.h"

#include <Qsci/qsciscintilla.h>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {
using TEntry = TBrotherFilesListBox::TEntry;

void MakeDir(const QString& path)
{
    // A QVERIFY in a helper returns only from the helper, but the failure is still recorded for
    // the running test.
    QVERIFY(QDir().mkpath(path));
}

void Touch(const QString& path)
{
    QFile file(path);
    // Opening for writing creates the empty file.
    QVERIFY(file.open(QIODevice::WriteOnly));
}

QStringList Rows(const TBrotherFilesListBox* list)
{
    QStringList rows;
    for (int row = 0; row < list->Count(); ++row)
        rows.append(list->ItemText(row));
    return rows;
}

QStringList Rows(const QTreeWidget* view)
{
    QStringList rows;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        rows.append(view->topLevelItem(i)->text(0) + u'|' + view->topLevelItem(i)->text(1));
    return rows;
}

void Choose(QAction* action)
{
    // Enabled states are refreshed first, because trigger ignores a disabled action.
    TManagerModule::Instance()->MainActions()->UpdateActions();
    action->trigger();
}
} // namespace

class TNavigationCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void listingMixesFoldersAndFilesWithoutExcluded()
    {
        TTestEnvironment environment;
        const QString dir = environment.Home() + "/listed";
        MakeDir(dir + "/Beta");
        MakeDir(dir + "/.hidden-dir");
        MakeDir(dir + "/shots.png");
        MakeDir(dir + "/beta/deeper");
        Touch(dir + "/alpha.TXT");
        Touch(dir + "/.profile");
        Touch(dir + "/Makefile");
        Touch(dir + "/picture.PNG");
        Touch(dir + "/tool.exe");
        Touch(dir + "/beta/inner.txt");

        // The exclusion list is space-separated extensions with spaces around it; matching ignores
        // case, so "png" drops picture.PNG.
        const QList<TEntry> entries = TBrotherFilesListBox::ReadDirectory(dir, " png exe ");
        // Mixed by name ignoring case; hidden entries stay; a folder named
        // like an excluded file goes; nothing from below the folder.
        const QList<TEntry> expected{{".hidden-dir", true}, {".profile", false}, {"alpha.TXT", false},
                                     {"Beta", true},        {"beta", true},      {"Makefile", false}};
        // Six entries: Beta and beta are listed as separate folders, while shots.png, picture.PNG,
        // tool.exe and beta/inner.txt are left out.
        QCOMPARE(entries, expected);
    }

    void tenThousandFilesListInOnePass()
    {
        TTestEnvironment environment;
        const QString dir = environment.Home() + "/many";
        MakeDir(dir + "/sub");
        for (int i = 0; i < 10000; ++i)
            Touch(dir + QStringLiteral("/file%1.txt").arg(i, 5, 10, QChar(u'0')));
        TBrotherFilesListBox list;
        list.show();
        list.UpdateBrotherFilesListBox(dir, false);
        // 10002 rows: the parent item, 10000 files and the folder sub, which comes after the files
        // by name rather than first.
        QCOMPARE(list.Count(), 10002);
        QCOMPARE(list.ItemText(1), QString("file00000.txt"));
        QCOMPARE(list.ItemText(10001), QString("sub"));
        // Laid out without asking every row for its size.
        QVERIFY(list.uniformItemSizes());
    }

    void listFollowsTheCurrentDocument()
    {
        TEditorFixture fixture;
        const QString a = fixture.Environment().WriteFile("one/a.txt", "a");
        const QString b = fixture.Environment().WriteFile("two/b.txt", "b");
        fixture.Environment().WriteFile("two/c.txt", "c");
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        TBrotherFilesListBox* list = manager->ManagerForm()->BrotherFilesListBox;
        QVERIFY(!manager->NavigationCommands()->BrotherFilesVisible());

        TEditorModule* first = fixture.Open(a);
        TEditorModule* second = fixture.Open(b);
        Choose(manager->NavigationCommands()->BrotherFilesAction);
        QVERIFY(list->isVisible());
        QVERIFY(manager->NavigationCommands()->BrotherFilesAction->isChecked());
        // CurrentDir is the absolute folder with a trailing slash.
        QCOMPARE(list->CurrentDir(), QFileInfo(b).absolutePath() + "/");
        // Row 0 is the parent item, then the folder's entries.
        QCOMPARE(Rows(list), (QStringList{TBrotherFilesListBox::ParentItem, "b.txt", "c.txt"}));
        // Level with the editor under the tab strip.
        QWidget* area = manager->ManagerForm();
        // QTRY_COMPARE retries until the layout has settled, because the list's position is final
        // only after pending layout events.
        QTRY_COMPARE(list->mapTo(area, QPoint(0, 0)).y(), second->Editor()->mapTo(area, QPoint(0, 0)).y());

        // Activating another document lists that document's folder instead.
        manager->ActivateEditor(first);
        QCOMPARE(Rows(list), (QStringList{TBrotherFilesListBox::ParentItem, "a.txt"}));
        manager->ActivateEditor(second);
        QCOMPARE(list->CurrentDir(), QFileInfo(b).absolutePath() + "/");

        // Escape in the tabbed area hides it again.
        QTest::keyClick(second->Editor(), Qt::Key_Escape);
        QVERIFY(!list->isVisible());
        QVERIFY(!manager->NavigationCommands()->BrotherFilesAction->isChecked());
    }

    void savingUnderANewNameListsItsFolder()
    {
        TEditorFixture fixture;
        const QString a = fixture.Environment().WriteFile("one/a.txt", "a");
        fixture.Environment().WriteFile("two/old.txt", "o");
        const QString saved = fixture.Environment().Home() + "/two/new.txt";
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        TBrotherFilesListBox* list = manager->ManagerForm()->BrotherFilesListBox;
        fixture.Open(a);
        Choose(manager->NavigationCommands()->BrotherFilesAction);
        // The parent item plus a.txt.
        QCOMPARE(Rows(list).size(), 2);

        // The save dialog is answered with a path in another folder, so Save As moves the document
        // and the list follows it to two/.
        fixture.Answers().AnswerChooser(TDialogsModule::SaveDialogTitle(), {saved});
        Choose(manager->FileCommands()->SaveAsAction);
        QCOMPARE(list->CurrentDir(), QFileInfo(saved).absolutePath() + "/");
        QCOMPARE(Rows(list), (QStringList{TBrotherFilesListBox::ParentItem, "new.txt", "old.txt"}));
    }

    void itemsClimbEnterAndOpen()
    {
        TEditorFixture fixture;
        const QString a = fixture.Environment().WriteFile("top/inner/a.txt", "alpha");
        fixture.Environment().WriteFile("top/b.txt", "beta");
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        TBrotherFilesListBox* list = manager->ManagerForm()->BrotherFilesListBox;
        fixture.Open(a);
        Choose(manager->NavigationCommands()->BrotherFilesAction);

        // Row 0 climbs from top/inner to top, where the files and the folder inner are mixed by
        // name.
        list->OpenItem(0);
        QCOMPARE(Rows(list), (QStringList{TBrotherFilesListBox::ParentItem, "b.txt", "inner"}));
        // Row 1 in top is b.txt; opening a file row makes it the current document.
        list->OpenItem(1);
        QCOMPARE(manager->CurrentModule()->FilePath(), QFileInfo(fixture.Environment().Home() + "/top/b.txt").absoluteFilePath());
        QCOMPARE(manager->CurrentModule()->Editor()->text(), QString("beta"));
        // The list is still on top, where row 2 is the folder inner, which the list enters.
        list->OpenItem(2);
        QCOMPARE(Rows(list), (QStringList{TBrotherFilesListBox::ParentItem, "a.txt"}));

        // A mouse click on "↑" climbs, once.
        const QRect parent = list->visualRect(list->model()->index(0, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, parent.center());
        QCOMPARE(list->CurrentDir(), QFileInfo(fixture.Environment().Home() + "/top").absoluteFilePath() + "/");

        // The root has no parent: the list stays.
        list->UpdateBrotherFilesListBox("/", false);
        const QStringList root = Rows(list);
        list->OpenItem(0);
        QCOMPARE(list->CurrentDir(), QString("/"));
        QCOMPARE(Rows(list), root);
    }

    void listShownAtStartWhenItWasVisible()
    {
        TEditorFixture fixture;
        fixture.Start();
        Choose(fixture.Manager()->NavigationCommands()->BrotherFilesAction);
        // The list's visibility is kept across a restart.
        fixture.Restart();
        QVERIFY(fixture.Manager()->NavigationCommands()->BrotherFilesVisible());
        QVERIFY(fixture.Manager()->ViewCommands() != nullptr);
    }

    void openTabsFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("rows");
        // Each row is caption|folder; D1 and D2 are replaced below by the documents' folders, and
        // the unsaved New 1 has no folder.
        QTest::newRow("all") << "" << QStringList{"Alpha.txt|D1", "alpha.md|D2", "New 1|"};
        QTest::newRow("mixed case") << "aLPHa" << QStringList{"Alpha.txt|D1", "alpha.md|D2"};
        // Matching also looks at the folder path, ignoring case, so DIR2 finds only the file in
        // dir2.
        QTest::newRow("folder name") << "DIR2" << QStringList{"alpha.md|D2"};
        QTest::newRow("caption of unsaved") << "new" << QStringList{"New 1|"};
        QTest::newRow("nothing") << "zzz" << QStringList{};
    }

    void openTabsFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, rows);
        TEditorFixture fixture;
        const QString a = fixture.Environment().WriteFile("dir1/Alpha.txt", "a");
        const QString b = fixture.Environment().WriteFile("dir2/alpha.md", "b");
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        fixture.Open(a);
        fixture.Open(b);
        manager->CreateNewEditor();
        // The activation callback does nothing, since only the listing is read.
        TOpenTabsForm form(manager->EditorModules(), [](TEditorModule*) {});
        form.FilterEdit->setText(filter);
        QStringList expected;
        for (QString row : rows)
            expected.append(row.replace("D1", QDir::toNativeSeparators(QFileInfo(a).absolutePath()))
                                .replace("D2", QDir::toNativeSeparators(QFileInfo(b).absolutePath())));
        QCOMPARE(Rows(form.TabsListView), expected);
        // The label counts the shown rows against all three open documents.
        QCOMPARE(form.OpenTabsLabel->text(), QString("Showing %1 of 3 tabs").arg(rows.size()));
        if (!rows.isEmpty())
            QCOMPARE(form.TabsListView->currentItem(), form.TabsListView->topLevelItem(0));
    }

    void openTabsActivatesTheChosenRow()
    {
        TEditorFixture fixture;
        const QStringList files = fixture.Environment().WriteFiles(6);
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        QAction* openTabs = manager->NavigationCommands()->OpenTabsAction;
        for (int i = 0; i < 5; ++i)
            fixture.Open(files[i]);
        // Five documents: the "New 1" was dropped by the first file.
        manager->MainActions()->UpdateActions();
        // Five documents leave the action disabled, and the sixth enables it.
        QCOMPARE(manager->EditorModules().size(), 5);
        QVERIFY(!openTabs->isEnabled());
        fixture.Open(files[5]);
        manager->MainActions()->UpdateActions();
        QVERIFY(openTabs->isEnabled());

        int shown = 0;
        bool listFocused = false;
        // Queued before trigger, so it runs inside the form's modal loop.
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<TOpenTabsForm*>(QApplication::activeModalWidget());
            if (!form)
                return;
            // "F3." matches only f3.txt, ignoring case.
            QTest::keyClicks(form->FilterEdit, "F3.");
            shown = form->TabsListView->topLevelItemCount();
            // Down in the filter box moves focus to the list, and Return there activates the
            // current row.
            QTest::keyClick(form->FilterEdit, Qt::Key_Down);
            listFocused = form->focusWidget() == form->TabsListView;
            QTest::keyClick(form->TabsListView, Qt::Key_Return);
            if (form->isVisible())
                form->reject();
        });
        openTabs->trigger();
        QCOMPARE(shown, 1);
        QVERIFY(listFocused);
        QCOMPARE(manager->CurrentModule()->FilePath(), files[2]);
        QCOMPARE(fixture.CurrentCaption(), QString("f3.txt"));
    }
};

TOVEL_TEST(TNavigationCommandsTest)
#include "NavigationCommandsTest.moc"
