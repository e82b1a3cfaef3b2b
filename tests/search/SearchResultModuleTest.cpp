#include "app/ActionList.h"
#include "app/EditorModule.h"
#include "app/ManagerModule.h"
#include "config/TextSearchConfig.h"
#include "search/FilesSearchCommands.h"
#include "search/RapidSearchPanel.h"
#include "search/SearchCommands.h"
#include "search/SearchLineMarker.h"
#include "search/SearchResultManagerModule.h"
#include "search/SearchResultModule.h"
#include "syntax/EditorBuffer.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"

#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

namespace {
// A started editor and a results tab for files written into its home.
struct TResultsFixture
{
    TResultsFixture() { Fixture.Start(); }

    TSearchCommands* Commands() const { return Fixture.Manager()->SearchCommands(); }
    TTextSearchEngine& Engine() const { return Commands()->Engine(); }
    TEditorModule* Current() const { return Fixture.Manager()->CurrentModule(); }

    // A results tab for `query` over the files, one line each, in this
    // order; it opens the first one.
    TSearchResultModule* ShowResults(const TFilesQuery& query, const QStringList& paths) const
    {
        QList<TFileMatches> results;
        for (const QString& path : paths)
            results.append({.Path = path, .Size = QFileInfo(path).size(), .Matches = 1});
        return Fixture.Manager()->FilesSearchCommands()->Results()->CreateNewResultTab(query, results);
    }

    void Trigger(QAction* action) const
    {
        Fixture.Manager()->MainActions()->UpdateActions();
        QVERIFY(action->isEnabled());
        action->trigger();
    }

    // One letter a line of the current document: "x" marked, "-" not.
    QString MarkedLines() const
    {
        TEditorBuffer buffer(Current()->Editor());
        QString lines;
        for (long line = 0; line < buffer.LineCount(); ++line) {
            if (buffer.LineStart(line) == buffer.LineEnd(line))
                continue;
            const bool marked = buffer.HasMarker(line, TSearchLineMarker::Marker)
                                && buffer.HasIndicator(TSearchLineMarker::Indicator, buffer.LineStart(line));
            lines += marked ? u'x' : u'-';
        }
        return lines;
    }

    TEditorFixture Fixture;
};

TFilesQuery Query(const QString& text, bool regExp = false, bool caseSensitive = false, bool wholeWords = false)
{
    TFilesQuery query;
    query.Text = text;
    query.RegExp = regExp;
    query.Options.CaseSensitive = caseSensitive;
    query.Options.WholeWords = wholeWords;
    return query;
}
} // namespace

// Opening a line of a results tab searches its query in the file as a search
// in the document would: the match selected, the lines holding the query
// marked with the tab's options, and the query left for the next result.
class TSearchResultModuleTest : public QObject
{
    Q_OBJECT

private slots:
    void openedLineMarksQueryLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("regExp");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("markedAfterNext");

