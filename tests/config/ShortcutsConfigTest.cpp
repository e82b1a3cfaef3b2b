/*
 * Checks that shortcut text and key sequences convert both ways, and that the Shortcuts section of
 * the ini file is replaced on save and emptied on reset. The data rows feed ParseShortcut and
 * ShortcutText one case at a time. The last test writes the file directly first, then goes through
 * TShortcutsConfig and reads the result back with a fresh TIniFile.
 */
#include "config/GeneralConfig.h"
#include "config/IniFile.h"
#include "config/ShortcutsConfig.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"

#include <QTest>

class TShortcutsConfigTest : public QObject
{
    Q_OBJECT

private slots:
    // Rows that parse show that case, modifier order and surrounding blanks do not matter. The
    // rest expect an empty sequence for a missing key, an unknown name, a two-step chord or empty
    // text.
    void parseShortcut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("expected");
        QTest::newRow("lower case") << "ctrl+alt+x" << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X);
        QTest::newRow("stored order") << "Shift+Ctrl+Alt+S" << QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_S);
        QTest::newRow("shift space") << "Shift+Space" << QKeySequence(Qt::SHIFT | Qt::Key_Space);
        QTest::newRow("function key") << "F11" << QKeySequence(Qt::Key_F11);
        QTest::newRow("delete") << "Del" << QKeySequence(Qt::Key_Delete);
        QTest::newRow("blanks around") << "  Alt+4 " << QKeySequence(Qt::ALT | Qt::Key_4);
        QTest::newRow("no key") << "Ctrl+" << QKeySequence();
        QTest::newRow("unknown name") << "Ctrl+Banana" << QKeySequence();
        QTest::newRow("chord") << "Ctrl+K, Ctrl+D" << QKeySequence();
        QTest::newRow("empty") << "" << QKeySequence();
    }

    void parseShortcut()
    {
        QFETCH(QString, text);
        QFETCH(QKeySequence, expected);
        QCOMPARE(TShortcutsConfig::ParseShortcut(text), expected);
    }

    // Shift is written before Ctrl whatever order the flags were combined in, so Ctrl|Shift|X
    // gives "Shift+Ctrl+X".
    void shortcutTextPutsShiftFirst_data()
    {
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<QString>("text");
        QTest::newRow("ctrl alt") << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S) << "Ctrl+Alt+S";
        QTest::newRow("shift ctrl") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X) << "Shift+Ctrl+X";
        QTest::newRow("shift space") << QKeySequence(Qt::SHIFT | Qt::Key_Space) << "Shift+Space";
        QTest::newRow("delete") << QKeySequence(Qt::Key_Delete) << "Del";
        QTest::newRow("none") << QKeySequence() << "";
    }

    void shortcutTextPutsShiftFirst()
    {
        QFETCH(QKeySequence, shortcut);
        QFETCH(QString, text);
        QCOMPARE(TShortcutsConfig::ShortcutText(shortcut), text);
        // Each non-empty sequence must also parse back from its own text, so what is saved reads
        // back the same.
        if (!shortcut.isEmpty())
            QCOMPARE(TShortcutsConfig::ParseShortcut(text), shortcut);
    }

    // A stale key in Shortcuts and a key in another section are written first, so the test can
    // tell a replaced section from a merged one.
    void saveReplacesTheSectionAndResetEmptiesIt()
    {
        TTestEnvironment environment;
        // The ini folder is made before UpdateFile tries to write the file into it.
        TGeneralConfig::EnsureIniDirectory();
        TIniFile ini(TShortcutsConfig::GetConfigPath());
        ini.WriteString("Shortcuts", "GoneAction", "F4");
        ini.WriteString("Other", "Key", "kept");
        QVERIFY(ini.UpdateFile());

        QVERIFY(TShortcutsConfig::SaveShortcuts({{"SaveAction", QKeySequence(Qt::CTRL | Qt::Key_S)},
                                                 {"SaveAllAction", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S)}}));
        // A new TIniFile reads what reached the disk rather than what the first one holds.
        const TIniFile saved(TShortcutsConfig::GetConfigPath());
        // GoneAction is absent, so saving replaced the whole section instead of adding to it.
        QCOMPARE(saved.ReadSection("Shortcuts"), (QStringList{"SaveAction", "SaveAllAction"}));
        QCOMPARE(saved.ReadString("Shortcuts", "SaveAllAction", ""), QString("Ctrl+Alt+S"));
        QCOMPARE(saved.ReadString("Other", "Key", ""), QString("kept"));

        // Reset empties Shortcuts but leaves the Other section as it was.
        QVERIFY(TShortcutsConfig::ResetShortcuts());
        QVERIFY(TShortcutsConfig::LoadShortcuts().isEmpty());
        QCOMPARE(TIniFile(TShortcutsConfig::GetConfigPath()).ReadString("Other", "Key", ""), QString("kept"));
    }
};

TOVEL_TEST(TShortcutsConfigTest)
#include "ShortcutsConfigTest.moc"
