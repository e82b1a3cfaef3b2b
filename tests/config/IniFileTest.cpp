/*
 * Tests TIniFile, which reads and writes sectioned key=value settings files: which encodings and
 * line endings it reads, how it writes (UTF-16 little-endian with a byte-order mark and CR LF line
 * ends), how names match regardless of letter case including non-ASCII folding, how numbers and
 * booleans parse, and how edits keep section and key order. Most tests build a file in a throwaway
 * TTestEnvironment home, edit it in memory, call UpdateFile to write it, then read the path with a
 * second TIniFile. Failure tests check the false result, ErrorString and that the old file
 * survives, and the Unfixed encoding mode is checked on its own.
 */
#include "config/IniFile.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTest>

namespace {
// Encodes without a byte-order mark, so each test adds MarkLe or leaves it out itself.
QByteArray Utf16Le(const QString& text)
{
    return QStringEncoder(QStringConverter::Utf16LE)(text);
}

// Big-endian counterpart, used for the row whose file starts with the big-endian mark.
QByteArray Utf16Be(const QString& text)
{
    return QStringEncoder(QStringConverter::Utf16BE)(text);
}

// Byte-order mark for UTF-16 little-endian, which files written by TIniFile are expected to start
// with.
const QByteArray MarkLe("\xFF\xFE", 2);
} // namespace

class TIniFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Text outside the basic plane survives the round trip; the file starts with the mark and the
    // first section, lines end with CR LF, booleans are written as 1 and 0, sections keep the
    // order of their first write, and lookups ignore case ("text", "NAME").
    void roundTripWritesUtf16WithMark()
    {
        TTestEnvironment environment;
        const QString path = environment.Home() + "/Round.ini";
        {
            TIniFile ini(path);
            ini.WriteString("Text", "Name", QString::fromUtf8("Ñandú € 𝄞"));
            ini.WriteInteger("Numbers", "Negative", -42);
            ini.WriteBool("Flags", "On", true);
            ini.WriteBool("Flags", "Off", false);
            QVERIFY(ini.UpdateFile());
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith(MarkLe + Utf16Le("[Text]\r\nName=")));
        QVERIFY(bytes.contains(Utf16Le("[Flags]\r\nOn=1\r\nOff=0\r\n")));

        const TIniFile ini(path);
        QCOMPARE(ini.ReadString("text", "NAME", {}), QString::fromUtf8("Ñandú € 𝄞"));
        QCOMPARE(ini.ReadInteger("Numbers", "Negative", 0), -42);
        QCOMPARE(ini.ReadBool("Flags", "On", false), true);
        QCOMPARE(ini.ReadBool("Flags", "Off", true), false);
        QCOMPARE(ini.ReadSections(), (QStringList{"Text", "Numbers", "Flags"}));
    }

    // Files from other sources: UTF-16 in either byte order, with or without a mark, UTF-8 with or
    // without one, and LF, CR LF or CR-only lines. Lines starting with ';' are comments, blanks
    // around key and value are trimmed, the first '=' alone splits, same-named sections merge, the
    // first copy of a key wins even across them, keys before any section are ignored, a stray
    // trailing byte does not spoil the value before it, and one pair of outer quotes is removed,
    // inner blanks kept.
    void readsFilesOtherProgramsWrote_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");

        QTest::newRow("UTF-16 LE, mark, CR LF") << MarkLe + Utf16Le("[A]\r\nk=v\r\n") << "A" << "k" << "v";
        QTest::newRow("UTF-16 LE, no mark, LF") << Utf16Le("[A]\nk=é\n") << "A" << "k" << "é";
        QTest::newRow("UTF-16 BE with mark") << QByteArray("\xFE\xFF", 2) + Utf16Be("[A]\r\nk=v") << "A" << "k" << "v";
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF[A]\nk=\xC3\xA9") << "A" << "k" << "é";
        QTest::newRow("hand-written UTF-8, LF")
            << QByteArray("; settings\n\n[A]\n  key  =  some value  \n; k=no\n") << "A" << "key" << "some value";
        QTest::newRow("names ignore case") << QByteArray("[MainForm]\nTop=5\n") << "MAINFORM" << "top" << "5";
        QTest::newRow("first duplicate wins") << QByteArray("[A]\nk=1\nk=2\n[a]\nk=3\n") << "A" << "k" << "1";
        QTest::newRow("sections merge") << QByteArray("[A]\nx=1\n[B]\ny=2\n[a]\nk=3\n") << "A" << "k" << "3";
        QTest::newRow("value keeps later equals") << QByteArray("[A]\nk=a=b\n") << "A" << "k" << "a=b";
        QTest::newRow("key before any section") << QByteArray("k=1\n[A]\n") << "A" << "k" << "default";
        QTest::newRow("cut in a code unit") << MarkLe + Utf16Le("[A]\r\nk=v") + QByteArray("\x41", 1) << "A" << "k"
                                             << "v";
        QTest::newRow("empty file") << QByteArray() << "A" << "k" << "default";
        QTest::newRow("CR only") << QByteArray("[A]\rk=v\r") << "A" << "k" << "v";
        QTest::newRow("quotes stripped") << QByteArray("[A]\nk=\" v \"\n") << "A" << "k" << " v ";
    }

    // Each row writes its bytes to a file and reads one value; "default" comes back where the key
    // must not be found.
    void readsFilesOtherProgramsWrote()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        TTestEnvironment environment;
        const TIniFile ini(environment.WriteFile("Foreign.ini", bytes));
        QCOMPARE(ini.ReadString(section, key, "default"), value);
    }

    // ReadInteger takes decimals with outer blanks and hex written as "$FF" or "0x10"; trailing
    // letters, an empty value or a number beyond int range give the default 77. Only the rows read
    // as false ("0", "false") show ReadBool parsing; with a default of true the other rows cannot
    // tell a parsed true from a fallback.
    void malformedValuesReadAsDefault_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("integer");
        QTest::addColumn<bool>("boolean");
        QTest::newRow("number") << "12" << 12 << true;
        QTest::newRow("zero") << "0" << 0 << false;
        QTest::newRow("negative") << " -3 " << -3 << true;
        QTest::newRow("hex") << "$FF" << 255 << true;
        QTest::newRow("C hex") << "0x10" << 16 << true;
        QTest::newRow("word true") << "True" << 77 << true;
        QTest::newRow("word false") << "false" << 77 << false;
        QTest::newRow("garbage") << "12abc" << 77 << true;
        QTest::newRow("empty") << "" << 77 << true;
        QTest::newRow("too big") << "99999999999" << 77 << true;
    }

    void malformedValuesReadAsDefault()
    {
        QFETCH(QString, text);
        QFETCH(int, integer);
        QFETCH(bool, boolean);
        TTestEnvironment environment;
        const TIniFile ini(environment.WriteFile("Values.ini", "[A]\nk=" + text.toUtf8() + "\n"));
        QCOMPARE(ini.ReadInteger("A", "k", 77), integer);
        QCOMPARE(ini.ReadBool("A", "k", true), boolean);
    }

    // Edits keep the file's order: a key added to an existing section, found case-insensitively as
    // "z", goes after its keys, a new section goes last, erasing "m" removes "M" and deleting "B"
    // removes "b"; the order survives writing and rereading.
    void keepsFileOrderAndEdits()
    {
        TTestEnvironment environment;
        const QString path = environment.WriteFile("Order.ini", "[Z]\nb=1\na=2\n[M]\nx=1\n[A]\ny=1\n");
        TIniFile ini(path);
        ini.WriteString("z", "c", "3");
        ini.WriteString("New", "k", "v");
        ini.EraseSection("m");
        ini.DeleteKey("Z", "B");
        QCOMPARE(ini.ReadSections(), (QStringList{"Z", "A", "New"}));
        QCOMPARE(ini.ReadSection("Z"), (QStringList{"a", "c"}));
        QVERIFY(!ini.ValueExists("Z", "b"));
        QVERIFY(ini.UpdateFile());

        const TIniFile reread(path);
        QCOMPARE(reread.ReadSections(), (QStringList{"Z", "A", "New"}));
        QCOMPARE(reread.ReadSection("Z"), (QStringList{"a", "c"}));
        QCOMPARE(reread.ReadString("A", "y", {}), QString("1"));
    }

    // Small sections are searched key by key and big ones through an index:
    // both must fold names alike, letters outside ASCII too.
    void namesFoldAlikeInSmallAndBigSections_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("looked");
        QTest::addColumn<bool>("same");
        QTest::newRow("ASCII case") << "FilePath" << "fILEpATH" << true;
        QTest::newRow("accented") << "Clé" << "CLÉ" << true;
        QTest::newRow("KELVIN SIGN is k") << "\u212Aey" << "KEY" << true;
        QTest::newRow("long s is s") << "\u017Fize" << "Size" << true;
        QTest::newRow("Greek") << "ΣΊΣΥΦΟΣ" << "σίσυφος" << true;
        // The false rows check that a prefix does not match and that a difference after or before
        // a non-ASCII letter is still found.
        QTest::newRow("one letter more") << "Key" << "keys" << false;
        QTest::newRow("differs after an accent") << "é1" << "É2" << false;
        QTest::newRow("differs before an accent") << "aé" << "bé" << false;
    }

    // Runs each row with 0, 3 and 40 filler keys so lookups happen in both small and big sections.
    // Reading, SectionExists, writing, counting and deleting must treat the two spellings as one
    // name when same and as two otherwise; when same, writing to the looked spelling updates the
    // existing key to "w" instead of adding one.
    void namesFoldAlikeInSmallAndBigSections()
    {
        QFETCH(QString, written);
        QFETCH(QString, looked);
        QFETCH(bool, same);
        for (int filler : {0, 3, 40}) {
            // Built on an empty path; UpdateFile is never called, so everything stays in memory.
            TIniFile ini{QString()};
            for (int i = 0; i < filler; ++i)
                ini.WriteInteger(written, QString("Filler%1").arg(i), i);
            ini.WriteString(written, written, "v");
            QCOMPARE(ini.ReadString(looked, looked, "default"), same ? QString("v") : QString("default"));
            QCOMPARE(ini.SectionExists(looked), same);
            ini.WriteString("Other", "k", "o"); // the next write looks its section up anew
            ini.WriteString(looked, looked, "w");
            // Two sections when the spellings match (the written one and Other), three when the
            // looked spelling made its own.
            QCOMPARE(ini.ReadSections().size(), same ? 2 : 3);
            QCOMPARE(ini.ReadSection(written).size(), filler + 1);
            QCOMPARE(ini.ReadString(written, written, {}), same ? QString("w") : QString("v"));
            ini.DeleteKey(looked, looked);
            QCOMPARE(ini.ValueExists(written, written), !same);
            // The lower-case "filler2" checks key folding inside the filler section; it exists
            // only when three or more filler keys were written.
            QCOMPARE(ini.ReadInteger(written, "filler2", -1), filler > 2 ? 2 : -1);
        }
    }

    // Erased sections are compacted away in batches; names must keep finding
    // their own sections across that, and erased ones stay gone.
    void erasingManySectionsKeepsTheRest()
    {
        TTestEnvironment environment;
        const QString path = environment.Home() + "/Many.ini";
        TIniFile ini(path);
        for (int i = 0; i < 100; ++i)
            ini.WriteInteger(QString("S%1").arg(i), "n", i);
        QStringList expected;
        // Keeps S3, S13 up to S93 and erases the rest through a lower-case name; S20, erased at i
        // == 20, is written again at i == 40 after the surviving higher sections, so it ends up
        // last.
        for (int i = 0; i < 100; ++i) {
            if (i % 10 == 3) {
                expected.append(QString("S%1").arg(i));
                continue;
            }
            ini.EraseSection(QString("s%1").arg(i));
            ini.EraseSection(QString("S%1").arg(i)); // already gone: nothing happens
            if (i == 40)
                ini.WriteInteger("S20", "n", -20); // comes back as the last section
        }
        expected.append("S20");
        QCOMPARE(ini.ReadSections(), expected);
        QVERIFY(!ini.SectionExists("S0"));
        // Erased sections read as absent: the default comes back and the key list is empty.
        QCOMPARE(ini.ReadInteger("S10", "n", 77), 77);
        QCOMPARE(ini.ReadSection("S50"), QStringList{});
        QCOMPARE(ini.ReadInteger("S93", "n", 0), 93);
        QCOMPARE(ini.ReadInteger("s20", "n", 0), -20);

        // Writing to the erased S0 creates a new section at the end, while a key added to S93 goes
        // after its existing "n".
        ini.WriteString("S0", "k", "new");
        ini.WriteString("S93", "m", "more");
        QCOMPARE(ini.ReadSection("S93"), (QStringList{"n", "m"}));
        QVERIFY(ini.UpdateFile());
        const TIniFile reread(path);
        QCOMPARE(reread.ReadSections(), expected + QStringList{"S0"});
        QCOMPARE(reread.ReadSection("S0"), QStringList{"k"});
        QCOMPARE(reread.ReadString("s93", "M", {}), QString("more"));
    }

    // Each CR and LF in a written value reads back as a space, so "first\r\n[B]..." comes back as
    // "first  [B] key=injected" on one line and no section B appears.
    void lineBreaksInValuesCannotAddKeys()
    {
        TTestEnvironment environment;
        const QString path = environment.Home() + "/Inject.ini";
        TIniFile ini(path);
        ini.WriteString("A", "k", "first\r\n[B]\nkey=injected");
        QVERIFY(ini.UpdateFile());
        const TIniFile reread(path);
        QVERIFY(!reread.SectionExists("B"));
        QCOMPARE(reread.ReadString("A", "k", {}), QString("first  [B] key=injected"));
    }

    // Reading trims blanks and strips outer quotes, yet each of these values must read back
    // exactly as written, and the empty one as empty rather than the default.
    void outerBlanksAndQuotesSurvive_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("blanks around") << " y ";
        QTest::newRow("leading tab") << "\tindented";
        QTest::newRow("quoted") << "\"quoted\"";
        QTest::newRow("one quote") << "\"";
        QTest::newRow("inner quotes") << "say \"hi\" now";
        QTest::newRow("empty") << "";
    }

    void outerBlanksAndQuotesSurvive()
    {
        QFETCH(QString, value);
        TTestEnvironment environment;
        const QString path = environment.Home() + "/Quotes.ini";
        TIniFile ini(path);
        ini.WriteString("History", "Query0", value);
        QVERIFY(ini.UpdateFile());
        QCOMPARE(TIniFile(path).ReadString("History", "Query0", "default"), value);
    }

    // A folder at the path reads as an empty file, but UpdateFile returns false and ErrorString
    // must contain the path; QVERIFY2 prints that message on failure.
    void failedWriteNamesTheFile()
    {
        TTestEnvironment environment;
        const QString path = environment.Home() + "/Folder.ini";
        QDir().mkpath(path);
        TIniFile ini(path);
        QVERIFY(ini.ReadSections().isEmpty());
        ini.WriteString("A", "k", "v");
        QVERIFY(!ini.UpdateFile());
        QVERIFY2(ini.ErrorString().contains(path), qPrintable(ini.ErrorString()));
    }

    void failedWriteKeepsTheOldFile()
    {
        TTestEnvironment environment;
        const QString path = environment.WriteFile("Kept.ini", "[A]\nk=old\n");
        // A read-only folder cannot take the temporary file, so nothing is replaced.
        QFile::setPermissions(environment.Home(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // With the file and its folder read-only, UpdateFile is expected to fail and leave the old
        // value readable.
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        TIniFile ini(path);
        ini.WriteString("A", "k", "new");
        const bool written = ini.UpdateFile();
        // Permissions are restored before any check, so a QSKIP or failed QCOMPARE cannot leave
        // the home folder unwritable for the environment's cleanup; a write that succeeds despite
        // them skips the test instead of failing it.
        QFile::setPermissions(environment.Home(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (written)
            QSKIP("running with permission to write anywhere");
        QCOMPARE(TIniFile(path).ReadString("A", "k", {}), QString("old"));
    }

    // Unfixed mode: without a mark the two bytes read as two characters, not as UTF-8, while a
    // UTF-8 or UTF-16 mark still selects that decoding.
    void unfixedEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("value");
        QTest::newRow("ANSI without mark") << QByteArray("[A]\nk=\xE9\x80") << QString::fromUtf8("é€");
        QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF[A]\nk=\xC3\xA9") << QString::fromUtf8("é");
        QTest::newRow("UTF-16 mark") << MarkLe + Utf16Le("[A]\nk=é") << QString::fromUtf8("é");
    }

    void unfixedEncoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, value);
        TTestEnvironment environment;
        const TIniFile ini(environment.WriteFile("Plugin.ini", bytes), TIniFile::TEncoding::Unfixed);
        QCOMPARE(ini.ReadString("A", "k", {}), value);
    }
};

TOVEL_TEST(TIniFileTest)
#include "IniFileTest.moc"
