/*
 * Tests token pairing, bracket painting and selected-word marking on QsciScintilla editors.
 * EditorWith builds an editor with a component's highlighter attached, loads the text, and puts
 * the caret where "|" stood. Tests either call TTokenMatcher::Find directly, or call Update on
 * TBracketHighlighter::Of(...) or on TWordMarker::Install(...) and then read indicator ranges back
 * through TEditorBuffer. For big texts, Searching() stays true after Update returns, and the test
 * polls until the idle slices finish. cleanup resets TEditorConfig after each test, because
 * several tests change its static colours and switches.
 */
#include "config/EditorConfig.h"
#include "syntax/BracketHighlighter.h"
#include "syntax/EditorBuffer.h"
#include "syntax/EditorSettings.h"
#include "syntax/Highlighter.h"
#include "syntax/SyntaxModule.h"
#include "syntax/TokenMatcher.h"
#include "syntax/WordMarker.h"
#include "tests/common/TestMain.h"

#include <Qsci/qsciscintilla.h>
#include <QSignalSpy>
#include <QTest>

// Registering TRange lets QList<TRange> serve as a QTest data column in marksTheSelectedWord_data
// and be compared with QCOMPARE.
Q_DECLARE_METATYPE(TEditorBuffer::TRange)

namespace {
using TRange = TEditorBuffer::TRange;

// The text of `range` in `editor`.
QByteArray TextOf(QsciScintilla& editor, TRange range)
{
    return TEditorBuffer(&editor).Bytes(range).toByteArray();
}
} // namespace

class TTokenHighlightingTest : public QObject
{
    Q_OBJECT

    TSyntaxModule* FModule = nullptr;

    // `text` in an editor of `component`, the caret where "|" stands.
    std::unique_ptr<QsciScintilla> EditorWith(const QString& component, QByteArray text)
    {
        // The index of '|' is also the caret's byte offset once it is removed, because later bytes
        // shift left by one. For "x := |(b(c));" the caret is 5, just before '('.
        const long caret = text.indexOf('|');
        text.remove(caret, 1);
        auto editor = std::make_unique<QsciScintilla>();
        editor->resize(600, 400);
        // The same component's highlighter is later passed to TTokenMatcher::Find, so the editor's
        // styling and the matcher use the same language.
        TSyntaxModule::Attach(editor.get(), FModule->Highlighter(component));
        // SCI_SETTEXT takes raw bytes, so every offset in these tests counts bytes, not
        // characters.
        editor->SendScintilla(QsciScintillaBase::SCI_SETTEXT, text.constData());
        TEditorBuffer(editor.get()).SetEmptySelection(caret);
        return editor;
    }

private slots:
    // Parented to the test object, the module lives through every test function and is deleted
    // with it.
    void initTestCase() { FModule = new TSyntaxModule(this); }
    // Runs after every test function and data row, so changes such as SearchTokens = false in one
    // test never reach the next.
    void cleanup() { TEditorConfig::ResetToDefaults(); }

