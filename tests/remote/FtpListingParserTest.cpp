/*
 * Checks TFtpListingParser against single lines from Unix-style and DOS-style directory listings,
 * then against a whole listing. Each row says whether the line is an entry and, if so, its type,
 * name and size. The parser has to find the name after the date and time fields, keep its blanks,
 * decode it as UTF-8 or fall back to Latin-1, strip a link's target, and give DOS folders a size
 * of -1. Lines that are totals, lack a name or are empty must give no entry. The last test checks
 * that order is kept and that line breaks and the total line are dropped.
 */
#include "remote/FtpListingParser.h"
#include "tests/common/TestMain.h"

#include <QTest>

Q_DECLARE_METATYPE(TFtpEntry::TType)

class TFtpListingParserTest : public QObject
{
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("entry");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        // Types are kept as int in the table and the parsed type is cast to int, so both sides
        // compare as plain numbers.
        const int dir = TFtpEntry::Directory, file = TFtpEntry::File, other = TFtpEntry::Other;
        QTest::newRow("unix file, time") << QByteArray("-rw-r--r--   1 owner    group          12 Dec 12 19:00 notes.txt")
                                         << true << file << "notes.txt" << qint64(12);
        // The name is everything after the year, so the inner double blank and the trailing blank
        // are kept.
        QTest::newRow("unix folder with blanks")
            << QByteArray("drwxr-xr-x   2 owner    group        4096 Jan 01  2016 a  folder ") << true << dir
            << "a  folder " << qint64(4096);
        QTest::newRow("unix UTF-8 name") << QByteArray("-rw-r--r-- 1 o g 5 Mar  3 10:00 caf\xc3\xa9 \xe6\x97\xa5.txt")
                                         << true << file << QString::fromUtf8("café 日.txt") << qint64(5);
        // A name that is not valid UTF-8 is read as Latin-1, as the expected text shows.
        QTest::newRow("unix Latin-1 name") << QByteArray("-rw-r--r-- 1 o g 5 Mar  3 10:00 caf\xe9") << true << file
                                           << QString::fromUtf8("café") << qint64(5);
        // Without a group field the columns shift by one, yet the size 77 and the name are still
        // found.
        QTest::newRow("unix without group") << QByteArray("-rw-r--r-- 1 owner 77 Apr 30 2017 x") << true << file << "x"
                                            << qint64(77);
        // Only the first date and time count; the second one, like it, belongs to the name.
        QTest::newRow("unix name like a date")
            << QByteArray("-rw-r--r-- 1 o g 1 Feb 02 11:11 Jan 01 12:00 x") << true << file << "Jan 01 12:00 x" << qint64(1);
        // The name stops before " -> " and a link counts as Other, not as a file.
        QTest::newRow("unix link") << QByteArray("lrwxrwxrwx 1 o g 4 Mar  3 10:00 my link -> target") << true << other
                                   << "my link" << qint64(4);
        // A DOS folder has no size, so -1 is expected.
        QTest::newRow("dos folder") << QByteArray("12-31-16  10:30AM       <DIR>          Program Files") << true << dir
                                    << "Program Files" << qint64(-1);
        // DOS dates may have two-digit or four-digit years.
        QTest::newRow("dos file") << QByteArray("01-02-2017  09:05PM                 1234 read me.txt") << true << file
                                  << "read me.txt" << qint64(1234);
        QTest::newRow("total") << QByteArray("total 12") << false << 0 << QString() << qint64(0);
        QTest::newRow("date without name") << QByteArray("-rw-r--r-- 1 o g 5 Mar  3 10:00") << false << 0 << QString()
                                           << qint64(0);
        // Blanks after the size do not make a name.
        QTest::newRow("dos without name") << QByteArray("01-02-17  09:05PM   1234   ") << false << 0 << QString()
                                          << qint64(0);
        QTest::newRow("empty") << QByteArray() << false << 0 << QString() << qint64(0);
    }

    void lines()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, entry);
        const std::optional<TFtpEntry> parsed = TFtpListingParser::ParseLine(line);
        QCOMPARE(parsed.has_value(), entry);
        // Rows that are not entries carry filler values, which are never compared.
        if (!entry)
            return;
        QTEST(int(parsed->Type), "type");
        QTEST(parsed->Name, "name");
        QTEST(parsed->Size, "size");
    }

    void listingKeepsOrderAndDropsLineBreaks()
    {
        const QByteArray listing = "total 8\r\n"
                                   "drwxr-xr-x 2 o g 4096 Dec 12 19:00 b\r\n"
                                   "-rw-r--r-- 1 o g 3 Dec 12 19:00 a\r\n"
                                   "-rw-r--r-- 1 o g 3 Dec 12 19:00 last";
        // The listing mixes a total line, "\r\n" breaks and a final line without a break; entries
        // keep their listing order, "b" before "a", and none of their names keeps a "\r".
        const QList<TFtpEntry> entries = TFtpListingParser::Parse(listing);
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries[0].Name, QStringLiteral("b"));
        QCOMPARE(entries[1].Name, QStringLiteral("a"));
        QCOMPARE(entries[2].Name, QStringLiteral("last"));
    }
};

TOVEL_TEST(TFtpListingParserTest)
#include "FtpListingParserTest.moc"
