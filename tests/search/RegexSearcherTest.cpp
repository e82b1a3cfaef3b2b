/*
 * Checks the PCRE2-based regex searcher on UTF-8 bytes: substitution of $ groups, compile errors
 * with their byte offsets, matching line by line so that no match crosses a line break, ranges
 * that still let anchors and lookbehinds see the whole line, forward and backward FindNext, JIT
 * compilation, the backtracking limit and a large buffer read in place. ReplaceAll rebuilds the
 * text from FindAll's matches and Replacement the way a replace-all would, so each substitution
 * row tests both. Offsets and lengths are compared as Describe's "start+length" text in bytes.
 */
#include "search/RegexSearcher.h"
#include "tests/common/TestMain.h"
#include "tests/search/MatchText.h"

// PCRE2 requires the code unit width to be defined before its header; 8 selects the byte API used
// by pcre2_config below.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <QTest>

#include <vector>

namespace {

// Every match replaced, as a replace-all would.
QByteArray ReplaceAll(const TSearcher& searcher, QByteArrayView text, QByteArrayView replaceText)
{
    QByteArray result;
    // `done` is the byte just after the previous match; the text between matches is copied
    // unchanged.
    qsizetype done = 0;
    for (const TSearchMatch& match : searcher.FindAll(text)) {
        // For "1a2" with (\d), the gap before the second match is the "a" from 1 to 2.
        result += text.sliced(done, match.Start - done);
        result += searcher.Replacement(text, match, replaceText);
        done = match.End();
    }
    return result + text.sliced(done).toByteArray();
}
} // namespace