    // Result takes the values 2 or -2 for a found pair, 1 for a lone opening token, -1 for a lone
    // closing one and 0 for no token. The sign is negative in every row where the caret is at the
    // closing token. An empty open or close value skips that check.
    void pairsAroundTheCaret_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("open");
        QTest::addColumn<QByteArray>("close");
        // Positions: '(' at 5, inner "(c)" at 7..9, last ')' at 10. The match skips the inner pair
        // and ends on the ')' at 10.
        QTest::newRow("nested: the first with the last") << "Pas" << QByteArray("x := |(b(c));") << 2 << QByteArray("(") << QByteArray(")");
        QTest::newRow("just after the closing one") << "Pas" << QByteArray("x := (b(c))|;") << -2 << QByteArray("(") << QByteArray(")");
        QTest::newRow("across lines") << "Pas" << QByteArray("a := [1,\n  (2),\n  3|];") << -2 << QByteArray("[") << QByteArray("]");
        QTest::newRow("unmatched") << "Pas" << QByteArray("x := |(b;\n") << 1 << QByteArray("(") << QByteArray();
        QTest::newRow("unmatched closing") << "CS" << QByteArray("int x = 1;\n}|\n") << -1 << QByteArray() << QByteArray("}");
        QTest::newRow("not in a string") << "Pas" << QByteArray("x := |(')';") << 1 << QByteArray("(") << QByteArray();
        // Only the prefix "be" of the opening is checked. The closing is the upper-case "END",
        // past a nested begin...end, so keyword pairing ignores case and nesting is counted.
        QTest::newRow("begin with its end") << "Pas" << QByteArray("be|gin\n  begin x; end;\nEND.") << 2 << QByteArray("be") << QByteArray("END");
        QTest::newRow("repeat until") << "Pas" << QByteArray("repeat Inc(i) unt|il i > 3;") << -2 << QByteArray("repeat") << QByteArray("until");
        // The caret is inside "beginning", which only starts like a keyword, so no token is found
        // and Result is 0.
        QTest::newRow("a word is whole") << "Pas" << QByteArray("x := b|eginning;") << 0 << QByteArray() << QByteArray();
        QTest::newRow("comment pair in C#") << "CS" << QByteArray("|/* note\n more */ x();") << 2 << QByteArray("/*") << QByteArray("*/");
        // The opening may carry attributes and the closing may differ in case. The inner
        // <div>x</div> is skipped as nested.
        QTest::newRow("tag with attributes") << "HTML" << QByteArray("<d|iv class=\"a\" id='b'><div>x</div>\n</DIV>") << 2 << QByteArray("<div") << QByteArray("</DIV");
        QTest::newRow("end tag back to its start") << "HTML" << QByteArray("<p><b>x</b>\ny</|p>") << -2 << QByteArray("<p") << QByteArray("</p");
        QTest::newRow("script brackets in a page") << "HTML" << QByteArray("<script>f|(a[1]);</script>") << 2 << QByteArray("(") << QByteArray(")");
        QTest::newRow("PHP while with endwhile") << "PHP" << QByteArray("<?php wh|ile ($a): f(); endwhile; ?>") << 2 << QByteArray("while") << QByteArray("endwhile");
        QTest::newRow("plain text") << "PlainText" << QByteArray("a {b\nc}| d") << -2 << QByteArray("{") << QByteArray("}");
        // Only tokens of ordinary text pair in the other languages.
        QTest::newRow("C operators") << "Cpp" << QByteArray("f|(x);") << 0 << QByteArray() << QByteArray();
    }

    void pairsAroundTheCaret()
    {
        QFETCH(QString, component);
        QFETCH(QByteArray, text);
        QFETCH(int, result);
        QFETCH(QByteArray, open);
        QFETCH(QByteArray, close);
        auto editor = EditorWith(component, text);
        // Find works on the caret offset alone; it does not change the selection.
        const TTokenMatcher::TMatch match =
            TTokenMatcher::Find(editor.get(), *FModule->Highlighter(component), TEditorBuffer(editor.get()).Caret());
        QCOMPARE(match.Result, result);
        // The opening is checked only as a prefix, so rows can give just the start of a token, as
        // "be" for "begin".
        if (!open.isEmpty())
            QVERIFY(TextOf(*editor, match.Open).startsWith(open));
        if (!close.isEmpty())
            QCOMPARE(TextOf(*editor, match.Close), close);
    }

    // Positions in "x := (b);\ny := (c;": '(' 5, ')' 7, second '(' 15. Each painted range is one
    // byte, half-open, so the pair is {5,6} and {7,8}, and the lone bracket is {15,16}.
    void paintsOnTheSettingsColours()
    {
        TEditorConfig::Values.MatchedTokenBg = 0x0000FF;   // red, as 0x00BBGGRR
        TEditorConfig::Values.UnmatchedTokenBg = 0x00FF00; // green
        TEditorConfig::Values.Foreground = 0xFF0000;       // blue
        auto editor = EditorWith("Pas", "x := |(b);\ny := (c;");
        TBracketHighlighter* brackets = TBracketHighlighter::Of(editor.get());
        brackets->Update();
        TEditorBuffer buffer(editor.get());
        QCOMPARE(buffer.IndicatorRanges(TBracketHighlighter::MatchedIndicator),
                 QList<TRange>({{5, 6}, {7, 8}}));
        QCOMPARE(buffer.IndicatorRanges(TBracketHighlighter::TextIndicator), QList<TRange>({{5, 6}, {7, 8}}));
        // SCI_INDICGETFORE returns the same packed colour form the settings use, so the values
        // compare directly.
        QCOMPARE(editor->SendScintilla(QsciScintillaBase::SCI_INDICGETFORE, TBracketHighlighter::MatchedIndicator),
                 0x0000FF);
        QCOMPARE(editor->SendScintilla(QsciScintillaBase::SCI_INDICGETFORE, TBracketHighlighter::TextIndicator),
                 0xFF0000);

        // The caret moves to the unmatched one: the pair goes, it comes.
        buffer.SetEmptySelection(15);
        brackets->Update();
        QVERIFY(buffer.IndicatorRanges(TBracketHighlighter::MatchedIndicator).isEmpty());
        QCOMPARE(buffer.IndicatorRanges(TBracketHighlighter::UnmatchedIndicator), QList<TRange>({{15, 16}}));

        // With a selection, or switched off, nothing is painted.
        buffer.Select({5, 8});
        // The selection {5,8} spans "(b)". With any non-empty selection, Update also clears the
        // unmatched mark painted before.
        brackets->Update();
        QVERIFY(buffer.IndicatorRanges(TBracketHighlighter::UnmatchedIndicator).isEmpty());
        // SearchTokens is read when Update runs. With the caret back at 5, where a pair exists,
        // nothing is painted.
        TEditorConfig::Values.SearchTokens = false;
        buffer.SetEmptySelection(5);
        brackets->Update();
        QVERIFY(buffer.IndicatorRanges(TBracketHighlighter::MatchedIndicator).isEmpty());
    }

    // These colours are checked after cleanup has reset the settings, so a CS editor gets them
    // without any setting changed by the test.
    void csharpHasItsOwnColours()
    {
        auto editor = EditorWith("CS", "void f() |{ }\n");
        TBracketHighlighter::Of(editor.get())->Update();
        QCOMPARE(editor->SendScintilla(QsciScintillaBase::SCI_INDICGETFORE, TBracketHighlighter::MatchedIndicator),
                 0x00FFFF);
        QCOMPARE(editor->SendScintilla(QsciScintillaBase::SCI_INDICGETFORE, TBracketHighlighter::UnmatchedIndicator),
                 0x0000FF);
    }

    // In PHP, "if" followed by braces has no keyword partner. It is painted neither as matched nor
    // as unmatched.
    void aPhpKeywordWithoutPartnerIsNotPainted()
    {
        auto editor = EditorWith("PHP", "<?php i|f ($a) { f(); } ?>");
        TBracketHighlighter::Of(editor.get())->Update();
        TEditorBuffer buffer(editor.get());
        QVERIFY(buffer.IndicatorRanges(TBracketHighlighter::UnmatchedIndicator).isEmpty());
        QVERIFY(buffer.IndicatorRanges(TBracketHighlighter::MatchedIndicator).isEmpty());
    }

    // A partner megabytes away is found while idle, not before the caret
    // move returns.
    void aFarPartnerIsFoundInSlices()
    {
        QByteArray text = "x := |(";
        // The ')' is the second-to-last byte, so the last matched range, which is half-open, ends
        // at Length() - 1, just before ';'.
        text += QByteArray(8 * 1024 * 1024, 'a') + ");";
        auto editor = EditorWith("Pas", text);
        TBracketHighlighter* brackets = TBracketHighlighter::Of(editor.get());
        brackets->Update();
        // Update has returned while the search is still running, and nothing is painted yet.
        QVERIFY(brackets->Searching());
        TEditorBuffer buffer(editor.get());
        QVERIFY(buffer.IndicatorRanges(TBracketHighlighter::MatchedIndicator).isEmpty());
        // QTRY_VERIFY_WITH_TIMEOUT processes events while polling, which lets the idle slices run
        // for up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!brackets->Searching(), 20000);
        QCOMPARE(buffer.IndicatorRanges(TBracketHighlighter::MatchedIndicator).size(), 2);
        QCOMPARE(buffer.IndicatorRanges(TBracketHighlighter::MatchedIndicator).last().End, buffer.Length() - 1);
    }

    // Byte offsets in the Spanish row: "año" 0..4, "añoño" 5..12, "Año" 13..17, "año_" 18..23, "x"
    // 24, last "año" 26..30. "año_" is left out because the underscore makes it a longer word.
    void marksTheSelectedWord_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("selectFrom");
        QTest::addColumn<int>("selectTo");
        QTest::addColumn<QList<TRange>>("marked");
        // "año" is 4 bytes; "añoño" holds it but is another word.
        const QByteArray spanish = "año añoño Año año_ x año";
        QTest::newRow("multi-byte letters") << spanish << 0 << 4 << QList<TRange>({{0, 4}, {26, 30}});
        // The selected occurrence at 5..9 is marked as well. "Word" and "WORD" are not.
        QTest::newRow("case-sensitive") << QByteArray("Word word WORD word") << 5 << 9 << QList<TRange>({{5, 9}, {15, 19}});
        // "word" selected inside "words" is not a whole word, so even the standalone "word" at 6
        // stays unmarked.
        QTest::newRow("part of a word") << QByteArray("words word") << 0 << 4 << QList<TRange>();
        QTest::newRow("not a word") << QByteArray("a, b a, b") << 0 << 2 << QList<TRange>();
    }

    void marksTheSelectedWord()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, selectFrom);
        QFETCH(int, selectTo);
        QFETCH(QList<TRange>, marked);
        // A bare editor with no highlighter attached: word marking needs no syntax component.
        QsciScintilla editor;
        editor.SendScintilla(QsciScintillaBase::SCI_SETTEXT, text.constData());
        TWordMarker* marker = TWordMarker::Install(&editor);
        TEditorBuffer buffer(&editor);
        buffer.Select({selectFrom, selectTo});
        marker->Update();
        // Even a short text is marked through the idle search, so the test waits before reading
        // the ranges.
        QTRY_VERIFY(!marker->Searching());
        QCOMPARE(buffer.IndicatorRanges(TWordMarker::BoxIndicator), marked);

        // Without a selection the marks go.
        buffer.SetEmptySelection(0);
        marker->Update();
        QVERIFY(buffer.IndicatorRanges(TWordMarker::BoxIndicator).isEmpty());
    }

    void wordMarkerTakesItsSettingsWhenMade()
    {
        // Install reads SelectionMarkerBG when it creates the marker, so the indicator colour is
        // set before any Update.
        TEditorConfig::Values.SelectionMarkerBG = 0x123456;
        QsciScintilla editor;
        editor.SendScintilla(QsciScintillaBase::SCI_SETTEXT, "ab ab");
        TWordMarker* marker = TWordMarker::Install(&editor);
        QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_INDICGETFORE, TWordMarker::BoxIndicator), 0x123456);
        // Turning SelectionMarker off does not stop a marker already installed: its Update still
        // marks both "ab".
        TEditorConfig::Values.SelectionMarker = false;
        TEditorBuffer(&editor).Select({0, 2});
        marker->Update();
        QCOMPARE(TEditorBuffer(&editor).IndicatorRanges(TWordMarker::BoxIndicator).size(), 2);

        // A marker installed after the switch is off paints nothing. Its Update also leaves the
        // indicator with no ranges, so the two earlier marks are gone too.
        TWordMarker* off = TWordMarker::Install(&editor);
        TEditorBuffer(&editor).Select({3, 5});
        off->Update();
        QVERIFY(TEditorBuffer(&editor).IndicatorRanges(TWordMarker::BoxIndicator).isEmpty());
    }

    // Selecting a word in a big text marks the screen at once and the rest
    // while idle.
    void aBigTextIsMarkedInSlices()
    {
        QByteArray line = "needle hay hay hay\n";
        QByteArray text;
        // 200000 lines of 19 bytes each. Every line starts with "needle", so the second one is at
        // offset 19 and the last one at text.size() - 19.
        for (int i = 0; i < 200000; ++i)
            text += line;
        QsciScintilla editor;
        // A 200-pixel-high view shows only the first lines. Those are marked at once; the last
        // line waits for the idle slices.
        editor.resize(600, 200);
        editor.SendScintilla(QsciScintillaBase::SCI_SETTEXT, text.constData());
        TWordMarker* marker = TWordMarker::Install(&editor);
        TEditorBuffer buffer(&editor);
        buffer.Select({0, 6});
        marker->Update();
        QVERIFY(marker->Searching());
        QVERIFY(buffer.HasIndicator(TWordMarker::BoxIndicator, line.size()));
        QVERIFY(!buffer.HasIndicator(TWordMarker::BoxIndicator, text.size() - line.size()));
        QTRY_VERIFY_WITH_TIMEOUT(!marker->Searching(), 20000);
        QCOMPARE(buffer.IndicatorRanges(TWordMarker::BoxIndicator).size(), 200000);
    }
};

TOVEL_TEST(TTokenHighlightingTest)
#include "TokenHighlightingTest.moc"
