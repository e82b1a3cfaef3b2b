/*
 * Tests the history lists kept by THistoryConfig: how additions are filtered, deduplicated and
 * capped by the limits in TBehaviourConfig::Values, and how the lists are saved to, loaded from
 * and erased in their sections of the history settings file. Every test gets a fresh
 * TTestEnvironment from init, with behaviour options reset to defaults and all lists cleared
 * before and after, so static state changed by one test does not reach the next. Helpers write raw
 * history files or hand out the option field that limits a list, so a test can change it directly.
 * Results are checked both in the static lists and by reading the file back with TIniFile.
 */
#include "config/BehaviourConfig.h"
#include "config/GeneralConfig.h"
#include "config/HistoryConfig.h"
#include "config/IniFile.h"
#include "tests/common/ScriptedAnswers.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

using TList = THistoryConfig::TList;
// Registers the list enum with Qt's meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(THistoryConfig::TList)

class THistoryConfigTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestEnvironment> FEnvironment;

    // Creates an empty file under the home folder and returns its path.
    QString File(const QString& name) const { return FEnvironment->WriteFile(name, {}); }

    // Returns a reference into the shared options, so a test assigns the live limit of a list in
    // place; the switch covers every TList value used here, and Q_UNREACHABLE marks falling out of
    // it as impossible.
    static int& LimitOf(TList list)
    {
        auto& values = TBehaviourConfig::Values;
        switch (list) {
        case TList::RecentFiles: return values.RecentHistoryLimit;
        case TList::OpenUrls: return values.OpenUrlsHistoryLimit;
        case TList::SearchQueries: return values.SearchHistoryLimit;
        case TList::ReplaceQueries: return values.ReplaceHistoryLimit;
        case TList::FileMasks: return values.FileMasksHistoryLimit;
        case TList::InitialDirs: return values.InitDirsHistoryLimit;
        }
        Q_UNREACHABLE();
    }

    static QString Path() { return THistoryConfig::GetConfigPath(); }

    // Replaces the whole history file with raw bytes, creating the settings folder first so a
    // missing folder cannot make the open fail; a failed QVERIFY here returns from this helper
    // only.
    static void WriteHistory(const QByteArray& text)
    {
        TGeneralConfig::EnsureIniDirectory();
        QFile file(Path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

private slots:
    // Options and lists are reset here because tests assign limits and enable flags in
    // TBehaviourConfig::Values directly and fill the static lists.
    void init()
    {
        FEnvironment = std::make_unique<TTestEnvironment>();
        TBehaviourConfig::ResetToDefaults();
        THistoryConfig::Clear();
    }

    // Undoes init in reverse: static config state is reset while the test home still exists, then
    // the environment is destroyed.
    void cleanup()
    {
        TBehaviourConfig::ResetToDefaults();
        THistoryConfig::Clear();
        FEnvironment.reset();
    }

    // New recent files go to the front, and re-adding a path already listed is refused with the
    // order left as it was, so adding a, b, a still gives {b, a}.
    void recentFilesKeepTheirPlaceAndMustExist()
    {
        const QString a = File("a.txt");
        const QString b = File("b.txt");
        QVERIFY(THistoryConfig::Add(THistoryConfig::TList::RecentFiles, a));
        QVERIFY(THistoryConfig::Add(THistoryConfig::TList::RecentFiles, b));
        QVERIFY(!THistoryConfig::Add(THistoryConfig::TList::RecentFiles, a));
        QCOMPARE(THistoryConfig::RecentFiles, (QStringList{b, a}));

        // A different file on this file system, but the same entry to the history.
        const QString upper = File("A.TXT");
        QVERIFY(!THistoryConfig::Add(THistoryConfig::TList::RecentFiles, upper));
        // Refused as well: a path to no file, the home folder itself and an empty string; the list
        // stays {b, a}.
        QVERIFY(!THistoryConfig::Add(THistoryConfig::TList::RecentFiles, FEnvironment->Home() + "/missing.txt"));
        QVERIFY(!THistoryConfig::Add(THistoryConfig::TList::RecentFiles, FEnvironment->Home()));
        QVERIFY(!THistoryConfig::Add(THistoryConfig::TList::RecentFiles, QString()));
        QCOMPARE(THistoryConfig::RecentFiles, (QStringList{b, a}));
    }

    // Every text list gets the same seven strings. The first four drop the blank ones, including a
    // tab with a control character, and refuse "FOO" and " bar " because they match earlier
    // entries but for letter case; newest first that leaves {" Bar ", "foo"}, stored with outer
    // blanks kept. Folders keep the blanks but refuse the same two repeats.
    void textListsAddingRules_data()
    {
        QTest::addColumn<TList>("list");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("expected");
        const QStringList texts{"foo", "   ", "\t\x01 ", "", " Bar ", "FOO", " bar "};
        const QStringList trimmedRule{" Bar ", "foo"};
        QTest::newRow("urls") << TList::OpenUrls << texts << trimmedRule;
        QTest::newRow("search") << TList::SearchQueries << texts << trimmedRule;
        QTest::newRow("replace") << TList::ReplaceQueries << texts << trimmedRule;
        QTest::newRow("masks") << TList::FileMasks << texts << trimmedRule;
        // Folders take blanks too, once each.
        QTest::newRow("folders") << TList::InitialDirs << texts
                                 << QStringList{" Bar ", "", "\t\x01 ", "   ", "foo"};
    }

    // Each text is added in order with its result ignored; only the final list, newest first, is
    // compared.
    void textListsAddingRules()
    {
        QFETCH(TList, list);
        QFETCH(QStringList, added);
        QFETCH(QStringList, expected);
        for (const QString& text : added)
            THistoryConfig::Add(list, text);
        QCOMPARE(THistoryConfig::Entries(list), expected);
    }

    // All six lists run the same limit check, RecentFiles included, which is why the test adds
    // real files.
    void limitsAreReadWhenAdding_data()
    {
        QTest::addColumn<TList>("list");
        QTest::newRow("recent") << TList::RecentFiles;
        QTest::newRow("urls") << TList::OpenUrls;
        QTest::newRow("search") << TList::SearchQueries;
        QTest::newRow("replace") << TList::ReplaceQueries;
        QTest::newRow("masks") << TList::FileMasks;
        QTest::newRow("folders") << TList::InitialDirs;
    }

    // The limit is read from TBehaviourConfig::Values at each Add, not kept from earlier: with
    // limit 3, adding 1 to 4 keeps {4, 3, 2}; lowering it to 2 and adding 5 trims to {5, 4}; a
    // negative limit makes Add refuse and leaves the list empty.
    void limitsAreReadWhenAdding()
    {
        QFETCH(TList, list);
        int& limit = LimitOf(list);
        QStringList entries;
        // Real files, since RecentFiles takes only existing paths; the text lists store the paths
        // as plain text.
        for (const char* name : {"1.txt", "2.txt", "3.txt", "4.txt", "5.txt"})
            entries.append(File(name));

        limit = 3;
        for (int i = 0; i < 4; ++i)
            THistoryConfig::Add(list, entries[i]);
        QCOMPARE(THistoryConfig::Entries(list), (QStringList{entries[3], entries[2], entries[1]}));

        // A lower limit from the options applies on the next addition.
        limit = 2;
        THistoryConfig::Add(list, entries[4]);
        QCOMPARE(THistoryConfig::Entries(list), (QStringList{entries[4], entries[3]}));

        limit = -1;
        QVERIFY(!THistoryConfig::Add(list, entries[0]));
        QVERIFY(THistoryConfig::Entries(list).isEmpty());
    }

    // Saving one list replaces its whole section: five old Query keys become the two new ones with
    // none of Query2 to Query4 left, another list's section keeps its value, and the serialized
    // file begins with the UTF-16 little-endian byte-order mark.
    void savingRewritesTheSection()
    {
        WriteHistory("[TextSearch]\nQuery0=a\nQuery1=b\nQuery2=c\nQuery3=d\nQuery4=e\n"
                     "[TextReplace]\nQuery0=kept\n");
        THistoryConfig::SearchQueries = {"new", "newer"};
        QVERIFY(THistoryConfig::Save(THistoryConfig::TList::SearchQueries));

        const TIniFile ini(Path());
        QCOMPARE(ini.ReadSection("TextSearch"), (QStringList{"Query0", "Query1"}));
        QCOMPARE(ini.ReadString("TextSearch", "Query1", {}), QString("newer"));
        QCOMPARE(ini.ReadString("TextReplace", "Query0", {}), QString("kept"));
        QVERIFY(ini.Serialize().startsWith("\xFF\xFE"));
    }

    // Each list is saved, then cleared and reloaded through TGeneralConfig::LoadConfig, which must
    // restore identical contents, including a file in a subfolder and non-ASCII text. The file
    // checks pin each list's section name and key prefix; FileMask uses File keys like Recents.
    void everyListSurvivesARoundTrip()
    {
        const QString newer = File("docs/newer.txt");
        const QString older = File("older.txt");
        THistoryConfig::RecentFiles = {newer, older};
        THistoryConfig::OpenUrls = {"http://b.example/", "http://a.example/"};
        THistoryConfig::SearchQueries = {"z", "y y"};
        THistoryConfig::ReplaceQueries = {QString::fromUtf8("ñandú"), "x"};
        THistoryConfig::FileMasks = {"*.cpp", "*.h;*.hpp"};
        THistoryConfig::InitialDirs = {"/tmp", "/home"};
        for (TList list : THistoryConfig::AllLists)
            QVERIFY(THistoryConfig::Save(list));

        const TIniFile ini(Path());
        QCOMPARE(ini.ReadSections(),
                 (QStringList{"Recents", "OpenUrl", "TextSearch", "TextReplace", "FileMask", "InitDirs"}));
        QCOMPARE(ini.ReadSection("Recents"), (QStringList{"File0", "File1"}));
        QCOMPARE(ini.ReadSection("OpenUrl"), (QStringList{"Url0", "Url1"}));
        QCOMPARE(ini.ReadSection("TextReplace"), (QStringList{"Query0", "Query1"}));
        QCOMPARE(ini.ReadSection("FileMask"), (QStringList{"File0", "File1"}));
        QCOMPARE(ini.ReadSection("InitDirs"), (QStringList{"Dir0", "Dir1"}));

        // One slot for each of the six lists, indexed by the enum value.
        QStringList saved[6];
        for (TList list : THistoryConfig::AllLists)
            saved[int(list)] = THistoryConfig::Entries(list);
        THistoryConfig::Clear();
        TGeneralConfig::LoadConfig();
        for (TList list : THistoryConfig::AllLists)
            QCOMPARE(THistoryConfig::Entries(list), saved[int(list)]);
    }

    // Loading takes keys in file order, not by their numbers, so Query5 written first comes first.
    // It drops recent files that are missing or a folder and blank search and folder entries, and
    // replaces the stale in-memory list.
    void loadingKeepsFileOrderAndDropsDeadEntries()
    {
        const QString kept = File("kept.txt");
        TBehaviourConfig::Values.SearchHistoryLimit = 1;
        WriteHistory(("[Recents]\nFile0=" + FEnvironment->Home() + "/gone.txt\nFile1=" + kept
                      + "\nFile2=" + FEnvironment->Home() + "\n"
                      "[TextSearch]\nQuery5=last saved first\nQuery0= \nQuery1=dup\nQuery2=DUP\n"
                      "[InitDirs]\nDir0=\nDir1=/srv\n")
                         .toUtf8());
        THistoryConfig::SearchQueries = {"stale"};
        THistoryConfig::LoadConfig();
        QCOMPARE(THistoryConfig::RecentFiles, QStringList{kept});
        // Neither the limit nor duplicate removal applies to loading.
        QCOMPARE(THistoryConfig::SearchQueries, (QStringList{"last saved first", "dup", "DUP"}));
        QCOMPARE(THistoryConfig::InitialDirs, QStringList{"/srv"});
    }

    // Reset empties one list in memory and removes only its section from the file; other lists and
    // sections stay, even the Recents entry naming no real file.
    void resettingErasesOnlyItsSection()
    {
        WriteHistory("[Recents]\nFile0=x\n[FileMask]\nFile0=*.txt\n[InitDirs]\nDir0=/srv\n");
        THistoryConfig::FileMasks = {"*.txt"};
        THistoryConfig::InitialDirs = {"/srv"};
        QVERIFY(THistoryConfig::Reset(THistoryConfig::TList::FileMasks));
        QVERIFY(THistoryConfig::FileMasks.isEmpty());
        QCOMPARE(THistoryConfig::InitialDirs, QStringList{"/srv"});
        QCOMPARE(TIniFile(Path()).ReadSections(), (QStringList{"Recents", "InitDirs"}));
    }

    // ResetDisabled clears, in memory and in the file, the lists whose history option is off. With
    // every option on nothing changes; turning replace history off erases TextReplace while the
    // call returns false; once recent history is off too, Recents goes and the call returns true,
    // while the enabled search list stays.
    void switchedOffListsAreReset()
    {
        WriteHistory("[Recents]\nFile0=x\n[TextSearch]\nQuery0=q\n[TextReplace]\nQuery0=r\n");
        THistoryConfig::RecentFiles = {File("a.txt")};
        THistoryConfig::SearchQueries = {"q"};
        THistoryConfig::ReplaceQueries = {"r"};
        QVERIFY(!THistoryConfig::ResetDisabled());
        QCOMPARE(THistoryConfig::SearchQueries, QStringList{"q"});

        TBehaviourConfig::Values.ReplaceHistoryEnable = false;
        QVERIFY(!THistoryConfig::ResetDisabled());
        QCOMPARE(TIniFile(Path()).ReadSections(), (QStringList{"Recents", "TextSearch"}));
        TBehaviourConfig::Values.RecentHistoryEnable = false;
        QVERIFY2(THistoryConfig::ResetDisabled(), "the recent menus need rebuilding");
        QVERIFY(THistoryConfig::RecentFiles.isEmpty());
        QCOMPARE(THistoryConfig::SearchQueries, QStringList{"q"});
        QCOMPARE(TIniFile(Path()).ReadSections(), QStringList{"TextSearch"});
    }

    // Matching ignores letter case and the result counts removed entries: "/D/one.TXT" takes out
    // "/d/One.txt", "/d/three.txt" goes too, and "/d/absent" matches nothing, giving 2.
    void removingRecentFilesIgnoresCase()
    {
        THistoryConfig::RecentFiles = {"/d/One.txt", "/e/two.txt", "/d/three.txt"};
        QCOMPARE(THistoryConfig::RemoveRecentFiles({"/D/one.TXT", "/d/three.txt", "/d/absent"}), 2);
        QCOMPARE(THistoryConfig::RecentFiles, QStringList{"/e/two.txt"});
    }

    // A folder where the settings file should be makes the save fail; TScriptedAnswers records the
    // messages shown, and exactly one error naming History.ini is expected.
    void failedSaveIsReported()
    {
        // The settings file is a folder, so it cannot be written.
        QDir().mkpath(Path());
        THistoryConfig::SearchQueries = {"q"};
        TScriptedAnswers answers;
        QVERIFY(!THistoryConfig::Save(THistoryConfig::TList::SearchQueries));
        QCOMPARE(answers.Messages().size(), 1);
        QCOMPARE(answers.Messages().first().Kind, TMessageKind::Error);
        QVERIFY(answers.Messages().first().Text.contains("History.ini"));
    }
};

TOVEL_TEST(THistoryConfigTest)
#include "HistoryConfigTest.moc"
