/*
 * Checks the plain searcher's matching rules on UTF-8 bytes: word breaks, case folding between
 * characters of different byte lengths, forward and backward FindNext, FindAll without overlaps,
 * ranges, empty patterns and literal replacements. Each test builds a TPlainSearcher through the
 * Searcher helper and compares its results as Describe's "start+length" text, so every offset and
 * length is counted in bytes. Before any test runs, the concepts and static asserts check at
 * compile time that FindAll and FindNext accept a QByteArrayView but not a QString.
 */
#include "search/PlainSearcher.h"
#include "tests/common/TestMain.h"
#include "tests/search/MatchText.h"

#include <QTest>

#include <type_traits>
#include <vector>

// Searchers take a view of bytes wherever they are: an editor's buffer or a
// file's bytes, never a QString made from them.
template <typename TText>
concept SearchableText = requires(const TSearcher& searcher, TText text) { searcher.FindAll(text); };
// The same check for the FindAll form that takes a start and an end offset; 0 and 1 are there only
// to make the call well-formed.
template <typename TText>
concept SearchableRange = requires(const TSearcher& searcher, TText text) { searcher.FindAll(text, 0, 1); };
// The build fails if either form of FindAll ever accepts a QString, so text cannot be turned into
// UTF-16 on its way to a search.
static_assert(!SearchableText<QString> && !SearchableRange<QString>);
// FindNext is checked through its member function pointer: calling it with a QString and an offset
// must not compile.
static_assert(!std::is_invocable_v<decltype(&TSearcher::FindNext), const TSearcher&, QString, qsizetype>);
// The positive case keeps the negative asserts meaningful: without it they would also pass if
// FindAll could not be called at all.
static_assert(SearchableText<QByteArrayView> && SearchableRange<QByteArrayView>);

class TPlainSearcherTest : public QObject
{
    Q_OBJECT

