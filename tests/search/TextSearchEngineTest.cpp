/*
 * Drives the editor's search and replace through the search commands and the text search engine on
 * a started editor with one document. The checks cover where the selection lands after each
 * search, the wrap-around at either end, and empty and multi-byte matches. They also cover whole
 * words, the status-bar count, rapid and confirmed replacement, undo, bookmarks, search scope,
 * confirmation placement and broken patterns. TSearchFixture wraps the editor fixture so each test
 * sets the engine's fields and calls SearchOrReplace or triggers the next and previous actions.
 * TAnswerSequence stands in for the dialog responder while it lives, answering replace
 * confirmations from a scripted list.
 */
#include "app/ActionList.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "config/EditorConfig.h"
#include "config/WinColor.h"
#include "search/EditorSearch.h"
#include "search/ReplacesForm.h"
#include "search/SearchCommands.h"
#include "search/SearchLineMarker.h"
#include "search/TextSearchEngine.h"
#include "syntax/EditorBuffer.h"
#include "ui/Bookmarks.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"

#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QRegularExpression>
#include <QTest>

namespace {
using TResult = TTextSearchEngine::TResult;

// Answers the replace confirmations in turn, and records their texts.
class TAnswerSequence : public TDialogResponder
{
public:
    // Keeps the responder that was current, so the destructor can put it back; the object must not
    // outlive that responder.
    explicit TAnswerSequence(QList<QMessageBox::StandardButton> answers)
        : FAnswers(std::move(answers))
        , FPrevious(TDialogResponder::Current())
    {
        TDialogResponder::Install(this);
    }
    ~TAnswerSequence() override { TDialogResponder::Install(FPrevious); }

    // Records every question's text and pops the next scripted answer; once the list runs out,
    // each further question gets Cancel.
    QMessageBox::StandardButton AnswerMessage(const TMessageRequest& request) override
    {
        Asked.append(request.Text);
        return FAnswers.isEmpty() ? QMessageBox::Cancel : FAnswers.takeFirst();
    }
    std::optional<QString> AnswerInput(const TInputRequest&) override { return std::nullopt; }
    QStringList AnswerChooser(const TChooserRequest&) override { return {}; }
    std::optional<QString> AnswerChoice(const TChoiceRequest&) override { return std::nullopt; }

    QStringList Asked;

private:
    QList<QMessageBox::StandardButton> FAnswers;
    TDialogResponder* FPrevious;
};

// A started editor with one document holding `text`.
struct TSearchFixture
{
    // The fixture has to be started before a current module exists to take the text; the caret is
    // then put at the top.
    explicit TSearchFixture(const QString& text)
    {
        Fixture.Start();
        Module()->SetText(text);
        Editor()->setCursorPosition(0, 0);
    }
    TEditorModule* Module() const { return Fixture.Manager()->CurrentModule(); }
    QsciScintilla* Editor() const { return Module()->Editor(); }
    TSearchCommands* Commands() const { return Fixture.Manager()->SearchCommands(); }
    TTextSearchEngine& Engine() const { return Commands()->Engine(); }
    // "anchor-caret" in bytes.
    QString Selection() const
    {
        const auto selection = TEditorBuffer(Editor()).Selection();
        return QString("%1-%2").arg(selection.Anchor).arg(selection.Caret);
    }
    // As the user would: the commands are enabled on idle first.
    void Trigger(QAction* action) const
    {
        Fixture.Manager()->MainActions()->UpdateActions();
        action->trigger();
    }
    // Both query and replace text are set on every call, so a plain search also clears any earlier
    // replacement.
    TResult Search(const QString& query, bool replace = false, const QString& replaceText = QString())
    {
        Engine().SearchQuery = query;
        Engine().ReplaceText = replaceText;
        return Engine().SearchOrReplace(Editor(), replace);
    }

    TEditorFixture Fixture;
};
} // namespace

// This lets TResult be a QTest data column, which confirmationAnswers_data uses.
Q_DECLARE_METATYPE(TResult)

class TTextSearchEngineTest : public QObject
{
    Q_OBJECT

private slots:
    void recordStartsEmpty()
    {
        TSearchFixture f("x");
        const TTextSearchEngine& engine = f.Engine();
        // A fresh engine starts with every option off and both texts empty.
        QVERIFY(!engine.Backward && !engine.Selection && !engine.WholeWords && !engine.FromCursor
                && !engine.CaseSensitive && !engine.RegExp);
        QVERIFY(engine.SearchQuery.isEmpty() && engine.ReplaceText.isEmpty());
    }

