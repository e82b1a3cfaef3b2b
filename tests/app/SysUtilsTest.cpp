/*
 * Checks TSysUtils file helpers against files that a TTestEnvironment writes under its home
 * folder: reading the target out of a shortcut file, listing a folder and sizing a file. Each slot
 * builds its own environment, so no files carry over between tests.
 */
#include "app/SysUtils.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"
#include "tests/common/WindowsShortcut.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTest>

class TSysUtilsTest : public QObject
{
    Q_OBJECT

private slots:
    void shortcutTargets()
    {
        TTestEnvironment environment;
        const QByteArray target("C:\\Users\\ana\\notes.txt");
        const QString link = environment.WriteFile("notes.lnk", WindowsShortcutTo(target));
        QCOMPARE(TSysUtils::GetLnkFilePath(link), QString::fromLatin1(target));
        // A file that only bears the .lnk name gives an empty target rather than an error, and so
        // does a path with no file.
        QCOMPARE(TSysUtils::GetLnkFilePath(environment.WriteFile("plain.lnk", "not a shortcut")), QString());
        QCOMPARE(TSysUtils::GetLnkFilePath(environment.Home() + "/missing.lnk"), QString());
    }

    // Shortcuts come from anywhere: cut or scrambled ones must read as no
    // target (or a cut one), never crash.
    void damagedShortcutsAreHarmless()
    {
        TTestEnvironment environment;
        const QByteArray valid = WindowsShortcutTo("C:\\target.txt");
        // Every cut length from 0 to one byte short is tried. The result must be a leading part of
        // the target, and the empty string counts as one.
        for (int length = 0; length < valid.size(); ++length) {
            const QString path = environment.WriteFile("cut.lnk", valid.first(length));
            QVERIFY(QString("C:\\target.txt").startsWith(TSysUtils::GetLnkFilePath(path)));
        }
        // Seed 11 makes each run flip the same bytes, so a failing round repeats. Each of the 200
        // rounds overwrites four random positions of the valid bytes.
        QRandomGenerator generator(11);
        for (int round = 0; round < 200; ++round) {
            QByteArray scrambled = valid;
            for (int flips = 0; flips < 4; ++flips)
                scrambled[int(generator.bounded(valid.size()))] = char(generator.bounded(256));
            const QString path = environment.WriteFile("scrambled.lnk", scrambled);
            QVERIFY(TSysUtils::GetLnkFilePath(path).size() <= 260);
        }
    }

    void directoryListing()
    {
        TTestEnvironment environment;
        environment.WriteFile("list/b.txt", "b");
        environment.WriteFile("list/A.txt", "a");
        environment.WriteFile("list/.hidden", "h");
        environment.WriteFile("list/sub/deep.txt", "d");
        const QString root = environment.Home() + "/list";
        // Without the flag only files come back, the hidden one included, in the order shown. The
        // sub folder's deep.txt is not reached.
        QCOMPARE(TSysUtils::GetDirectoryFiles(root, false),
                 (QStringList{root + "/.hidden", root + "/A.txt", root + "/b.txt"}));
        // With the flag the sub folder is listed, and it comes ahead of the three files.
        QCOMPARE(TSysUtils::GetDirectoryFiles(root, true).first(), root + "/sub");
        // A file path gives an empty list, and a folder's size reads -1.
        QVERIFY(TSysUtils::GetDirectoryFiles(root + "/b.txt", true).isEmpty());
        QCOMPARE(TSysUtils::GetSizeOfFile(root + "/b.txt"), qint64(1));
        QCOMPARE(TSysUtils::GetSizeOfFile(root), qint64(-1));
    }
};

TOVEL_TEST(TSysUtilsTest)
#include "SysUtilsTest.moc"