    static TPlainSearcher Searcher(const QString& pattern, TSearchOptions options = {})
    {
        // Builds the searcher for one test: options are set first, then the pattern, so both are
        // in place before any search.
        TPlainSearcher searcher;
        searcher.SetOptions(options);
        searcher.SetPattern(pattern);
        return searcher;
    }

private slots:
    // The character on both sides of "foo" decides whether it is a whole word.
    void wordBreaks_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("breaks");
        // Each pair is a code point and whether IsWordBreak must call it a break; neighbouring
        // codes such as 47/48, 57/58, 64/65 and 90/91 test both sides of a boundary, and the last
        // two need three and four UTF-8 bytes.
        const QList<QPair<int, bool>> codes{
            {0, true},     {9, true},     {10, true},    {32, true},    {47, true},    {48, false},
            {57, false},   {58, true},    {64, true},    {65, false},   {90, false},   {91, true},
            {94, true},    {95, false},   {96, true},    {97, false},   {122, false},  {123, true},
            {126, true},   {127, false},  {160, false},  {166, false},  {167, true},   {168, false},
            {175, false},  {176, true},   {177, false},  {179, false},  {180, true},   {181, false},
            {0x2014, false}, {0x1F600, false}};
        // The row is named by the code itself, so a failure shows which code point disagreed.
        for (const auto& [code, breaks] : codes)
            QTest::addRow("%d", code) << code << breaks;
    }
    void wordBreaks()
    {
        QFETCH(int, code);
        QFETCH(bool, breaks);
        // The function is checked on its own first, then through a real search, so that both must
        // agree.
        QCOMPARE(TPlainSearcher::IsWordBreak(code), breaks);

        const char32_t character = char32_t(code);
        // The code point is encoded as UTF-8 because the searcher reads bytes; `around` is one to
        // four bytes long.
        const QByteArray around = QString::fromUcs4(&character, 1).toUtf8();
        // For code 32, which is one byte, the text is " foo ", so a break gives 1+3; for a
        // three-byte character it would give 3+3.
        const QByteArray text = around + "foo" + around;
        const auto searcher = Searcher("foo", {.WholeWords = true});
        const QString expected = breaks ? QString("%1+3").arg(around.size()) : QString();
        QCOMPARE(Describe(searcher.FindAll(text)), expected);
        // One joining side is enough to refuse the match.
        QCOMPARE(Describe(searcher.FindAll(around + "foo" + "x")), QString());
        // The leading "x" only moves the offset by one: foo's right side is the end of the text,
        // which counts as a break.
        const QString shifted = breaks ? QString("%1+3").arg(around.size() + 1) : QString();
        QCOMPARE(Describe(searcher.FindAll("x" + around + "foo")), shifted);
    }

    void wholeWords_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("matches");
        QTest::newRow("whole text") << "foo" << QByteArray("foo") << "0+3";
        QTest::newRow("at both edges") << "foo" << QByteArray("foo bar foo") << "0+3 8+3";
        QTest::newRow("underscore joins") << "foo" << QByteArray("foo_bar") << "";
        QTest::newRow("hyphen breaks") << "foo" << QByteArray("foo-bar") << "0+3";
        QTest::newRow("digit joins") << "foo" << QByteArray("2foo") << "";
        // é takes two bytes, so the first foo is joined to it, and the second, after the space,
        // starts at byte 6.
        QTest::newRow("accented letter joins") << "foo" << QByteArray("éfoo foo") << "6+3";
        // CR and LF both break words: foo starts after "a", CR and LF, at byte 3.
        QTest::newRow("line ends break") << "foo" << QByteArray("a\r\nfoo\r\n") << "3+3";
        // A refused candidate at 0 does not end the search; the free foo at 7 is still found.
        QTest::newRow("skips a joined one") << "foo" << QByteArray("foobar foo") << "7+3";
        // Case is folded by default: "foox" is refused as joined, and "Foo" at 5 is found.
        QTest::newRow("case folded") << "FOO" << QByteArray("foox Foo") << "5+3";
    }
    void wholeWords()
    {
        QFETCH(QString, pattern);
        QFETCH(QByteArray, text);
        QFETCH(QString, matches);
        QCOMPARE(Describe(Searcher(pattern, {.WholeWords = true}).FindAll(text)), matches);
        // Case sensitivity is turned on only for lower-case patterns, whose rows contain only
        // lower-case matches, so the same result must come out either way; "FOO" keeps folding.
        QCOMPARE(Describe(Searcher(pattern, {.CaseSensitive = pattern == pattern.toLower(), .WholeWords = true})
                              .FindAll(text)),
                 matches);
    }

    void caseFolding_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("insensitive");
        QTest::addColumn<QString>("sensitive");
        QTest::newRow("ASCII") << "FOO" << QByteArray("xfoo") << "1+3" << "";
        // É and é take two bytes each; in "café" the é begins at byte 3.
        QTest::newRow("É finds é") << "É" << QByteArray("café") << "3+2" << "";
        QTest::newRow("é finds É") << "é" << QByteArray("CAFÉ") << "3+2" << "";
        QTest::newRow("word with accents") << "ÀÉÎÕÜ" << QByteArray("- àéîõü -") << "2+10" << "";
        // λόγος is five two-byte letters, so the last one starts at byte 8 and the capital sigma
        // finds it when case is folded.
        QTest::newRow("Greek final sigma") << "Σ" << QByteArray("λόγος") << "8+2" << "";
        // The match length is that of the text's character, three bytes here, not the pattern's
        // one byte.
        QTest::newRow("Kelvin sign is longer than k") << "k" << QByteArray("5 \u212A") << "2+3" << "";
        // With case sensitivity only the capital at byte 2 is left.
        QTest::newRow("Cyrillic") << "Я" << QByteArray("яЯ") << "0+2 2+2" << "2+2";
        // The ill-formed byte is stepped over as one byte, and the folded match starts right after
        // it, at 1.
        QTest::newRow("after an ill-formed byte") << "É" << QByteArray("\xFF\xC3\xA9") << "1+2" << "";
        // The lone lead byte does not swallow the "a" after it, in either mode.
        QTest::newRow("a lone lead byte is a character of its own") << "a" << QByteArray("\xC3" "a") << "1+1" << "1+1";
        QTest::newRow("same case") << "é" << QByteArray("é") << "0+2" << "0+2";
        // A rare ASCII letter is looked for first; the characters around it
        // are then matched each way, whatever their length.
        QTest::newRow("around a rare letter") << "kÉx" << QByteArray("KéX kÉx Kéx") << "0+4 5+4 10+6"
                                              << "5+4";
        // Folded, "ſx" at 3 is three bytes long; "sy" lacks the x.
        QTest::newRow("long s before the rare letter") << "sx" << QByteArray("SX ſx sy") << "0+2 3+3" << "";
        // "xaxax" holds xax at 0 and at 2; only the one at 0 is taken, and "XAX" at 6 only when
        // folding.
        QTest::newRow("rare letter at both ends") << "xax" << QByteArray("xaxax XAX") << "0+3 6+3" << "0+3";
        // The candidate at 0 fails on its second byte; the search tries again from byte 1 and
        // finds "ab" there.
        QTest::newRow("not from inside a match") << "ab" << QByteArray("aab AB") << "1+2 4+2" << "1+2";
    }
    void caseFolding()
    {
        QFETCH(QString, pattern);
        QFETCH(QByteArray, text);
        QFETCH(QString, insensitive);
        QFETCH(QString, sensitive);
        QCOMPARE(Describe(Searcher(pattern).FindAll(text)), insensitive);
        // The second run differs from the first only in case sensitivity.
        QCOMPARE(Describe(Searcher(pattern, {.CaseSensitive = true}).FindAll(text)), sensitive);
    }

    void findNext_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("backward");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("match");
        // Every row runs both with and without case sensitivity; pattern and text share one case,
        // so the expected match is the same.
        for (bool caseSensitive : {false, true}) {
            auto row = [caseSensitive](const char* name, const char* pattern, const char* text, bool backward,
                                       int from, const char* match) {
                QTest::addRow("%s: %s", caseSensitive ? "case" : "no case", name)
                    << QString(pattern) << QByteArray(text) << caseSensitive << backward << from << QString(match);
            };
            row("forward from a match", "abc", "abcabc", false, 0, "0+3");
            // A forward match must start at or after `from`: from 1, the match at 0 no longer
            // counts.
            row("forward past one", "abc", "abcabc", false, 1, "3+3");
            row("forward, none left", "abc", "abcabc", false, 4, "none");
            // `from` 1 falls inside the first é; the search moves on to the next character, at 2.
            row("forward from inside a character", "é", "éé", false, 1, "2+2");
            // A backward match must end at or before `from`: from 6, the second abc, ending at 6,
            // qualifies.
            row("backward from the end", "abc", "abcabc", true, 6, "3+3");
            // From 5 the second abc would end at 6, so the first one is found.
            row("backward, ending before", "abc", "abcabc", true, 5, "0+3");
            row("backward, none left", "abc", "abcabc", true, 2, "none");
            // Of the overlapping matches 0+2 and 1+2, backward search takes the one that ends
            // last.
            row("backward overlapping", "aa", "aaa", true, 3, "1+2");
            // From 3, inside the second é, only the first é, which ends at 2, qualifies.
            row("backward from inside a character", "é", "éé", true, 3, "0+2");
            // A `from` past the end of the text acts as the end.
            row("backward past the end", "b", "ab", true, 10, "1+1");
        }
        // Folded, backward from 4: the É at 4 would end at 6, past `from`, so the é at 2, ending
        // at 4, is found.
        QTest::newRow("backward case folded") << "é" << QByteArray("ÉéÉ") << false << true << 4 << "2+2";
    }
    void findNext()
    {
        QFETCH(QString, pattern);
        QFETCH(QByteArray, text);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, backward);
        QFETCH(int, from);
        QFETCH(QString, match);
        const auto searcher = Searcher(pattern, {.CaseSensitive = caseSensitive, .Backward = backward});
        QCOMPARE(Describe(searcher.FindNext(text, from)), match);
    }

    void backwardWholeWords()
    {
        const auto searcher = Searcher("foo", {.WholeWords = true, .Backward = true});
        // Backward from 10, the foo inside "foobar" at 4 is refused as joined, and the search goes
        // on back to the foo at 0.
        QCOMPARE(Describe(searcher.FindNext("foo foobar", 10)), QString("0+3"));
    }

    void findAllDoesNotOverlap()
    {
        // Each match starts after the previous one ends: 0+2, then 2+2, and the single "a" at 4 is
        // left over.
        QCOMPARE(Describe(Searcher("aa").FindAll("aaaaa")), QString("0+2 2+2"));
        // The Backward option changes neither the order nor the choice of FindAll's matches.
        QCOMPARE(Describe(Searcher("aa", {.Backward = true}).FindAll("aaaaa")), QString("0+2 2+2"));
    }

    // Only matches wholly inside the range count; the text outside it still
    // decides whole words. The count agrees with FindAll.
    void findAllInARange_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("matches");
        // foo is at 0, 5, 9 and 13; the x at 4 joins the foo at 5.
        const QByteArray text("foo xfoo foo foo");
        QTest::newRow("whole text") << "foo" << false << 0 << 16 << "0+3 5+3 9+3 13+3";
        QTest::newRow("edges inside") << "foo" << false << 5 << 12 << "5+3 9+3";
        // 6 to 15 cuts through the matches at 5 and 13, so only the one at 9 is left.
        QTest::newRow("cut matches left out") << "foo" << false << 6 << 15 << "9+3";
        // The foo at 5 is inside the range, but the x at 4, outside it, still joins it.
        QTest::newRow("words judged outside the range") << "foo" << true << 5 << 16 << "9+3 13+3";
        QTest::newRow("folded across the edge") << "FOO" << false << 12 << 16 << "13+3";
    }
    void findAllInARange()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, wholeWords);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, matches);
        const QByteArray text("foo xfoo foo foo");
        const auto searcher = Searcher(pattern, {.WholeWords = wholeWords});
        QCOMPARE(Describe(searcher.FindAll(text, from, to)), matches);
        // Count over the whole text must equal the size of FindAll's list.
        QCOMPARE(searcher.Count(text), searcher.FindAll(text).size());
    }

    void emptyPatternFindsNothing()
    {
        // An empty pattern gives no matches, not one empty match at each position.
        QCOMPARE(Describe(Searcher("").FindAll("abc")), QString());
        QCOMPARE(Describe(Searcher("").FindNext("abc", 0)), QString("none"));
    }

    void replacementIsTheTextUnchanged()
    {
        const auto searcher = Searcher("b");
        // The plain searcher inserts the replacement as written: $ groups and backslashes stay
        // literal.
        QCOMPARE(searcher.Replacement("abc", {1, 1}, "$0 ${1} \\n $&"), QByteArray("$0 ${1} \\n $&"));
    }

    // 10 MB that are not a QByteArray: the searcher reads them where they are.
    void largeBufferInPlace()
    {
        // 10 MiB of x; the UTF-8 tail is then written over the last bytes.
        std::vector<char> bytes(10 * 1024 * 1024, 'x');
        const QByteArray tail = "Ünïcödé";
        std::copy(tail.begin(), tail.end(), bytes.end() - tail.size());
        // One space at every MiB from 0 until just before the tail: ten spaces in all.
        for (qsizetype at = 0; at < qsizetype(bytes.size()) - tail.size(); at += 1024 * 1024)
            bytes[at] = ' ';
        const QByteArrayView text(bytes.data(), qsizetype(bytes.size()));
        const qsizetype end = text.size();
        const QString last = QString("%1+%2").arg(end - tail.size()).arg(tail.size());
        // A pattern in other cases, folded, still finds the tail at the very end.
        QCOMPARE(Describe(Searcher("üNÏCÖDÉ").FindAll(text)), last);
        QCOMPARE(Describe(Searcher("Ünïcödé", {.CaseSensitive = true}).FindAll(text)), last);
        // Searching backward from the end finds the same tail.
        QCOMPARE(Describe(Searcher("ünïcödé", {.Backward = true}).FindNext(text, end)), last);
        // The ten spaces written by the loop above.
        QCOMPARE(Searcher(" ").FindAll(text).size(), 10);
    }
};

TOVEL_TEST(TPlainSearcherTest)
#include "PlainSearcherTest.moc"