        const QString words = "bar\nFoo x\nfood\nfoo\n";
        QTest::newRow("any case") << words << "foo" << false << false << false << "Foo" << "-xxx" << "-xxx";
        QTest::newRow("case sensitive") << words << "foo" << false << true << false << "foo" << "--xx" << "--xx";
        QTest::newRow("whole words") << words << "foo" << false << false << true << "Foo" << "-x-x" << "-x-x";
        QTest::newRow("whole words in case")
            << "bar\nFoo x\nfoo\nfood foo\n" << "foo" << false << true << true << "foo" << "--xx" << "--xx";
        // Each line is searched on its own, so the anchors hold at its ends.
        QTest::newRow("regular expression")
            << "xfoo\nfo\nbar\nFOOO\n" << "^fo+$" << true << false << false << "fo" << "-x-x" << "-x-x";
        // Whole words mean nothing to a regular expression.
        QTest::newRow("regular expression in case")
            << "F.O\nf-o x\nbar\nxfxo\n" << "f.o" << true << true << true << "f-o" << "-x-x" << "-x-x";
        // A file without the query at all (changed since the search): the
        // marking is on, with nothing to show.
        QTest::newRow("not in the file") << words << "nowhere" << false << false << false << "" << "----" << "----";
    }
    void openedLineMarksQueryLines()
    {
        QFETCH(QString, text);
        QFETCH(QString, query);
        QFETCH(bool, regExp);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, wholeWords);
        QFETCH(QString, selected);
        QFETCH(QString, marked);
        QFETCH(QString, markedAfterNext);
        TResultsFixture f;
        const QString path = f.Fixture.Environment().WriteFile("tree/a.txt", text.toUtf8());
        f.ShowResults(Query(query, regExp, caseSensitive, wholeWords), {path});

        QVERIFY(f.Current());
        QCOMPARE(f.Current()->FilePath(), path);
        QCOMPARE(f.Current()->Editor()->selectedText(), selected);
        QVERIFY(f.Commands()->InSpecialLineSearch());
        QCOMPARE(f.MarkedLines(), marked);
        // The next search goes on with the tab's query and options, from the caret.
        const TTextSearchEngine& engine = f.Engine();
        QCOMPARE(engine.SearchQuery, query);
        QCOMPARE(engine.RegExp, regExp);
        QCOMPARE(engine.CaseSensitive, caseSensitive);
        QCOMPARE(engine.WholeWords, wholeWords);
        QVERIFY(engine.FromCursor);

        if (selected.isEmpty())
            return;
        int line = 0, index = 0;
        f.Current()->Editor()->getCursorPosition(&line, &index);
        f.Trigger(f.Commands()->SearchNextAction);
        int nextLine = 0;
        f.Current()->Editor()->getCursorPosition(&nextLine, &index);
        QVERIFY2(nextLine > line, "the next result is a later match of the tab's query");
        QCOMPARE(f.MarkedLines(), markedAfterNext);
        QVERIFY(f.Fixture.Answers().Unexpected().isEmpty());
    }

    // A document marked before for the same text, by a search as text in
    // any case, shows the tab's options once it is shown again.
    void otherDocumentTakesTheTabsOptions()
    {
        TResultsFixture f;
        TEditorModule* first = f.Fixture.Open(f.Fixture.Environment().WriteFile("tree/a.txt", "foo\nFOO bar\nfoobar\n"));
        QVERIFY(first);
        f.Engine().SearchQuery = "foo";
        f.Trigger(f.Commands()->SearchNextAction);
        QCOMPARE(f.MarkedLines(), QString("xxx"));

        const QString second = f.Fixture.Environment().WriteFile("tree/b.txt", "Foo\nfoo\n");
        f.ShowResults(Query("foo", false, true, true), {second});
        QCOMPARE(f.Current()->FilePath(), second);
        QCOMPARE(f.MarkedLines(), QString("-x"));
        f.Fixture.Manager()->ActivateEditor(first);
        QCoreApplication::processEvents();
        QCOMPARE(f.MarkedLines(), QString("x--"));
    }

    // A search from the rapid panel after a results tab marks its query as
    // text in any case, even when it is the tab's query.
    void panelSearchMarksAsText()
    {
        TResultsFixture f;
        const QString path = f.Fixture.Environment().WriteFile("tree/a.txt", "Foo\nfoo\nbar\n");
        f.ShowResults(Query("foo", false, true), {path});
        QCOMPARE(f.MarkedLines(), QString("-x-"));

        TTextSearchConfig::Values.CaseSensitive = true;
        f.Trigger(f.Commands()->RapidSearchAction);
        QComboBox* field = f.Commands()->RapidSearchPanel->RapidSearchQueryCombo;
        field->setEditText("foo");
        QTest::keyClick(field->lineEdit(), Qt::Key_Return);
        QCOMPARE(f.Current()->Editor()->selectedText(), QString("foo"));
        QCOMPARE(f.MarkedLines(), QString("xx-"));
    }

    // A query the panel did not find replaces the tab's; when the next
    // result finds it, it is marked as text in any case, not with the
    // options the tab gave its own query.
    void nextResultAfterFailedPanelSearch()
    {
        TResultsFixture f;
        const QString path = f.Fixture.Environment().WriteFile("tree/a.txt", "Foo\nfoo\nbar\n");
        f.ShowResults(Query("foo", false, true), {path});
        QCOMPARE(f.MarkedLines(), QString("-x-"));

        TTextSearchConfig::Values.FromCursor = true;
        f.Trigger(f.Commands()->RapidSearchAction);
        TEditorBuffer buffer(f.Current()->Editor());
        buffer.SetEmptySelection(buffer.Length());
        QComboBox* field = f.Commands()->RapidSearchPanel->RapidSearchQueryCombo;
        field->setEditText("BAR");
        QTest::keyClick(field->lineEdit(), Qt::Key_Return);
        QVERIFY(!f.Commands()->InSpecialLineSearch());
        QCOMPARE(f.MarkedLines(), QString("---"));

        buffer.SetEmptySelection(0);
        f.Trigger(f.Commands()->SearchNextAction);
        QCOMPARE(f.Current()->Editor()->selectedText(), QString("bar"));
        QCOMPARE(f.MarkedLines(), QString("--x"));
    }

    // The direction and the selection-only choice stay as the last search
    // left them: backwards from the start of a file just opened finds
    // nothing, and the marking still shows the tab's query.
    void openKeepsDirection()
    {
        TResultsFixture f;
        const QString path = f.Fixture.Environment().WriteFile("tree/a.txt", "bar\nfoo\n");
        f.Engine().Backward = true;
        f.ShowResults(Query("foo"), {path});
        QCOMPARE(f.Current()->FilePath(), path);
        QVERIFY(!f.Current()->Editor()->hasSelectedText());
        QCOMPARE(TEditorBuffer(f.Current()->Editor()).Caret(), 0L);
        QVERIFY(f.Engine().Backward);
        QCOMPARE(f.MarkedLines(), QString("-x"));
    }
};

TOVEL_TEST(TSearchResultModuleTest)
#include "SearchResultModuleTest.moc"