class TRegexSearcherTest : public QObject
{
    Q_OBJECT

private slots:
    void substitution_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("replaceText");
        QTest::addColumn<QByteArray>("result");
        QTest::newRow("$1 and $2") << "(\\w+)@(\\w+)" << QByteArray("mail joe@host now") << QByteArray("$2 at $1")
                                   << QByteArray("mail host at joe now");
        // Braces close the group number, so the 0 after ${1} stays literal.
        QTest::newRow("${1} before a digit") << "(a)(b)" << QByteArray("xab") << QByteArray("${1}0${2}")
                                             << QByteArray("xa0b");
        QTest::newRow("$& is the match") << "b+" << QByteArray("abbbc") << QByteArray("[$&]") << QByteArray("a[bbb]c");
        QTest::newRow("$0 is the match") << "b+" << QByteArray("abbbc") << QByteArray("[$0]") << QByteArray("a[bbb]c");
        QTest::newRow("${0} is the match") << "b+" << QByteArray("abbbc") << QByteArray("[${0}]")
                                           << QByteArray("a[bbb]c");
        // $11 takes both digits, giving group 11 (k), and $10 gives j, so the result is "kja".
        QTest::newRow("numbers take every digit")
            << "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)" << QByteArray("abcdefghijk") << QByteArray("$11$10$1")
            << QByteArray("kja");
        // Groups the pattern lacks insert nothing, $10 included.
        QTest::newRow("a group the pattern lacks") << "(a)" << QByteArray("a") << QByteArray("[$2][${12}]$10")
                                                   << QByteArray("[][]");
        // In each match only one alternative takes part; the other group inserts nothing.
        QTest::newRow("a group that did not take part") << "(a)|(b)" << QByteArray("ab") << QByteArray("[$1|$2]")
                                                        << QByteArray("[a|][|b]");
        QTest::newRow("backslash takes the next literally")
            << "(a)" << QByteArray("a") << QByteArray("\\$1 \\\\ \\n \\$&") << QByteArray("$1 \\ n $&");
        // In "$$1" the first $ has nothing after it to insert and stays, while $1 gives "a".
        QTest::newRow("a dollar with nothing to insert") << "(a)" << QByteArray("a") << QByteArray("$ $x ${1 ${} $$1 $")
                                                         << QByteArray("$ $x ${1 ${} $a $");
        QTest::newRow("a trailing backslash") << "a" << QByteArray("a") << QByteArray("b\\") << QByteArray("b\\");
        QTest::newRow("groups of other characters") << "(é+)(.)" << QByteArray("xééÿy") << QByteArray("<$2$1>")
                                                    << QByteArray("x<ÿéé>y");
        QTest::newRow("each match its own groups") << "(\\d)" << QByteArray("1a2") << QByteArray("<$1>")
                                                   << QByteArray("<1>a<2>");
        // An empty match at 0, then "b" through the second alternative, then an empty match at the
        // end; $1 is empty in both empty ones.
        QTest::newRow("groups after an empty match") << "x*|(b)" << QByteArray("b") << QByteArray("[$1]")
                                                     << QByteArray("[][b][]");
        // The lookbehind sees the "a" before the match, so "-" becomes "a" and the text "aab".
        QTest::newRow("lookbehind in the line") << "(?<=(\\w))-" << QByteArray("a-b") << QByteArray("$1")
                                                << QByteArray("aab");
    }
    void substitution()
    {
        QFETCH(QString, pattern);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, replaceText);
        QFETCH(QByteArray, result);
        TRegexSearcher searcher;
        QVERIFY2(searcher.SetPattern(pattern), qPrintable(searcher.Error()));
        QCOMPARE(ReplaceAll(searcher, text, replaceText), result);
    }

    void invalidPatterns_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("offset");
        QTest::newRow("open group") << "ab(c" << "missing closing parenthesis" << 4;
        QTest::newRow("open class") << "[a" << "missing terminating ] for character class" << 2;
        QTest::newRow("nothing to repeat") << "*a" << "quantifier does not follow a repeatable item" << 0;
        // The offset counts UTF-8 bytes.
        QTest::newRow("after other characters") << "éé)" << "unmatched closing parenthesis" << 4;
    }
    void invalidPatterns()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, error);
        QFETCH(int, offset);
        TRegexSearcher searcher;
        QVERIFY(!searcher.SetPattern(pattern));
        QVERIFY(!searcher.IsValid());
        QCOMPARE(searcher.Error(), error);
        QCOMPARE(searcher.ErrorOffset(), offset);
        // An invalid searcher finds nothing with either call.
        QCOMPARE(Describe(searcher.FindAll("ab(c *a")), QString());
        QCOMPARE(Describe(searcher.FindNext("ab(c *a", 0)), QString("none"));
        // Options compile it again, and it stays wrong.
        searcher.SetOptions({.CaseSensitive = true});
        QCOMPARE(searcher.Error(), error);

        // A valid pattern clears the error, and the offset goes back to -1.
        QVERIFY(searcher.SetPattern("a"));
        QCOMPARE(searcher.Error(), QString());
        QCOMPARE(searcher.ErrorOffset(), -1);
    }

    void matches_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("matches");
        // x* matches empty at each character start: 0, 1, and 3 after the two-byte é, never inside
        // it.
        QTest::newRow("empty matches step by characters") << "x*" << QByteArray("aé") << "0+0 1+0 3+0";
        // Each line of one é has an empty match at its start and at its end: 0 and 2, then 3 and
        // 5.
        QTest::newRow("empty pattern on every line") << "" << QByteArray("é\né") << "0+0 2+0 3+0 5+0";
        // a* is empty at 0 before b, then takes "aaa" at 1, then gives one empty match at 4, at
        // the end.
        QTest::newRow("empty match after a match") << "a*" << QByteArray("baaa") << "0+0 1+3 4+0";
        // Both CRLF and a lone CR end a line, so lines start at 0, 3 and 5.
        QTest::newRow("^ at line starts") << "^" << QByteArray("a\r\nb\rc") << "0+0 3+0 5+0";
        QTest::newRow("$ at line ends") << "$" << QByteArray("a\nb") << "1+0 3+0";
        QTest::newRow("never across a line break") << "a\\s+b" << QByteArray("a\nb a  b") << "4+4";
        // \s+ stops before the line break: the space at 1, then the space at 4 after CRLF.
        QTest::newRow("spaces up to the line end") << "\\s+" << QByteArray("a \r\n b") << "1+1 4+1";
        QTest::newRow("a dot is a character") << "." << QByteArray("aé€😀") << "0+1 1+2 3+3 6+4";
        // \xFF and the lone \xC3 are never matched; z is at 3.
        QTest::newRow("ill-formed bytes never match") << "." << QByteArray("a\xFF\xC3z") << "0+1 3+1";
        // E2 82 is an unfinished three-byte sequence: it ends the run at 2, and z at 4 starts a
        // new one.
        QTest::newRow("ill-formed bytes break a run") << "\\w+" << QByteArray("ab\xE2\x82z") << "0+2 4+1";
        // "café" is five bytes; "ñu" starts at 7 and takes three.
        QTest::newRow("Unicode word characters") << "\\w+" << QByteArray("café, ñu") << "0+5 7+3";
        // Folded, É+ takes é and É, four bytes, but not the plain e.
        QTest::newRow("case folded") << "É+" << QByteArray("éÉe") << "0+4";
    }
    void matches()
    {
        QFETCH(QString, pattern);
        QFETCH(QByteArray, text);
        QFETCH(QString, matches);
        TRegexSearcher searcher;
        QVERIFY(searcher.SetPattern(pattern));
        QCOMPARE(Describe(searcher.FindAll(text)), matches);
        QCOMPARE(searcher.MatchError(), QString());
    }

    // A range cuts no line: anchors and groups see the whole line, and only
    // matches wholly inside the range count.
    void findAllInARange_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("matches");
        const QByteArray text("ab ab\nab ab");
        // ab is at 0, 3, 6 and 9; from 1 to 10, 0+2 starts too early and 9+2 ends at 11.
        QTest::newRow("middle of lines") << "ab" << text << 1 << 10 << "3+2 6+2";
        // ^ab at 0 is outside the range; the line start at 6 still counts though the range begins
        // mid-line.
        QTest::newRow("line start is not the range start") << "^ab" << text << 1 << 11 << "6+2";
        // The range end at 10 does not make byte 10 a line end: only 3+2, at the first line's end,
        // qualifies.
        QTest::newRow("line end is not the range end") << "ab$" << text << 0 << 10 << "3+2";
        // The match at 3 needs "b " at bytes 1 and 2, before the range start.
        QTest::newRow("lookbehind before the range") << "(?<=b )ab" << text << 3 << 11 << "3+2 9+2";
        // The first matching line comes after the range's first line: it is
        // searched from its own start, whatever the range's column.
        const QByteArray later("zzzz zzzz\nab ab");
        QTest::newRow("later line, short column") << "ab" << later << 3 << 15 << "10+2 13+2";
        // Column 8 is on the first line; the second line is only five bytes long, yet its matches
        // are all found.
        QTest::newRow("later line, column past its end") << "ab" << later << 8 << 15 << "10+2 13+2";
        QTest::newRow("later line, class of start bytes") << "[ab]b" << later << 3 << 15 << "10+2 13+2";
    }
    void findAllInARange()
    {
        QFETCH(QString, pattern);
        QFETCH(QByteArray, text);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, matches);
        TRegexSearcher searcher;
        QVERIFY(searcher.SetPattern(pattern));
        QCOMPARE(Describe(searcher.FindAll(text, from, to)), matches);
        QVERIFY2(searcher.MatchError().isEmpty(), qPrintable(searcher.MatchError()));
    }

    void caseSensitivity()
    {
        TRegexSearcher searcher;
        QVERIFY(searcher.SetPattern("é"));
        QCOMPARE(Describe(searcher.FindAll("É")), QString("0+2"));
        searcher.SetOptions({.CaseSensitive = true});
        QCOMPARE(Describe(searcher.FindAll("É")), QString());
        searcher.SetOptions({});
        QCOMPARE(Describe(searcher.FindAll("É")), QString("0+2"));
        // Whole words are for the plain searcher only.
        searcher.SetOptions({.WholeWords = true});
        // Whole words is ignored here: é in "éa" is found though a letter follows it.
        QCOMPARE(Describe(searcher.FindAll("éa")), QString("0+2"));
    }

    void findNext_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("backward");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("match");
        const QByteArray text("ab ab\r\nab");
        QTest::newRow("forward from a match") << "ab" << text << false << 0 << "0+2";
        QTest::newRow("forward past one") << "ab" << text << false << 1 << "3+2";
        // From 4 the next match is on the following line, at 7 after CRLF.
        QTest::newRow("forward on the next line") << "ab" << text << false << 4 << "7+2";
        QTest::newRow("forward, none left") << "ab" << text << false << 8 << "none";
        // From 1, inside é, the next character starts at 2.
        QTest::newRow("forward from inside a character") << "." << QByteArray("éa") << false << 1 << "2+1";
        // The lookbehind reads the x before `from`.
        QTest::newRow("forward sees behind `from`") << "(?<=x)a" << QByteArray("xa") << false << 1 << "1+1";
        QTest::newRow("backward from the end") << "ab" << text << true << 9 << "7+2";
        // From 8 the ab at 7 would end at 9, so the one on the line before is found.
        QTest::newRow("backward on the line before") << "ab" << text << true << 8 << "3+2";
        QTest::newRow("backward ending at from") << "ab" << text << true << 5 << "3+2";
        QTest::newRow("backward, ending before") << "ab" << text << true << 4 << "0+2";
        QTest::newRow("backward, none left") << "ab" << text << true << 1 << "none";
        // From 2, inside é, é would end at 3, so the "a" at 0 is found.
        QTest::newRow("backward from inside a character") << "." << QByteArray("aé") << true << 2 << "0+1";
        // Backward search crosses the empty lines between them.
        QTest::newRow("backward over empty lines") << "a" << QByteArray("a\n\n\nb") << true << 5 << "0+1";
    }
    void findNext()
    {
        QFETCH(QString, pattern);
        QFETCH(QByteArray, text);
        QFETCH(bool, backward);
        QFETCH(int, from);
        QFETCH(QString, match);
        TRegexSearcher searcher;
        searcher.SetOptions({.Backward = backward});
        QVERIFY(searcher.SetPattern(pattern));
        QCOMPARE(Describe(searcher.FindNext(text, from)), match);
    }

    void machineCodeWhereAvailable()
    {
        uint32_t jit = 0;
        // pcre2_config reports whether the library has JIT support; without it the test is
        // skipped, not failed.
        pcre2_config(PCRE2_CONFIG_JIT, &jit);
        if (!jit)
            QSKIP("PCRE2 was built without JIT");
        TRegexSearcher searcher;
        QVERIFY(searcher.SetPattern("a(b|c)+"));
        QVERIFY(searcher.IsJitCompiled());
    }

    void backtrackingLimitIsReported()
    {
        TRegexSearcher searcher;
        QVERIFY(searcher.SetPattern("(a+)+$"));
        // The nested repeats against 40 a's and a final b give up: no matches, and MatchError is
        // set.
        const QByteArray text = QByteArray(40, 'a') + "b";
        QCOMPARE(Describe(searcher.FindAll(text)), QString());
        QVERIFY(!searcher.MatchError().isEmpty());
        // A new pattern and a normal search clear the match error.
        QVERIFY(searcher.SetPattern("a"));
        QCOMPARE(searcher.FindAll("a").size(), 1);
        QCOMPARE(searcher.MatchError(), QString());
    }

    // 10 MB that are not a QByteArray, one long line: read where they are.
    void largeBufferInPlace()
    {
        std::vector<char> bytes(10 * 1024 * 1024, 'x');
        const QByteArray tail = "name=Ünïcödé";
        std::copy(tail.begin(), tail.end(), bytes.end() - tail.size());
        const QByteArrayView text(bytes.data(), qsizetype(bytes.size()));
        TRegexSearcher searcher;
        // Group 1 also takes the run of x before "name", since x is a word character, so the one
        // match reaches the end of the buffer and $2 is the tail's value.
        QVERIFY(searcher.SetPattern("(\\w+)=(\\w+)$"));
        const auto matches = searcher.FindAll(text);
        QCOMPARE(matches.size(), 1);
        QCOMPARE(matches[0].End(), text.size());
        QCOMPARE(searcher.Replacement(text, matches[0], "$2"), QByteArray("Ünïcödé"));
        // Backward from the end gives the same single match.
        searcher.SetOptions({.Backward = true});
        QCOMPARE(Describe(searcher.FindNext(text, text.size())), Describe(matches));
    }
};

TOVEL_TEST(TRegexSearcherTest)
#include "RegexSearcherTest.moc"