    // From the top the first time, then on from the caret; at the end the
    // selection collapses to its end (backwards: its start).
    void searchGoesOnFromTheCaret_data()
    {
        QTest::addColumn<bool>("backward");
        QTest::addColumn<QStringList>("selections");
        // Forward finds 0-3, then FOO at 8-11 case-insensitively; the third search fails and
        // collapses to 11.
        QTest::newRow("forward") << false << QStringList{"0-3", "8-11", "11-11"};
        // Backward selections keep the anchor at the match end and the caret at its start.
        QTest::newRow("backward") << true << QStringList{"11-8", "3-0", "0-0"};
    }
    void searchGoesOnFromTheCaret()
    {
        QFETCH(bool, backward);
        QFETCH(QStringList, selections);
        TSearchFixture f("foo bar FOO");
        // The caret in the middle: the first search still starts at the scope's end.
        f.Editor()->setCursorPosition(0, 5);
        f.Engine().Backward = backward;
        QCOMPARE(f.Search("foo"), TResult::Found);
        QCOMPARE(f.Selection(), selections[0]);
        // After the first search the engine switches itself to searching from the cursor, so later
        // searches go on from the caret.
        QVERIFY(f.Engine().FromCursor);
        QCOMPARE(f.Search("foo"), TResult::Found);
        QCOMPARE(f.Selection(), selections[1]);
        QCOMPARE(f.Search("foo"), TResult::NotFound);
        QCOMPARE(f.Selection(), selections[2]);
    }

    void failedSearchCollapsesTheSelection_data()
    {
        QTest::addColumn<bool>("backward");
        QTest::addColumn<QString>("selection");
        // "two" is selected as 4-7; a failed forward search leaves the caret at 7, and a backward
        // one leaves it at 4.
        QTest::newRow("forward: to its end") << false << "7-7";
        QTest::newRow("backward: to its start") << true << "4-4";
    }
    void failedSearchCollapsesTheSelection()
    {
        QFETCH(bool, backward);
        QFETCH(QString, selection);
        TSearchFixture f("one two three");
        TEditorBuffer(f.Editor()).Select({4, 7});
        f.Engine().FromCursor = true;
        f.Engine().Backward = backward;
        QCOMPARE(f.Search("absent"), TResult::NotFound);
        QCOMPARE(f.Selection(), selection);
    }

    // "Globally" starts at the top; next result goes on after that match,
    // and searching again from the dialog's options starts at the top again.
    void globallyThenNextResult()
    {
        TSearchFixture f("ab ab ab");
        f.Editor()->setCursorPosition(0, 7);
        // With FromCursor off, the caret at 7 is ignored and the first ab is found.
        f.Engine().FromCursor = false;
        QCOMPARE(f.Search("ab"), TResult::Found);
        QCOMPARE(f.Selection(), QString("0-2"));
        f.Trigger(f.Commands()->SearchNextAction);
        QCOMPARE(f.Selection(), QString("3-5"));
        // Setting FromCursor off again starts over at the top instead of going on from 3-5.
        f.Engine().FromCursor = false;
        QCOMPARE(f.Search("ab"), TResult::Found);
        QCOMPARE(f.Selection(), QString("0-2"));
    }

    // Next result after the last match goes back to the top (previous: to
    // the end), so pressing it again starts over.
    void nextAndPreviousWrapAround()
    {
        TSearchFixture f("ab x ab\nlast");
        f.Engine().SearchQuery = "ab";
        f.Engine().FromCursor = true;
        f.Trigger(f.Commands()->SearchNextAction);
        f.Trigger(f.Commands()->SearchNextAction);
        QCOMPARE(f.Selection(), QString("5-7"));
        f.Trigger(f.Commands()->SearchNextAction);
        // After the last ab at 5-7 the third press finds nothing and moves the caret to the top,
        // 0-0.
        QCOMPARE(f.Selection(), QString("0-0"));
        f.Trigger(f.Commands()->SearchNextAction);
        QCOMPARE(f.Selection(), QString("0-2"));
        f.Trigger(f.Commands()->SearchPrevAction);
        // Going back from the first match finds nothing before it, so the caret goes to the end of
        // the 12-byte text.
        QCOMPARE(f.Selection(), QString("12-12"));
        f.Trigger(f.Commands()->SearchPrevAction);
        QCOMPARE(f.Selection(), QString("7-5"));
    }

