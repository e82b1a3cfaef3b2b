/*
 * Checks the static helpers of TRecentFilesMenu. Groups sorts the newest-first recent list into
 * directory groups, and each group tells whether its directory exists and which of its paths
 * remain. Available and the count texts depend on the behaviour settings, the history and the
 * language. Because these are global, cleanup restores them after every test.
 */
#include "app/RecentFilesMenu.h"
#include "config/BehaviourConfig.h"
#include "config/HistoryConfig.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"
#include "ui/I18nModule.h"

#include <QDir>
#include <QTest>

using TGroup = TRecentFilesMenu::TGroup;

class TRecentFilesMenuTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls cleanup after each test function, so one test's history, settings or language
    // cannot leak into the next.
    void cleanup()
    {
        TBehaviourConfig::ResetToDefaults();
        THistoryConfig::Clear();
        TI18nModule::Instance()->SetLanguage("en-US");
    }

    // Groups are built from the oldest entry. In the interleaved row, /f/d makes [/f/], /d/c goes
    // on top as [/d/, /f/], /e/b gives [/e/, /d/, /f/], and /d/a joins /d/ after c.
    void groupsByDirectory_data()
    {
        QTest::addColumn<QStringList>("recent"); // newest first
        QTest::addColumn<QStringList>("groups"); // "directory: file, file"
        // Within a group the names run oldest first, so old.txt comes before new.txt, and the
        // directory keeps its trailing slash.
        QTest::newRow("one directory") << QStringList{"/d/new.txt", "/d/old.txt"}
                                       << QStringList{"/d/: old.txt, new.txt"};
        // The oldest entry is placed first; each new directory goes on top.
        QTest::newRow("interleaved") << QStringList{"/d/a", "/e/b", "/d/c", "/f/d"}
                                     << QStringList{"/e/: b", "/d/: c, a", "/f/: d"};
        // /D/ and /d/ stay separate groups, and a nested directory is not merged into its parent.
        QTest::newRow("directories compare with case")
            << QStringList{"/D/a", "/d/b"} << QStringList{"/D/: a", "/d/: b"};
        QTest::newRow("nested directories") << QStringList{"/d/e/a", "/d/b"}
                                            << QStringList{"/d/e/: a", "/d/: b"};
        // A bare name falls into a group with an empty directory, and an empty list gives no
        // groups.
        QTest::newRow("no directory") << QStringList{"bare.txt"} << QStringList{": bare.txt"};
        QTest::newRow("empty") << QStringList{} << QStringList{};
    }

    void groupsByDirectory()
    {
        QFETCH(QStringList, recent);
        QFETCH(QStringList, groups);
        QStringList shown;
        for (const TGroup& group : TRecentFilesMenu::Groups(recent))
            shown.append(group.Directory + ": " + group.FileNames.join(", "));
        QCOMPARE(shown, groups);
    }

    void onlyExistingDirectoriesGetCommands()
    {
        TTestEnvironment environment;
        const QString dir = environment.Home() + "/docs/";
        const QString one = environment.WriteFile("docs/one.txt", "1");
        const QString two = environment.WriteFile("docs/two.txt", "2");
        // The list is newest first, so two.txt is the oldest. The docs group is made first, and
        // /nowhere/ later goes on top of it.
        const QList<TGroup> groups =
            TRecentFilesMenu::Groups({one, "/nowhere/x.txt", dir + "gone.txt", two});

        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups[0].Directory, QString("/nowhere/"));
        QVERIFY(!groups[0].DirectoryExists);
        const TGroup& docs = groups[1];
        QCOMPARE(docs.Directory, dir);
        QVERIFY(docs.DirectoryExists);
        // Paths keeps the missing gone.txt and ExistingPaths leaves it out, while the deletion
        // question counts all three names.
        QCOMPARE(docs.Paths(), (QStringList{two, dir + "gone.txt", one}));
        QCOMPARE(docs.ExistingPaths(), (QStringList{two, one}));
        QCOMPARE(TRecentFilesMenu::DeleteDirectoryQuestion(int(docs.FileNames.size())),
                 QString("Confirm you want delete 3 recent files from the history?"));
    }

    void availableOnlyWhenOnAndNotEmpty()
    {
        // This relies on the history being empty at the start. A single entry makes the menu
        // available until RecentHistoryEnable is switched off.
        QVERIFY(!TRecentFilesMenu::Available());
        THistoryConfig::RecentFiles = {"/d/a"};
        QVERIFY(TRecentFilesMenu::Available());
        TBehaviourConfig::Values.RecentHistoryEnable = false;
        QVERIFY(!TRecentFilesMenu::Available());
    }

    void countTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("clearQuestion");
        QTest::addColumn<QString>("directoryQuestion");
        QTest::newRow("en 1") << "en-US" << 1 << "Delete all recent files history (one file)"
                              << "Confirm you want delete one file from the history?"
                              << "Confirm you want delete one recent file from the history?";
        QTest::newRow("en 2") << "en-US" << 2 << "Delete all recent files history (2 files)"
                              << "Confirm you want delete 2 files from the history?"
                              << "Confirm you want delete 2 recent files from the history?";
        QTest::newRow("es 1") << "es-ES" << 1 << QString::fromUtf8("Borrar todo el historial de archivos recientes (un archivo)")
                              << QString::fromUtf8("¿Confirma que desea borrar un archivo del historial?")
                              << QString::fromUtf8("¿Confirma que desea borrar un archivo reciente del historial?");
        QTest::newRow("es 12") << "es-ES" << 12 << QString::fromUtf8("Borrar todo el historial de archivos recientes (12 archivos)")
                               << QString::fromUtf8("¿Confirma que desea borrar 12 archivos del historial?")
                               << QString::fromUtf8("¿Confirma que desea borrar 12 archivos recientes del historial?");
    }

    void countTexts()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        QVERIFY(TI18nModule::Instance()->SetLanguage(language));
        // QTEST compares the result with the named column of the current row. A count of one is
        // written as a word, and other counts are written as a number with the plural.
        QTEST(TRecentFilesMenu::ClearAllCaption(count), "caption");
        QTEST(TRecentFilesMenu::ClearAllQuestion(count), "clearQuestion");
        QTEST(TRecentFilesMenu::DeleteDirectoryQuestion(count), "directoryQuestion");
    }
};

TOVEL_TEST(TRecentFilesMenuTest)
#include "RecentFilesMenuTest.moc"
