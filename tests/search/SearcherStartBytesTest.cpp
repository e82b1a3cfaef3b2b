/*
 * Runs the plain and the regular-expression searcher over byte texts whose matches begin with
 * case-folded, multi-byte or otherwise hard-to-spot first bytes, and checks that every match is
 * still found. Each row's expected string lists the matches as byte start plus byte length. For
 * example, the kelvin sign row finds "x " then three bytes then "ey", so the match starts at 2 and
 * spans 5 bytes.
 */
#include "search/PlainSearcher.h"
#include "search/RegexSearcher.h"
#include "tests/common/TestMain.h"
#include "tests/search/MatchText.h"

#include <QTest>

// Both searchers pass over text where no match can start without looking at
// it closely; these cases are where a careless skip would lose a match.
class TSearcherStartBytesTest : public QObject
{
    Q_OBJECT

private slots:
    void skipping_data()
    {
        QTest::addColumn<bool>("regExp");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");
        const QByteArray kelvin = "\xE2\x84\xAA"; // KELVIN SIGN, folds to "k"
        // The upper-case match at 2 and the lower-case one at 9 are both found, each 3 bytes long.
        QTest::newRow("plain, either case") << false << "key" << false << QByteArray("a KEY, a key") << "2+3 9+3";
        QTest::newRow("plain, a sign that folds to ASCII")
            << false << "key" << false << QByteArray("x " + kelvin + "ey") << "2+5";
        // The pattern is folded beyond ASCII: "xx " takes bytes 0 to 2, and é, t, é take 2, 1 and
        // 2 bytes, which gives 3+5.
        QTest::newRow("plain, pattern beyond ASCII")
            << false << QString::fromUtf8("ÉTÉ") << false << QByteArray("xx \xC3\xA9t\xC3\xA9") << "3+5";
        // The lone \r ends a line as \r\n does, so QBar at 16 is found as well as QFoo at 11.
        QTest::newRow("regex, start byte on a later line")
            << true << "Q\\w+" << true << QByteArray("abc\ndef\r\nx QFoo\rQBar") << "11+4 16+4";
        QTest::newRow("regex, either case") << true << "q\\d" << false << QByteArray("a\nQ1 q2\n") << "2+2 5+2";
        QTest::newRow("regex, a sign that folds to ASCII")
            << true << "k\\w+" << false << QByteArray("a\n" + kelvin + "ey") << "2+5";
        // Only the b at 4 follows an a; the b at 1 follows x and the b at 6 follows a line break.
        QTest::newRow("regex, look-behind inside the line")
            << true << "(?<=a)b" << true << QByteArray("xb\nab\nb") << "4+1";
        QTest::newRow("regex, a set of first bytes") << true << "[xy]z" << true << QByteArray("aa\nyz\nxz") << "3+2 6+2";
        // After the run at 0, empty matches come at 1, before the line break, at 2, before "a",
        // and at the end, 3.
        QTest::newRow("regex, may match empty") << true << "z*" << true << QByteArray("z\na") << "0+1 1+0 2+0 3+0";
        // ^ holds only at a line start, so the b at 1 is passed over.
        QTest::newRow("regex, anchored at a line start") << true << "^b" << true << QByteArray("ab\nb") << "3+1";
    }
    void skipping()
    {
        QFETCH(bool, regExp);
        QFETCH(QString, pattern);
        QFETCH(bool, caseSensitive);
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        TPlainSearcher plain;
        TRegexSearcher regex;
        // The cast gives both arms of the conditional the same base-reference type.
        TSearcher& searcher = regExp ? static_cast<TSearcher&>(regex) : plain;
        searcher.SetOptions({.CaseSensitive = caseSensitive});
        QVERIFY(searcher.SetPattern(pattern));
        QCOMPARE(Describe(searcher.FindAll(text)), expected);
    }
};

TOVEL_TEST(TSearcherStartBytesTest)
#include "SearcherStartBytesTest.moc"
