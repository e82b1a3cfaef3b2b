/*
 * Tests the configuration layer: where settings folders are placed, the key and section order
 * written to each INI file, and that values round-trip through save and load. Each test builds a
 * TTestEnvironment or TEditorFixture for an isolated home folder, then calls
 * TGeneralConfig::LoadConfig to read every settings file at once. The per-file SaveConfig calls
 * write them back. Further tests damage Behaviour.ini, block the settings paths or fill a file
 * with garbage, and check the defaults, first-run flag and error messages that result. The static
 * Values of each config class are shared by all tests, so init and cleanup reset them.
 */
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "config/BehaviourConfig.h"
#include "config/EditorConfig.h"
#include "config/GeneralConfig.h"
#include "config/IniFile.h"
#include "config/InterfaceConfig.h"
#include "config/TextSearchConfig.h"
#include "config/WinColor.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/ScriptedAnswers.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTest>

namespace {
// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// expected prefix rather than failing the test here.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "Section/Key" for every key line of a settings file, in file order.
QStringList KeyOrder(const QString& path)
{
    QStringList order;
    QString section;
    // Settings files are read as UTF-16 text with CR LF line ends. A header such as "[MainForm]"
    // loses its first and last character to become the section name. A line with '=' contributes
    // the text before its first '='. Any other line is skipped.
    const QString text = TIniFile::DecodeText(ReadAll(path), TIniFile::TEncoding::Utf16);
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        if (line.startsWith(u'['))
            section = line.mid(1, line.size() - 2);
        else if (line.contains(u'='))
            order.append(section + u'/' + line.section(u'=', 0, 0));
    }
    return order;
}

// The Values of these classes are static and outlive a single test, so they are put back to
// defaults before and after each one to keep tests independent.
void ResetAll()
{
    TEditorConfig::ResetToDefaults();
    TInterfaceConfig::ResetToDefaults();
    TBehaviourConfig::ResetToDefaults();
    TTextSearchConfig::ResetToDefaults();
}
} // namespace

class TConfigTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { ResetAll(); }
    void cleanup() { ResetAll(); }

    void directoriesFollowTheDocumentsFolder()
    {
        TTestEnvironment environment;
        // All three paths end with a slash, so callers can append file names directly.
        const QString base = environment.Home() + "/Documents/TovelEditor/";
        QCOMPARE(TGeneralConfig::GetUserBaseDir(), base);
        QCOMPARE(TGeneralConfig::GetUserConfigIniDir(), base + "Config/Ini/");
        QCOMPARE(TGeneralConfig::GetPluginsDir(), base + "Plugins/");
    }

    void newInterfaceFileKeyOrder()
    {
        TTestEnvironment environment;
        TGeneralConfig::LoadConfig();
        QVERIFY(TInterfaceConfig::SaveConfig());
        const QByteArray bytes = ReadAll(TInterfaceConfig::GetConfigPath());
        // A new settings file starts with the UTF-16 little-endian byte order mark FF FE.
        QVERIFY(bytes.startsWith("\xFF\xFE"));
        QCOMPARE(KeyOrder(TInterfaceConfig::GetConfigPath()),
                 (QStringList{"General/EnhanceControls", "I18n/Language", "ProgramIcons/Show", "MainForm/Top",
                              "MainForm/Left", "MainForm/Width", "MainForm/Height", "MainForm/WindowState",
                              "MainForm/LoadMainFormPos", "MainForm/ShowMainMenu", "MainForm/AutohideMainMenu",
                              "MainForm/PreviewHeight", "BrotherFiles/Visible", "BrotherFiles/Show",
                              "BrotherFiles/Directory", "OptionsForm/EditorTab", "OptionsForm/OptionsTab",
                              "OptionsForm/Top", "OptionsForm/Left", "OptionsForm/Width", "OptionsForm/Height",
                              "OptionsForm/WindowState", "OptionsForm/LoadOptionsFormPos", "Hints/Show",
                              "Hints/Duration", "Statusbar/Visible", "Statusbar/UseColors",
                              "Statusbar/UnsavedBgColor", "Statusbar/ModifiedBgColor"}));
    }

    void searchFileKeyOrderAndRoundTrip()
    {
        TTestEnvironment environment;
        TGeneralConfig::LoadConfig();
        // With no settings files present, loading leaves every search option at its default.
        QVERIFY(TTextSearchConfig::Values == TTextSearchConfig::TValues());
        TTextSearchConfig::Values.CaseSensitive = true;
        TTextSearchConfig::Values.Subdirectories = true;
        const auto saved = TTextSearchConfig::Values;
        QVERIFY(TTextSearchConfig::SaveConfig());
        QCOMPARE(KeyOrder(TTextSearchConfig::GetConfigPath()),
                 (QStringList{"TextSearch/WholeWords", "TextSearch/FromCursor", "TextSearch/OnlySelection",
                              "TextSearch/CaseSensitive", "TextSearch/UseRegExp", "TextSearch/BackwardDir",
                              "FileSearch/Subdirectories", "FileSearch/FollowLinksOut"}));
        // Read again at start, as part of the whole configuration.
        TTextSearchConfig::ResetToDefaults();
        TGeneralConfig::LoadConfig();
        QVERIFY(TTextSearchConfig::Values == saved);
    }

    void sectionOrderOfEditorAndBehaviour()
    {
        TTestEnvironment environment;
        TGeneralConfig::LoadConfig();
        QVERIFY(TEditorConfig::SaveConfig());
        QVERIFY(TBehaviourConfig::SaveConfig());
        // ReadSections reports sections in file order, so this pins the order in which SaveConfig
        // writes them.
        QCOMPARE(TIniFile(TEditorConfig::GetConfigPath()).ReadSections(),
                 (QStringList{"Syntax", "Colors", "Gutter", "General"}));
        QCOMPARE(TIniFile(TBehaviourConfig::GetConfigPath()).ReadSections(),
                 (QStringList{"EditorPreview", "Behaviour", "RecentHistory", "OpenUrlsHistory", "SearchHistory",
                              "ReplaceHistory", "InitDirsHistory", "FileMasksHistory", "AutoSave"}));
        const TIniFile editor(TEditorConfig::GetConfigPath());
        // The same key name RightEdge lives in two sections with different meanings, so each is
        // read with its own section and a -1 default that no real value uses.
        QCOMPARE(editor.ReadInteger("Colors", "RightEdge", -1), 15329769);
        QCOMPARE(editor.ReadInteger("General", "RightEdge", -1), 0);
        QCOMPARE(editor.ReadString("General", "FontName", {}), QString("Courier New"));
    }

    void everyValueSurvivesARoundTrip()
    {
        TTestEnvironment environment;
        TGeneralConfig::LoadConfig();
        // A non-ASCII theme name checks that UTF-16 storage keeps characters outside Latin-1
        // intact.
        TEditorConfig::Values.SyntaxTheme = QString::fromUtf8("Oscuro ñ");
        TEditorConfig::Values.Background = 0x123456;
        TEditorConfig::Values.GutterVisible = false;
        TEditorConfig::Values.RightEdge = 80;
        TEditorConfig::Values.Encoding = "ANSI";
        TInterfaceConfig::Values.Language = "es-ES";
        // A negative window position and a path with spaces are stored and read back unchanged.
        TInterfaceConfig::Values.Top = -20;
        TInterfaceConfig::Values.BrotherFilesDirectory = environment.Home() + "/dir with spaces";
        TInterfaceConfig::Values.StatusbarVisible = false;
        TBehaviourConfig::Values.DefaultSyntax = "HTML";
        TBehaviourConfig::Values.AutoSaveEnable = true;
        TBehaviourConfig::Values.AutoSaveInterval = 5;
        TBehaviourConfig::Values.FirstRun = false;
        const auto editor = TEditorConfig::Values;
        const auto interface = TInterfaceConfig::Values;
        const auto behaviour = TBehaviourConfig::Values;
        QVERIFY(TEditorConfig::SaveConfig());
        QVERIFY(TInterfaceConfig::SaveConfig());
        QVERIFY(TBehaviourConfig::SaveConfig());

        // Clearing the in-memory values before loading proves that the comparisons below come from
        // disk.
        ResetAll();
        TGeneralConfig::LoadConfig();
        QVERIFY(TEditorConfig::Values == editor);
        QVERIFY(TInterfaceConfig::Values == interface);
        QVERIFY(TBehaviourConfig::Values == behaviour);
    }

    void malformedValuesTakeDefaults()
    {
        TTestEnvironment environment;
        TGeneralConfig::EnsureIniDirectory();
        QFile file(TEditorConfig::GetConfigPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is plain ASCII with LF line ends and no byte order mark, yet it is still read.
        // A value that fails to parse falls back to its default: TabWidth "abc" gives 2 and
        // Wordwrap "maybe" gives false. A valid value alongside them, FontSize 14, is still taken.
        file.write("[General]\nTabWidth=abc\nWordwrap=maybe\nFontSize=14\n");
        file.close();
        TGeneralConfig::LoadConfig();
        QCOMPARE(TEditorConfig::Values.TabWidth, 2);
        QCOMPARE(TEditorConfig::Values.Wordwrap, false);
        QCOMPARE(TEditorConfig::Values.FontSize, 14);
    }

    void firstRunThenNormalRun()
    {
        TEditorFixture fixture;
        // Read again without a configuration folder: the fixture plays a
        // user who has run the program before.
        QVERIFY(QDir(TGeneralConfig::GetUserConfigDir()).removeRecursively());
        TGeneralConfig::LoadConfig();
        const QString dir = TGeneralConfig::GetUserConfigIniDir();
        QVERIFY2(QDir(dir).exists(), "start-up creates the INI directory");
        QVERIFY(TBehaviourConfig::Values.FirstRun);
        fixture.Start();
        // Closing the main form is what writes Behaviour.ini and Interface.ini, with FirstRun
        // stored as "0".
        fixture.Form()->close();

        QVERIFY(ReadAll(dir + "Behaviour.ini").startsWith("\xFF\xFE"));
        QVERIFY(ReadAll(dir + "Interface.ini").startsWith("\xFF\xFE"));
        QCOMPARE(TIniFile(dir + "Behaviour.ini").ReadString("Behaviour", "FirstRun", {}), QString("0"));

        TGeneralConfig::LoadConfig();
        QVERIFY(!TBehaviourConfig::Values.FirstRun);

        // A first run is one without a configuration folder, not one without
        // Behaviour.ini.
        QFile::remove(dir + "Behaviour.ini");
        TGeneralConfig::LoadConfig();
        QVERIFY(!TBehaviourConfig::Values.FirstRun);
        QVERIFY(QDir(TGeneralConfig::GetUserConfigDir()).removeRecursively());
        TGeneralConfig::LoadConfig();
        QVERIFY(TBehaviourConfig::Values.FirstRun);
    }

    // Damage of four kinds to Behaviour.ini: the start is no first run, the
    // files a first run writes stay the user's, the command line is opened,
    // the damage is told by name and the file is kept aside as it was.
    void damagedBehaviourFileIsReportedAndKept_data()
    {
        QTest::addColumn<QString>("damage");
        // Random bytes wipe the DefaultSyntax line, so only that row expects the default "URI"
        // instead of "HTML".
        QTest::addColumn<bool>("keysSurvive");  // DefaultSyntax is outside the damage
        QTest::newRow("random bytes throughout") << "random" << false;
        QTest::newRow("cut inside a character") << "cut" << true;
        QTest::newRow("odd bytes put in") << "inserted" << true;
        QTest::newRow("start overwritten") << "overwritten" << true;
    }

    void damagedBehaviourFileIsReportedAndKept()
    {
        QFETCH(QString, damage);
        QFETCH(bool, keysSurvive);
        TEditorFixture fixture;
        const QString dir = TGeneralConfig::GetUserConfigIniDir();
        TBehaviourConfig::Values.DefaultSyntax = "HTML";
        TBehaviourConfig::Values.FirstRun = false;
        // Saving first gives a valid Behaviour.ini to damage, with DefaultSyntax set to a
        // non-default value.
        QVERIFY(TBehaviourConfig::SaveConfig());
        // These files get distinctive contents so the test can show that a damaged Behaviour.ini
        // does not trigger first-run defaults that would overwrite them.
        const QStringList others{"Helps.ini", "Syntax.ini", "Extensions.ini"};
        for (const QString& name : others) {
            TIniFile ini(dir + name);
            ini.WriteString("Mine", "Key", "the user's " + name);
            QVERIFY(ini.UpdateFile());
        }

        QByteArray bytes = ReadAll(dir + "Behaviour.ini");
        // The search pattern is the key name DefaultSyntax as UTF-16LE bytes. Every damage is
        // placed 200 bytes past it, so the key line itself is left alone. If the key is not found,
        // indexOf gives -1 and middle becomes 199, which the check below rejects.
        const qsizetype middle = bytes.indexOf(QByteArray("D\0e\0f\0a\0u\0l\0t\0S\0y\0n")) + 200;
        QVERIFY(middle > 200 && middle < bytes.size());
        // A fixed seed makes the damage the same on every run.
        QRandomGenerator generator(25);
        auto randomBytes = [&](qsizetype n) {
            QByteArray random(n, '\0');
            for (char& c : random)
                c = char(generator.bounded(256));
            return random;
        };
        if (damage == "random")
            bytes = randomBytes(bytes.size());
        else if (damage == "cut")
            bytes.truncate(middle + 1);
        else if (damage == "inserted")
            bytes.insert(middle, randomBytes(7));
        else
            bytes.replace(0, 40, randomBytes(40));
        QFile file(dir + "Behaviour.ini");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QMap<QString, QByteArray> before;
        for (const QString& name : others)
            before[name] = ReadAll(dir + name);

        const QString opened = fixture.Environment().WriteFile("named.txt", "named on the command line");
        fixture.Restart({opened});
        QVERIFY(!TBehaviourConfig::Values.FirstRun);
        QCOMPARE(TBehaviourConfig::Values.DefaultSyntax, keysSurvive ? QString("HTML") : QString("URI"));
        for (const QString& name : others)
            QVERIFY2(ReadAll(dir + name) == before[name], qPrintable(name));
        QVERIFY(fixture.Manager()->FindEditor(opened));
        // Exactly one message is expected. It names the damaged file and the copy, each in double
        // quotes.
        QCOMPARE(fixture.Answers().Messages().size(), 1);
        const QString message = fixture.Answers().Messages().first().Text;
        const QString copy = dir + "Behaviour.ini.damaged";
        QVERIFY2(message.contains('"' + dir + "Behaviour.ini\"") && message.contains('"' + copy + '"'),
                 qPrintable(message));
        // The .damaged copy keeps the damaged bytes exactly as they were written.
        QCOMPARE(ReadAll(copy), bytes);
    }

    void unusableLocationsGiveDefaultsAndReportedWrites_data()
    {
        // A value ending in '/' is made as a folder with mkpath; any other value is written as a
        // file.
        QTest::addColumn<QString>("blocker"); // made a file, relative to the home folder
        QTest::newRow("base folder is a file") << "Documents/TovelEditor";
        QTest::newRow("settings file is a folder") << "Documents/TovelEditor/Config/Ini/Interface.ini/";
    }

    void unusableLocationsGiveDefaultsAndReportedWrites()
    {
        QFETCH(QString, blocker);
        TTestEnvironment environment;
        TScriptedAnswers answers;
        if (blocker.endsWith(u'/'))
            QDir().mkpath(environment.Home() + u'/' + blocker);
        else
            environment.WriteFile(blocker, "not a folder");

        TGeneralConfig::LoadConfig();
        // An unreadable location is not an error on load: every interface value stays at its
        // default.
        QVERIFY(TInterfaceConfig::Values == TInterfaceConfig::TValues());

        // Saving fails and shows a single error message that names Interface.ini.
        QVERIFY(!TInterfaceConfig::SaveConfig());
        QCOMPARE(answers.Messages().size(), 1);
        QCOMPARE(answers.Messages().first().Kind, TMessageKind::Error);
        QVERIFY2(answers.Messages().first().Text.contains("Interface.ini"), qPrintable(answers.Messages().first().Text));
    }

    void garbageFileReadsAsDefaults()
    {
        TTestEnvironment environment;
        TGeneralConfig::EnsureIniDirectory();
        // At 100 MiB, the file checks that loading a huge unreadable file still ends in defaults.
        QByteArray garbage(100 * 1024 * 1024, Qt::Uninitialized);
        QRandomGenerator generator(7);
        // fillRange takes a count of 32-bit words, so the byte size is divided by 4.
        generator.fillRange(reinterpret_cast<quint32*>(garbage.data()), garbage.size() / 4);
        QFile file(TBehaviourConfig::GetConfigPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(garbage);
        file.close();
        // Frees the 100 MiB buffer before loading.
        garbage.clear();

        // The configuration folder was there: no first run.
        TBehaviourConfig::TValues defaults;
        // The INI directory already exists, so the expected defaults differ only in FirstRun being
        // false.
        defaults.FirstRun = false;
        TGeneralConfig::LoadConfig();
        QVERIFY(TBehaviourConfig::Values == defaults);
        // Saving over the garbage and loading again must give the same defaults, so a clean file
        // replaces it.
        QVERIFY(TBehaviourConfig::SaveConfig());
        TGeneralConfig::LoadConfig();
        QVERIFY(TBehaviourConfig::Values == defaults);
    }

    void colours_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QColor>("color");
        // The int is stored as 0x00BBGGRR, with red in the low byte. For example, 0x123456 splits
        // into blue 0x12, green 0x34 and red 0x56.
        QTest::newRow("red") << 0x0000FF << QColor(255, 0, 0);
        QTest::newRow("blue") << 0xFF0000 << QColor(0, 0, 255);
        // 16316664 is 0xF8F8F8, so all three channels are 0xF8.
        QTest::newRow("active line") << 16316664 << QColor(0xF8, 0xF8, 0xF8);
        QTest::newRow("mixed") << 0x123456 << QColor(0x56, 0x34, 0x12);
    }

    void colours()
    {
        QFETCH(int, stored);
        QFETCH(QColor, color);
        QCOMPARE(TWinColor::ToQColor(stored), color);
        // Both directions are checked, so the conversion round-trips.
        QCOMPARE(TWinColor::FromQColor(color), stored);
    }
};

TOVEL_TEST(TConfigTest)
#include "ConfigTest.moc"
