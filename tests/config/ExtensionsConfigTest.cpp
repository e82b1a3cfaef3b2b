/*
 * Tests how extension lists per language and the list of excluded extensions are normalised,
 * stored in Extensions.ini, installed on a first run and used to name languages or drop files.
 * Every test gets a fresh TTestEnvironment with its INI directory created, and writes through
 * TExtensionsConfig or directly through TIniFile. It then reads back through the same class or the
 * raw file. Table-driven rows give worked examples of each rule.
 */
#include "config/BehaviourConfig.h"
#include "config/ExtensionsConfig.h"
#include "config/GeneralConfig.h"
#include "config/IniFile.h"
#include "tests/common/ScriptedAnswers.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
const QString Languages = QStringLiteral("Languages");

// Keys are returned in file order, so the result also shows the order they were written.
QStringList KeysOf(const QString& section)
{
    return TIniFile(TExtensionsConfig::GetConfigPath()).ReadSection(section);
}
} // namespace

class TExtensionsConfigTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestEnvironment> FEnvironment;

private slots:
    void init()
    {
        // A new environment per test means Extensions.ini never carries over from an earlier test.
        FEnvironment = std::make_unique<TTestEnvironment>();
        TBehaviourConfig::ResetToDefaults();
        TGeneralConfig::EnsureIniDirectory();
    }

    void cleanup()
    {
        // Values are reset while the environment still exists, before it is destroyed.
        TBehaviourConfig::ResetToDefaults();
        FEnvironment.reset();
    }

    void listsAreNormalised_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("stored");
        // Dots are removed, text is lowercased, and a repeated item is kept once in its first
        // position. Here "PAS", "pp" and "pas" become "pas pp".
        QTest::newRow("dots, case, duplicates") << "PAS  .pp pas" << "pas pp";
        QTest::newRow("excluded example") << "Exe  .DLL" << "exe dll";
        QTest::newRow("outer blanks") << "  .Md  " << "md";
        QTest::newRow("dots only") << " . .. " << "";
        // Every dot is removed, not only a leading one, so "tar.gz" becomes "targz".
        QTest::newRow("dot inside") << "tar.gz" << "targz";
        // Pairs of spaces collapse in one pass, so a wider gap leaves a pair
        // behind: an empty item, kept once.
        QTest::newRow("two spaces") << "a  b" << "a b";
        QTest::newRow("three spaces") << "a   b" << "a  b";
        QTest::newRow("four spaces") << "a    b" << "a  b";
        // Five spaces collapse pairwise to three, which gives the items a, "", "", b. The
        // duplicate empty item is dropped, which leaves "a  b".
        QTest::newRow("five spaces") << "a     b" << "a  b";
        // "a   b   c" collapses to "a  b  c", which gives the items a, "", b, "", c. The second
        // empty item is a duplicate, so the result is "a  b c".
        QTest::newRow("second gap is a duplicate empty item") << "a   b   c" << "a  b c";
        // CR LF together counts as one break and becomes one space.
        QTest::newRow("CR LF") << "xml\r\nhtml" << "xml html";
        QTest::newRow("LF and CR") << "xml\nhtml\rcss" << "xml html css";
        // Line breaks turn into spaces after the pairs have collapsed.
        QTest::newRow("line break beside a space") << "xml \r\nhtml" << "xml  html";
        QTest::newRow("duplicate across a line break") << "md\r\nMD" << "md";
    }

    void listsAreNormalised()
    {
        QFETCH(QString, input);
        QFETCH(QString, stored);
        QVERIFY(TExtensionsConfig::SetLanguageExtensions("Perl", input));
        QCOMPARE(TExtensionsConfig::GetLanguageExtensions("Perl"), stored);
        QVERIFY(TExtensionsConfig::SetExcludedExtensions(input));
        QCOMPARE(TExtensionsConfig::GetExcludedExtensions(false), stored);
        // Passing true wraps the same list in one space on each side, so every item, including the
        // first and last, is surrounded by spaces.
        QCOMPARE(TExtensionsConfig::GetExcludedExtensions(true), " " + stored + " ");
    }

    void firstRunInstallsDefaultsInOrder()
    {
        TGeneralConfig::LoadConfig();
        // A fresh environment loads as a first run, and that run writes the default
        // Extensions.ini.
        QVERIFY(TBehaviourConfig::Values.FirstRun);
        const TIniFile ini(TExtensionsConfig::GetConfigPath());
        QCOMPARE(ini.ReadSections(), (QStringList{"Languages", "Excluded"}));
        // The default language keys are written in this fixed order.
        QCOMPARE(KeysOf(Languages), (QStringList{"XML", "Plain Text", "INI", "HTML"}));
        QCOMPARE(ini.ReadString(Languages, "XML", {}),
                 QString("i18n dproj groupproj local project classpath neoapp"));
        QCOMPARE(ini.ReadString(Languages, "Plain Text", {}), QString("md po reg cfg csv identcache gitignore"));
        QCOMPARE(ini.ReadString(Languages, "INI", {}), QString("hhp dof pub properties prefs"));
        QCOMPARE(ini.ReadString(Languages, "HTML", {}), QString("hhc"));
        QCOMPARE(ini.ReadString("Excluded", "Extensions", {}), TExtensionsConfig::DefaultExcludedExtensions());
        // Only the ends of the default excluded list are pinned, not its whole contents.
        QVERIFY(TExtensionsConfig::DefaultExcludedExtensions().startsWith("exe jar dll msi "));
        QVERIFY(TExtensionsConfig::DefaultExcludedExtensions().endsWith(" rar zip cab 7z pak"));
    }

    void laterRunsKeepTheUsersTable()
    {
        TBehaviourConfig::Values.FirstRun = false;
        QVERIFY(TBehaviourConfig::SaveConfig());
        TGeneralConfig::LoadConfig();
        // Once FirstRun is false, loading does not create Extensions.ini.
        QVERIFY(!QFile::exists(TExtensionsConfig::GetConfigPath()));

        QVERIFY(TExtensionsConfig::SetLanguageExtensions("XML", "mine"));
        QVERIFY(TExtensionsConfig::SetExcludedExtensions("png"));
        TGeneralConfig::LoadConfig();
        // Values the user set survive a later load and are not replaced by defaults.
        QCOMPARE(TExtensionsConfig::GetLanguageExtensions("XML"), QString("mine"));
        QCOMPARE(TExtensionsConfig::GetExcludedExtensions(false), QString("png"));
    }

    void resettingLanguagesKeepsOtherKeys()
    {
        QVERIFY(TExtensionsConfig::SetLanguageExtensions("Python", "xyz"));
        QVERIFY(TExtensionsConfig::SetLanguageExtensions("XML", "mine"));
        // Only the default keys are rewritten. Python keeps its value and stays first, and the
        // user's XML value is replaced by the default.
        QVERIFY(TExtensionsConfig::SetDefaultLanguageExtensions());
        QCOMPARE(KeysOf(Languages), (QStringList{"Python", "XML", "Plain Text", "INI", "HTML"}));
        QCOMPARE(TExtensionsConfig::GetLanguageExtensions("Python"), QString("xyz"));
        QCOMPARE(TExtensionsConfig::GetLanguageExtensions("XML"),
                 QString("i18n dproj groupproj local project classpath neoapp"));
        // A language with no key reads as an empty string.
        QCOMPARE(TExtensionsConfig::GetLanguageExtensions("Ruby"), QString());
    }

    void missingExcludedListReadsAsDefault()
    {
        QCOMPARE(TExtensionsConfig::GetExcludedExtensions(false), TExtensionsConfig::DefaultExcludedExtensions());
        QCOMPARE(TExtensionsConfig::SetDefaultExcludedExtensions(), TExtensionsConfig::DefaultExcludedExtensions());
        QCOMPARE(TIniFile(TExtensionsConfig::GetConfigPath()).ReadString("Excluded", "Extensions", {}),
                 TExtensionsConfig::DefaultExcludedExtensions());
    }

    void updatingAddsToTheList_data()
    {
        QTest::addColumn<QString>("before"); // empty: no key
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("after");
        QTest::newRow("new language") << "" << ".xyz" << "xyz";
        QTest::newRow("appended") << "py3" << ".xyz" << "py3 xyz";
        // The added item has its dot removed and is compared without case, so ".XYZ" matches the
        // existing "xyz" and the list is left as it was.
        QTest::newRow("already there") << "xyz py3" << ".XYZ" << "xyz py3";
        QTest::newRow("new text trimmed") << "py3" << "  abc  " << "py3 abc";
    }

    void updatingAddsToTheList()
    {
        QFETCH(QString, before);
        QFETCH(QString, added);
        QFETCH(QString, after);
        if (!before.isEmpty())
            QVERIFY(TExtensionsConfig::SetLanguageExtensions("Python", before));
        QVERIFY(TExtensionsConfig::UpdateLanguageExtensions("Python", added));
        QCOMPARE(TExtensionsConfig::GetLanguageExtensions("Python"), after);
    }

    void friendlyNameFromExtension_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("language");
        // Keys are searched in file order (Blank, Ruby, Python), so "xyz", found in both Ruby and
        // Python, names Ruby.
        QTest::newRow("first key wins") << "xyz" << "Ruby";
        QTest::newRow("with its dot") << ".xyz" << "Ruby";
        QTest::newRow("any case") << ".XYZ" << "Ruby";
        QTest::newRow("second language's own") << ".py3" << "Python";
        // The match is on text within the stored list, so ".y3" finds "py3".
        QTest::newRow("substring of a stored one") << ".y3" << "Python";
        // Only lists with something in them count, even for an empty extension.
        QTest::newRow("blank list skipped") << "" << "Ruby";
        QTest::newRow("nowhere") << ".json" << "";
    }

    void friendlyNameFromExtension()
    {
        QFETCH(QString, extension);
        QFETCH(QString, language);
        TIniFile ini(TExtensionsConfig::GetConfigPath());
        ini.WriteString(Languages, "Blank", "   ");
        ini.WriteString(Languages, "Ruby", "rb xyz");
        ini.WriteString(Languages, "Python", "py3 xyz");
        QVERIFY(ini.UpdateFile());
        QCOMPARE(TExtensionsConfig::GetLanguageFriendlyNameFromExtension(extension), language);
    }

    void excludedFilesAreDropped_data()
    {
        QTest::addColumn<QString>("excluded"); // as the user typed it
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("PNG stored, .png file") << "PNG" << "/a/pic.png" << true;
        QTest::newRow("png stored, .PNG file") << "png" << "/a/pic.PNG" << true;
        QTest::newRow(".PNG stored, .Png file") << ".PNG" << "/a/pic.Png" << true;
        QTest::newRow("last of the list") << "exe png" << "/a/pic.png" << true;
        QTest::newRow("longer extension") << "png" << "/a/pic.pngx" << false;
        QTest::newRow("shorter extension") << "png" << "/a/pic.pn" << false;
        // The extension is taken after the last dot of the file name, so "pic.png.txt" has the
        // extension txt.
        QTest::newRow("only the last dot counts") << "png" << "/a/pic.png.txt" << false;
        QTest::newRow("dot in a folder") << "png" << "/a.png/readme" << false;
        // A leading dot still marks an extension, so ".bashrc" has the extension bashrc.
        QTest::newRow("hidden file") << "bashrc" << "/home/u/.bashrc" << true;
        QTest::newRow("no extension, emptied list") << "" << "/a/readme" << false;
        // An empty item in the list does not match a file without an extension.
        QTest::newRow("no extension, gap in the list") << "a   b" << "/a/readme" << false;
    }

    void excludedFilesAreDropped()
    {
        QFETCH(QString, excluded);
        QFETCH(QString, path);
        QFETCH(bool, dropped);
        QVERIFY(TExtensionsConfig::SetExcludedExtensions(excluded));
        const QStringList paths{"/a/first.txt", path, "/a/last.txt"};
        QStringList expected = paths;
        if (dropped)
            expected.removeAt(1);
        // The other paths keep their order around the one that may be dropped.
        QCOMPARE(TExtensionsConfig::RemoveExcludedFiles(paths), expected);
    }

    void defaultExclusions()
    {
        const QString excluded = TExtensionsConfig::GetExcludedExtensions(true);
        QVERIFY(TExtensionsConfig::IsExcludedFile("/a/setup.EXE", excluded));
        QVERIFY(TExtensionsConfig::IsExcludedFile("/a/data.pak", excluded));
        QVERIFY(!TExtensionsConfig::IsExcludedFile("/a/notes.txt", excluded));
        // The letter m appears inside the default item "msi", yet a ".m" file is kept, because
        // items are matched whole between the surrounding spaces.
        QVERIFY(!TExtensionsConfig::IsExcludedFile("/a/x.m", excluded));
    }

    void writeFailureIsReported()
    {
        TScriptedAnswers answers;
        // A folder at the file's path makes the write fail.
        QDir().mkpath(TExtensionsConfig::GetConfigPath()); // a folder where the file should be
        QVERIFY(!TExtensionsConfig::SetLanguageExtensions("Python", "xyz"));
        QCOMPARE(answers.Messages().size(), 1);
        QVERIFY(answers.Messages().first().Text.contains("Extensions.ini"));
        // After the failed write, nothing is stored for Python.
        QCOMPARE(TExtensionsConfig::GetLanguageExtensions("Python"), QString());
    }
};

TOVEL_TEST(TExtensionsConfigTest)

#include "ExtensionsConfigTest.moc"