    // Next and previous result step past an empty match, one after the
    // other, and start over after the last.
    void emptyMatchesOneAfterTheOther_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("backward");
        QTest::addColumn<QStringList>("selections");
        // After 6-6 a press finds nothing and goes to 0-0; the next press then finds the empty
        // match at 0 itself before moving on to 3.
        QTest::newRow("^ line by line") << "ab\ncd\nef" << "^" << false
                                        << QStringList{"0-0", "3-3", "6-6", "0-0", "0-0", "3-3"};
        QTest::newRow("^ backward") << "ab\ncd\nef" << "^" << true << QStringList{"6-6", "3-3", "0-0", "8-8", "6-6"};
        // The empty match at 0 comes before b; "aa" follows at 1-3, then empty matches at 3, right
        // after that run, and at the end, 4.
        QTest::newRow("a* between and after runs") << "baab" << "a*" << false
                                                   << QStringList{"0-0", "1-3", "3-3", "4-4", "0-0"};
        QTest::newRow("word boundaries") << "ab cd" << "\\b" << false << QStringList{"0-0", "2-2", "3-3", "5-5", "0-0"};
        // The empty line is at 2, the two spaces at 3-5 and the last empty line at 8; \s* does not
        // reach across a line break.
        QTest::newRow("blank lines") << "a\n\n  \nb\n" << "^\\s*$" << false
                                     << QStringList{"2-2", "3-5", "8-8", "0-0", "2-2"};
        // $ holds before each \r\n, at 1 and 4, and at the end, 6, never between \r and \n.
        QTest::newRow("CR LF line ends") << "a\r\nb\r\n" << "$" << false << QStringList{"1-1", "4-4", "6-6", "0-0"};
    }
    void emptyMatchesOneAfterTheOther()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(bool, backward);
        QFETCH(QStringList, selections);
        TSearchFixture f(text);
        // A backward run starts with the caret at the end of the text, so the first press finds
        // the last match.
        if (backward)
            TEditorBuffer(f.Editor()).SetEmptySelection(TEditorBuffer(f.Editor()).Length());
        f.Engine().SearchQuery = pattern;
        f.Engine().RegExp = true;
        f.Engine().FromCursor = true;
        QStringList found;
        for (qsizetype press = 0; press < selections.size(); ++press) {
            f.Trigger(backward ? f.Commands()->SearchPrevAction : f.Commands()->SearchNextAction);
            found.append(f.Selection());
        }
        QCOMPARE(found, selections);
    }

    void wholeWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("regExp");
        QTest::addColumn<QString>("selection");
        // The underscore counts as a word character, so only the foo before the hyphen, at 8-11,
        // is whole.
        QTest::newRow("not inside foo_bar") << "foo_bar foo-bar" << false << "8-11";
        QTest::newRow("not inside xfoo") << "xfoo foo" << false << "5-8";
        // Nothing is found, so the empty selection stays at the caret, 0.
        QTest::newRow("none") << "foo_bar foo1" << false << "0-0";
        // With a pattern the option has no effect, and the foo inside foo_bar matches.
        QTest::newRow("ignored with a pattern") << "foo_bar foo-bar" << true << "0-3";
    }
    void wholeWords()
    {
        QFETCH(QString, text);
        QFETCH(bool, regExp);
        QFETCH(QString, selection);
        TSearchFixture f(text);
        f.Engine().WholeWords = true;
        f.Engine().RegExp = regExp;
        f.Search("foo");
        QCOMPARE(f.Selection(), selection);
    }

    // Byte offsets and characters differ; a match is selected whole.
    void multiByteText_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("regExp");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("selected");
        const QString text = QString::fromUtf8("é漢字😀 ÉTÉ 漢字 😀x");
        // é takes 2 bytes, each ideograph 3 and the emoji 4, so ÉTÉ spans bytes 13 to 18; the é at
        // 0 is passed over because t does not follow it.
        QTest::newRow("after accents and emoji") << "été" << false << "13-18" << QString::fromUtf8("ÉTÉ");
        QTest::newRow("ideographs") << QString::fromUtf8("漢字 ") << false << "19-26" << QString::fromUtf8("漢字 ");
        QTest::newRow("emoji then letter") << QString::fromUtf8("😀x") << false << "26-31" << QString::fromUtf8("😀x");
        // The dot takes the whole 4-byte emoji after 字, so the match ends at 12, not inside the
        // emoji.
        QTest::newRow("a pattern over characters") << QString::fromUtf8("字.") << true << "5-12"
                                                   << QString::fromUtf8("字😀");
    }
    void multiByteText()
    {
        QFETCH(QString, query);
        QFETCH(bool, regExp);
        QFETCH(QString, selection);
        QFETCH(QString, selected);
        TSearchFixture f(QString::fromUtf8("é漢字😀 ÉTÉ 漢字 😀x"));
        f.Engine().RegExp = regExp;
        QCOMPARE(f.Search(query), TResult::Found);
        QCOMPARE(f.Selection(), selection);
        QCOMPARE(f.Editor()->selectedText(), selected);
    }

    // A regular-expression query is counted as literal text.
    void statusBarCountsTheLiteralQuery_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("message");
        // Read literally and without case, "a.c" matches "a.c" and "A.C" but not "abc" or "aXc".
        QTest::newRow("a.c") << "a.c" << " 2 coincidences for \"a.c\" ";
        QTest::newRow("one") << "abc" << " One coincidence for \"abc\" ";
        // É is counted with both é and itself, 3 in all.
        QTest::newRow("accents folded") << QString::fromUtf8("É") << QString::fromUtf8(" 3 coincidences for \"É\" ");
    }
    void statusBarCountsTheLiteralQuery()
    {
        QFETCH(QString, query);
        QFETCH(QString, message);
        TSearchFixture f(QString::fromUtf8("abc a.c aXc A.C éé É"));
        f.Engine().RegExp = true;
        f.Engine().SearchQuery = query;
        f.Trigger(f.Commands()->SearchNextAction);
        QCOMPARE(f.Fixture.Form()->windowTitle(), message);
    }

    void replacement_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("regExp");
        QTest::addColumn<QString>("replaceText");
        QTest::addColumn<QString>("result");
        QTest::newRow("$1 inserts the first group") << "joe@host, ann@box" << "(\\w+)@(\\w+)" << true << "$1"
                                                    << "joe, ann";
        QTest::newRow("${2} and $&") << "joe@host" << "(\\w+)@(\\w+)" << true << "${2}:$&" << "host:joe@host";
        // Without a pattern, $1 is put in as written.
        QTest::newRow("plain text keeps dollars") << "a+b a+b" << "a+b" << false << "$1" << "$1 $1";
        QTest::newRow("case folded, multi-byte") << QString::fromUtf8("Été été ÉTÉ") << QString::fromUtf8("été")
                                                 << false << QString::fromUtf8("漢") << QString::fromUtf8("漢 漢 漢");
        // Each line is matched on its own, and both line ends, \n and \r\n, are kept.
        QTest::newRow("per line, groups per line") << "a1\nb2\r\nc3" << "^(\\w)(\\d)$" << true << "$2$1"
                                                   << "1a\n2b\r\n3c";
        // x* matches empty before a, between a and b, and at the end, giving three dashes.
        QTest::newRow("empty matches") << "ab" << "x*" << true << "-" << "-a-b-";
    }
    // Rapid replace: every match at once, and one Undo brings back the text.
    void replacement()
    {
        QFETCH(QString, text);
        QFETCH(QString, query);
        QFETCH(bool, regExp);
        QFETCH(QString, replaceText);
        QFETCH(QString, result);
        TSearchFixture f(text);
        // With rapid replace on, no confirmation is asked; the check on Asked below relies on
        // this.
        f.Commands()->SetIsRapidReplace(true);
        f.Engine().RegExp = regExp;
        QCOMPARE(f.Search(query, true, replaceText), TResult::Found);
        QCOMPARE(f.Editor()->text(), result);
        QVERIFY(f.Fixture.Answers().Asked().isEmpty());
        f.Editor()->undo();
        QCOMPARE(f.Editor()->text(), text);
    }

    // Over a hundred thousand matches, put in as several pieces: one undo
    // step, the exact text back, and the caret after the last replacement.
    // A regular expression sees the whole line of a match at a piece's start.
    void replaceAllIsOneUndoStep_data()
    {
        // For each row, the expected text is built with QRegularExpression from the pattern and
        // substitute columns. The plain row uses (?i) to match the case-folded query. The
        // empty-match row adds \z, since a multi-line ^ alone does not match after the final line
        // break.
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("regExp");
        QTest::addColumn<QString>("replaceText");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("substitute");
        QTest::addColumn<QString>("lastReplacement");
        QTest::newRow("plain") << "FOO" << false << QString::fromUtf8("bär") << "(?i)foo" << QString::fromUtf8("bär")
                               << QString::fromUtf8("bär");
        QTest::newRow("groups after a look behind")
            << QString::fromUtf8("(?<=and é )(f)(o+)") << true << "$2$1" << QString::fromUtf8("(?<=and é )(f)(o+)")
            << "\\2\\1" << QString::fromUtf8("é oof");
        QTest::newRow("line start") << "^(\\w+) (\\d+)" << true << "$2 $1"
                                    << "(?m)^(\\w+) (\\d+)" << "\\2 \\1" << "79999 line";
        // The empty line after the last line break is a line too.
        QTest::newRow("empty matches") << "^" << true << "> " << "(?m)^|\\z" << "> " << "> ";
    }
    void replaceAllIsOneUndoStep()
    {
        QFETCH(QString, query);
        QFETCH(bool, regExp);
        QFETCH(QString, replaceText);
        QFETCH(QString, pattern);
        QFETCH(QString, substitute);
        QFETCH(QString, lastReplacement);
        QString text;
        // Each line holds foo twice, giving 160000 matches.
        for (int i = 0; i < 80000; ++i)
            text += QString::fromUtf8("line %1 with foo and é foo\n").arg(i);
        // The text spans more than two pieces, so at least one piece border falls inside the
        // replacements.
        QVERIFY(text.toUtf8().size() > 2 * TEditorSearch::PieceBytes);
        TSearchFixture f(text);
        f.Commands()->SetIsRapidReplace(true);
        f.Engine().RegExp = regExp;
        QCOMPARE(f.Search(query, true, replaceText), TResult::Found);
        const QString expected = QString(text).replace(QRegularExpression(pattern), substitute);
        QCOMPARE(f.Editor()->text(), expected);
        const QByteArray bytes = expected.toUtf8();
        const QByteArray last = lastReplacement.toUtf8();
        // The caret sits right after the last place where the last replacement occurs in the
        // result. For the look-behind row that is after "é oof" on the last line.
        QCOMPARE(TEditorBuffer(f.Editor()).Caret(), bytes.lastIndexOf(last) + last.size());
        QVERIFY(f.Editor()->isUndoAvailable());
        f.Editor()->undo();
        QCOMPARE(f.Editor()->text(), text);
        // After the one undo, nothing is left to undo, so the whole replace-all was a single step.
        QVERIFY(!f.Editor()->isUndoAvailable());
    }

    // Bookmarks on lines between the first match and the last stay on their
    // lines, also on a line that starts with a match.
    void replaceAllKeepsBookmarkedLines()
    {
        TSearchFixture f("foo 1\nfoo 2\nfoo 3\nfoo 4\nfoo 5\n");
        const auto mark = [&f](int line, int number) {
            f.Editor()->setCursorPosition(line, 0);
            TBookmarks::Set(f.Editor(), number);
        };
        // Bookmark 4 is set on the first line, which also starts with a match.
        mark(0, 4);
        mark(1, 1);
        mark(3, 2);
        mark(4, 3);
        f.Editor()->setCursorPosition(0, 0);
        f.Commands()->SetIsRapidReplace(true);
        QCOMPARE(f.Search("foo", true, "bar"), TResult::Found);
        QCOMPARE(f.Editor()->text(), QString("bar 1\nbar 2\nbar 3\nbar 4\nbar 5\n"));
        const auto bookmarkLine = [&f](int number) {
            // A bookmark that cannot be found yields line -1.
            int line = -1;
            int index = -1;
            if (TBookmarks::Go(f.Editor(), number))
                f.Editor()->getCursorPosition(&line, &index);
            return line;
        };
        QCOMPARE(bookmarkLine(1), 1);
        QCOMPARE(bookmarkLine(2), 3);
        QCOMPARE(bookmarkLine(3), 4);
        QCOMPARE(bookmarkLine(4), 0);
    }

    // Nothing is replaced by itself: every match is skipped, unasked, and
    // the replace ends as not found.
    void replacingATextByItself_data()
    {
        QTest::addColumn<bool>("rapid");
        QTest::newRow("rapid") << true;
        QTest::newRow("asking") << false;
    }
    void replacingATextByItself()
    {
        QFETCH(bool, rapid);
        TSearchFixture f("foo bar foo");
        // Clearing the modified flag first means the check below sees only what the replace did.
        f.Editor()->setModified(false);
        f.Commands()->SetIsRapidReplace(rapid);
        // Both rapid and asking modes skip each match without a question and report NotFound.
        QCOMPARE(f.Search("foo", true, "foo"), TResult::NotFound);
        QCOMPARE(f.Editor()->text(), QString("foo bar foo"));
        QVERIFY(!f.Editor()->isModified());
        QVERIFY(f.Fixture.Answers().Asked().isEmpty());
    }

    void onlyInTheSelection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("regExp");
        QTest::addColumn<bool>("backward");
        QTest::addColumn<QString>("result");
        // The selection 2-5 covers only the second and third a.
        QTest::newRow("with a selection") << "a a a a" << 2 << 5 << "a" << false << false << "a b b a";
        QTest::newRow("without one: everywhere") << "a a a a" << -1 << -1 << "a" << false << false << "b b b b";
        // The selection starts inside a line; the matches are on a later one.
        const QString lines = "zzzz zzzz\nab ab";
        // The selection from 3 (or 8) to 15 starts inside the first line and covers both ab at
        // 10-12 and 13-15, which is the whole second line.
        QTest::newRow("pattern, backward, from column 3") << lines << 3 << 15 << "ab" << true << true
                                                          << "zzzz zzzz\nb b";
        QTest::newRow("pattern, backward, from column 8") << lines << 8 << 15 << "ab" << true << true
                                                          << "zzzz zzzz\nb b";
        QTest::newRow("pattern, forward, from column 8") << lines << 8 << 15 << "ab" << true << false
                                                         << "zzzz zzzz\nb b";
    }
    void onlyInTheSelection()
    {
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, query);
        QFETCH(bool, regExp);
        QFETCH(bool, backward);
        QFETCH(QString, result);
        TSearchFixture f(text);
        if (from >= 0)
            TEditorBuffer(f.Editor()).Select({from, to});
        f.Commands()->SetIsRapidReplace(true);
        f.Engine().Selection = true;
        f.Engine().RegExp = regExp;
        f.Engine().Backward = backward;
        QCOMPARE(f.Search(query, true, "b"), TResult::Found);
        QCOMPARE(f.Editor()->text(), result);
    }

    // The confirmation's four answers, each match in turn.
    void confirmationAnswers_data()
    {
        using B = QMessageBox;
        QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("asked");
        QTest::addColumn<TResult>("found");
        // Each of the four matches is asked about in turn; Yes replaces the first and third.
        QTest::newRow("yes and no") << QList<B::StandardButton>{B::Yes, B::No, B::Yes, B::No} << "b a b a" << 4
                                    << TResult::Found;
        // No skips the first match; YesToAll replaces the rest without asking further, so only 2
        // questions are asked.
        QTest::newRow("yes to all") << QList<B::StandardButton>{B::No, B::YesToAll} << "a b b b" << 2
                                    << TResult::Found;
        // Cancel stops after one replacement, and the result is still Found.
        QTest::newRow("cancel stops") << QList<B::StandardButton>{B::Yes, B::Cancel} << "b a a a" << 2
                                      << TResult::Found;
        QTest::newRow("all skipped") << QList<B::StandardButton>{B::No, B::No, B::No, B::No} << "a a a a" << 4
                                     << TResult::NotFound;
    }
    void confirmationAnswers()
    {
        QFETCH(QList<QMessageBox::StandardButton>, answers);
        QFETCH(QString, result);
        QFETCH(int, asked);
        QFETCH(TResult, found);
        TSearchFixture f("a a a a");
        // Declared after the fixture, the sequence is destroyed first, putting the previous
        // responder back while the fixture still lives.
        TAnswerSequence sequence(answers);
        QCOMPARE(f.Search("a", true, "b"), found);
        QCOMPARE(f.Editor()->text(), result);
        QCOMPARE(sequence.Asked.size(), asked);
        // Every confirmation carries the same text, so the first one stands for all of them.
        QCOMPARE(sequence.Asked.first(), QString("Confirm replace \"a\" by \"b\"?"));
        f.Editor()->undo();
        QCOMPARE(f.Editor()->text(), QString("a a a a"));
    }

    // The match being asked about is selected.
    void confirmationShowsTheMatch()
    {
        TSearchFixture f("xa ya");
        QStringList selections;
        f.Fixture.Answers().Answer("Confirm replace \"a\" by \"b\"?", QMessageBox::No);
        // The wrapper records the selection and the request's range before handing the decision on
        // to the commands.
        f.Engine().SetReplaceDecision([&](const TEditorSearch::TReplaceRequest& request) {
            selections << f.Selection() << QString("%1+%2").arg(request.MatchStart).arg(request.MatchEnd);
            return f.Commands()->ReplaceDecision(request);
        });
        f.Search("a", true, "b");
        // At each question the match is already selected: a at 1-2, then a at 4-5.
        QCOMPARE(selections, QStringList({"1-2", "1+2", "4-5", "4+5"}));
    }

    void confirmationPlacement_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("matchLeft");
        QTest::addColumn<int>("lineBottom");
        QTest::addColumn<QPoint>("position");
        const QRect area(100, 100, 600, 300);
        // Two thirds down: 100 + 300 * 2 / 3 = 300.
        QTest::newRow("upper part: below the line") << area << QSize(200, 80) << 150 << 300 << QPoint(150, 304);
        // Past two thirds down, at 300, the box goes above the line. The line top is 301 - 16,
        // then 4 pixels of gap and the box height of 80 are taken off, giving 201.
        QTest::newRow("lower third: above the line") << area << QSize(200, 80) << 150 << 301
                                                     << QPoint(150, 301 - 16 - 4 - 80);
        // 650 plus the width of 200 passes the right edge at 700, so x is pulled back to 700 - 200
        // = 500.
        QTest::newRow("kept inside on the right") << area << QSize(200, 80) << 650 << 200 << QPoint(500, 204);
        // The box is 101 pixels wider than the area, so x = 100 + (600 - 701) / 2, which truncates
        // to 50.
        QTest::newRow("wider than the area: centred") << area << QSize(701, 80) << 650 << 200 << QPoint(50, 204);
    }
    void confirmationPlacement()
    {
        QFETCH(QRect, area);
        QFETCH(QSize, size);
        QFETCH(int, matchLeft);
        QFETCH(int, lineBottom);
        QFETCH(QPoint, position);
        // The last argument puts the line's top 16 pixels above its bottom, matching the 16 in the
        // above-the-line row.
        QCOMPARE(TReplacesForm::Placement(area, size, matchLeft, lineBottom, lineBottom - 16), position);
    }

    void confirmationWithoutADocumentCancels()
    {
        TSearchFixture f("a");
        TEditorModule* module = f.Module();
        QsciScintilla* editor = f.Editor();
        // With no current module, the decision has no document to show the match in.
        f.Fixture.Manager()->SetCurrentModule(nullptr);
        const auto action = f.Commands()->ReplaceDecision({editor, "a", "b", 0, 1});
        // The module is restored before the check, so a failed comparison does not leave the
        // manager without one.
        f.Fixture.Manager()->SetCurrentModule(module);
        QCOMPARE(action, TEditorSearch::TReplaceAction::Cancel);
    }

    // A pattern that cannot be compiled or that runs away is reported with
    // what went wrong; nothing else happens and the next search works.
    void brokenPatterns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("message");
        QTest::newRow("cannot be compiled")
            << QString::fromUtf8("é ab(c") << QString::fromUtf8("éé(c")
            << QString::fromUtf8("The regular expression \"éé(c\" is not valid: missing closing parenthesis (at offset 4).");
        // 5000 a's and a final b make the nested repeat backtrack until the match limit stops it.
        QTest::newRow("runs away") << QString(5000, 'a') + "b" << "(a+)+$"
                                   << "The search for the regular expression \"(a+)+$\" was stopped: match limit "
                                      "exceeded. The pattern tries too many ways to match; make it more specific.";
    }
    void brokenPatterns()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(QString, message);
        TSearchFixture f(text);
        TEditorBuffer(f.Editor()).Select({3, 4});
        f.Engine().RegExp = true;
        // Search and replace must each report the same message and leave both text and selection
        // as they were.
        for (bool replace : {false, true}) {
            f.Fixture.Answers().Answer(message, QMessageBox::Ok);
            QCOMPARE(f.Search(pattern, replace, "x"), TResult::Failed);
            QCOMPARE(f.Fixture.Answers().Asked().last(), message);
            QCOMPARE(f.Editor()->text(), text);
            QCOMPARE(f.Selection(), QString("3-4"));
        }
        // No message box was shown beyond the scripted ones.
        QCOMPARE(f.Fixture.Answers().Unexpected(), QStringList());
        QCOMPARE(f.Search("b|c"), TResult::Found);
    }

    // The lines on screen that hold the query, whatever its case, carry the
    // search-line marker while marking is on.
    void searchLinesAreMarked()
    {
        TSearchFixture f("one foo\ntwo\nthree FOO\n");
        f.Engine().SearchQuery = "foo";
        f.Trigger(f.Commands()->SearchNextAction);
        QVERIFY(f.Commands()->InSpecialLineSearch());
        TEditorBuffer buffer(f.Editor());
        // A line counts as marked only when it has the margin marker and the indicator at its
        // start.
        const auto marked = [&] {
            QList<bool> lines;
            for (long line = 0; line < 3; ++line)
                lines << (buffer.HasMarker(line, TSearchLineMarker::Marker)
                          && buffer.HasIndicator(TSearchLineMarker::Indicator, buffer.LineStart(line)));
            return lines;
        };
        QCOMPARE(marked(), QList<bool>({true, false, true}));
        // Putting foo on the middle line marks it once events are processed.
        f.Editor()->insertAt("foo ", 1, 0);
        QApplication::processEvents();
        QCOMPARE(marked(), QList<bool>({true, true, true}));
        // Turning the special line search off removes every mark.
        f.Commands()->SetInSpecialLineSearch(false);
        QCOMPARE(marked(), QList<bool>({false, false, false}));
    }

    // The caret's line shows the search colours when it holds the query, and
    // the active-line colour when it does not.
    void caretLineKeepsTheSearchColours()
    {
        TSearchFixture f("one foo\ntwo\nthree FOO\n");
        f.Engine().SearchQuery = "foo";
        f.Trigger(f.Commands()->SearchNextAction);
        QVERIFY(f.Commands()->InSpecialLineSearch());
        QsciScintilla* editor = f.Editor();
        // The colour painted at the right end of a line, past its text.
        const auto lineColour = [editor](int line) {
            // Pending events are processed first, so the grab shows the latest caret line and
            // markers.
            QApplication::processEvents();
            const long position = editor->positionFromLineIndex(line, 0);
            const int y = int(editor->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0ul, position))
                          + int(editor->SendScintilla(QsciScintilla::SCI_TEXTHEIGHT, 0ul)) / 2;
            // Samples 8 pixels in from the viewport's right edge, at the line's vertical middle,
            // where only the line background is painted.
            return editor->viewport()->grab().toImage().pixelColor(editor->viewport()->width() - 8, y);
        };
        const QColor searchLine = TWinColor::ToQColor(TEditorConfig::Values.SearchLineBackground);
        const QColor activeLine = TWinColor::ToQColor(TEditorConfig::Values.ActiveLine);
        // The two colours must differ, or the comparisons below could not tell them apart.
        QVERIFY(searchLine != activeLine);
        QCOMPARE(TEditorBuffer(editor).LineOf(TEditorBuffer(editor).Caret()), 0l);
        QCOMPARE(lineColour(0), searchLine);
        editor->setCursorPosition(1, 0);
        QCOMPARE(lineColour(1), activeLine);
        QCOMPARE(lineColour(0), searchLine);
    }
};

TOVEL_TEST(TTextSearchEngineTest)
#include "TextSearchEngineTest.moc"
