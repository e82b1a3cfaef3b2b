/*
 * Drives the rapid search and rapid replace panels through the editor's actions and key presses,
 * then checks what they leave behind: the editor's selection and text, the fields' text, focus and
 * colours, the window title used as a status line, and the search and replace histories.
 * TPanelsFixture starts an editor with one document and gives access to its editor, the search
 * commands and both panels. Trigger refreshes the actions before firing one, because a disabled
 * action does nothing. Tests set the shared history and search settings directly before opening a
 * panel, so those values are in place when the panel reads them.
 */
#include "app/ActionList.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "config/EditorConfig.h"
#include "config/HistoryConfig.h"
#include "config/TextSearchConfig.h"
#include "config/WinColor.h"
#include "search/RapidReplacePanel.h"
#include "search/RapidSearchPanel.h"
#include "search/SearchCommands.h"
#include "syntax/EditorBuffer.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "ui/ViewCommands.h"

#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {
// A started editor with one document holding `text`, its panels at hand.
struct TPanelsFixture
{
    explicit TPanelsFixture(const QString& text)
    {
        // Start comes first: everything after it reaches the form and the manager through the
        // fixture.
        Fixture.Start();
        // Focus moves only inside the active window.
        QApplication::setActiveWindow(Fixture.Form());
        // The text goes into the current module, and the caret goes to the start, where searches
        // begin.
        Fixture.Manager()->CurrentModule()->SetText(text);
        Editor()->setCursorPosition(0, 0);
    }
    QsciScintilla* Editor() const { return Fixture.Manager()->CurrentModule()->Editor(); }
    TSearchCommands* Commands() const { return Fixture.Manager()->SearchCommands(); }
    TRapidSearchPanel* SearchPanel() const { return Commands()->RapidSearchPanel; }
    TRapidReplacePanel* ReplacePanel() const { return Commands()->RapidReplacePanel; }
    void Trigger(QAction* action) const
    {
        // Actions reflect the current state only after UpdateActions; the QVERIFY records a
        // failure instead of letting a disabled action do nothing unnoticed.
        Fixture.Manager()->MainActions()->UpdateActions();
        QVERIFY(action->isEnabled());
        action->trigger();
    }
    // Anchor first and caret second, so a selection made backward reads as, for example, "2-0".
    QString Selection() const
    {
        const auto selection = TEditorBuffer(Editor()).Selection();
        return QString("%1-%2").arg(selection.Anchor).arg(selection.Caret);
    }
    // Types `text` into `field` and presses Enter there.
    static void Enter(QComboBox* field, const QString& text)
    {
        field->setEditText(text);
        QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    }
    // The window title carries the search status, such as the match count.
    QString Status() const { return Fixture.Form()->windowTitle(); }

    TEditorFixture Fixture;
};

// Editor colours (true) or white on red (false).
bool InEditorColours(QComboBox* field)
{
    // Compares the line edit's base and text colours with the editor's background and foreground
    // from the config, converted by TWinColor.
    const QPalette palette = field->lineEdit()->palette();
    return palette.color(QPalette::Base) == TWinColor::ToQColor(TEditorConfig::Values.Background)
           && palette.color(QPalette::Text) == TWinColor::ToQColor(TEditorConfig::Values.Foreground);
}

bool InFailureColours(QComboBox* field)
{
    const QPalette palette = field->lineEdit()->palette();
    return palette.color(QPalette::Base) == QColor(Qt::red) && palette.color(QPalette::Text) == QColor(Qt::white);
}
} // namespace

class TRapidPanelsTest : public QObject
{
    Q_OBJECT

private slots:
    // The selection, or else the word at the caret, becomes the query.
    void openingTakesTheSelectionOrTheWord()
    {
        TPanelsFixture f("hello wide world");
        // Column 8 is inside "wide" (columns 6 to 9) and nothing is selected, so the word at the
        // caret becomes the query.
        f.Editor()->setCursorPosition(0, 8);
        f.Trigger(f.Commands()->RapidSearchAction);
        QVERIFY(f.SearchPanel()->isVisible());
        QCOMPARE(f.SearchPanel()->RapidSearchQueryCombo->currentText(), QString("wide"));
        // The query reaches the engine as soon as the panel opens.
        QCOMPARE(f.Commands()->Engine().SearchQuery, QString("wide"));
        QVERIFY(f.SearchPanel()->RapidSearchQueryCombo->hasFocus());
        f.SearchPanel()->Close();

        // Columns 2 to 9 select "llo wid"; a selection wins over the word at the caret.
        f.Editor()->setSelection(0, 2, 0, 9);
        f.Trigger(f.Commands()->RapidReplaceAction);
        QVERIFY(f.ReplacePanel()->isVisible());
        // Opening the replace panel hides the search panel.
        QVERIFY(!f.SearchPanel()->isVisible());
        QCOMPARE(f.ReplacePanel()->ReplaceThisCombo->currentText(), QString("llo wid"));
        QVERIFY(f.ReplacePanel()->ReplaceThisCombo->hasFocus());
    }

    // The word the panel puts in its field is selected: typing replaces it.
    void prefilledFieldIsSelected_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("rapid search") << false;
        QTest::newRow("rapid replace") << true;
    }
    void prefilledFieldIsSelected()
    {
        QFETCH(bool, replace);
        TPanelsFixture f("alphaneedle needle");
        // The caret at column 3 is inside "alphaneedle", which is put in the field and selected,
        // so typing "needle" replaces it whole.
        f.Editor()->setCursorPosition(0, 3);
        f.Trigger(replace ? f.Commands()->RapidReplaceAction : f.Commands()->RapidSearchAction);
        QComboBox* field = replace ? f.ReplacePanel()->ReplaceThisCombo : f.SearchPanel()->RapidSearchQueryCombo;
        QVERIFY(field->lineEdit()->hasFocus());
        QCOMPARE(field->lineEdit()->selectedText(), QString("alphaneedle"));
        QTest::keyClicks(field->lineEdit(), "needle");
        QCOMPARE(field->currentText(), QString("needle"));
    }

    // Text typed over a history entry that differs only in case stays what
    // the field shows and what every Enter searches, also after the field
    // has lost the focus to the editor.
    void typedTextStaysAsTyped()
    {
        TPanelsFixture f("ab AB ab AB");
        // The history holds "ab", which differs from the typed "AB" only in case; case-sensitive
        // search lets "AB" find only the capitals.
        THistoryConfig::SearchQueries = {"ab"};
        TTextSearchConfig::Values.CaseSensitive = true;
        f.Trigger(f.Commands()->RapidSearchAction);
        QLineEdit* field = f.SearchPanel()->RapidSearchQueryCombo->lineEdit();
        QTest::keyClicks(field, "AB");
        QTest::keyClick(field, Qt::Key_Return);
        // Case-sensitive "AB" is found at 3, past the lower-case "ab" at 0.
        QCOMPARE(f.Selection(), QString("3-5"));
        QVERIFY(f.Editor()->hasFocus());
        // Reopening gives the field the focus again; its text must still be the typed "AB", not
        // the history's "ab".
        f.Trigger(f.Commands()->RapidSearchAction);
        QVERIFY(field->hasFocus());
        QCOMPARE(field->text(), QString("AB"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(f.Selection(), QString("3-5"));
        QCOMPARE(f.Commands()->Engine().SearchQuery, QString("AB"));
    }

    // With the default options each Enter starts at the top; F3 goes on.
    void enterStartsAtTheTopAndNextGoesOn()
    {
        // ab is at 0, 5 and 10.
        TPanelsFixture f("ab x ab x ab");
        f.Trigger(f.Commands()->RapidSearchAction);
        QComboBox* field = f.SearchPanel()->RapidSearchQueryCombo;
        f.Enter(field, "ab");
        QCOMPARE(f.Selection(), QString("0-2"));
        QVERIFY(f.Editor()->hasFocus());
        QCOMPARE(f.Status(), QString(" 3 coincidences for \"ab\" "));
        // A second Enter starts again at the top and selects 0-2 once more.
        f.Enter(field, "ab");
        QCOMPARE(f.Selection(), QString("0-2"));
        // Next goes on from the current match to 5-7.
        f.Trigger(f.Commands()->NextResultAction);
        QCOMPARE(f.Selection(), QString("5-7"));
        // Previous goes back to the first match and selects it backward, with the caret at 0:
        // "2-0".
        f.Trigger(f.Commands()->PrevResultAction);
        QCOMPARE(f.Selection(), QString("2-0"));
        // The query entered twice is kept only once in the history.
        QCOMPARE(THistoryConfig::SearchQueries, QStringList{"ab"});
    }

    // A failed search paints the field white on red and says so; the next
    // good one gives it the editor's colours back.
    void failedThenFoundColours_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("rapid search") << false;
        QTest::newRow("rapid replace") << true;
    }
    void failedThenFoundColours()
    {
        QFETCH(bool, replace);
        TPanelsFixture f("one two");
        f.Trigger(replace ? f.Commands()->RapidReplaceAction : f.Commands()->RapidSearchAction);
        QComboBox* field = replace ? f.ReplacePanel()->ReplaceThisCombo : f.SearchPanel()->RapidSearchQueryCombo;
        if (replace)
            f.ReplacePanel()->ReplaceWithThisCombo->setEditText("2");
        QVERIFY(InEditorColours(field));
        f.Enter(field, "three");
        QVERIFY(InFailureColours(field));
        // The failed text is left selected, ready to be typed over.
        QCOMPARE(field->lineEdit()->selectedText(), QString("three"));
        QCOMPARE(f.Status(), QString(" No \"three\" found "));
        // A failed search starts no special line search; the successful one below does.
        QVERIFY(!f.Commands()->InSpecialLineSearch());
        f.Enter(field, "two");
        QVERIFY(InEditorColours(field));
        QVERIFY(f.Commands()->InSpecialLineSearch());
        // The replace panel turns the found "two" into "2"; the search panel leaves the text
        // alone.
        QCOMPARE(f.Editor()->text(), replace ? QString("one 2") : QString("one two"));
    }

    // Replacing a text by itself skips every match: not found.
    void rapidReplaceByItselfIsNotFound()
    {
        TPanelsFixture f("foo foo");
        f.Trigger(f.Commands()->RapidReplaceAction);
        f.ReplacePanel()->ReplaceWithThisCombo->setEditText("foo");
        // Each foo would be replaced by the same text, so nothing counts as found and the text
        // stays as it was.
        f.Enter(f.ReplacePanel()->ReplaceThisCombo, "foo");
        QVERIFY(InFailureColours(f.ReplacePanel()->ReplaceThisCombo));
        QCOMPARE(f.Status(), QString(" No \"foo\" found "));
        QCOMPARE(f.Editor()->text(), QString("foo foo"));
    }

    // Enter in the replacement field replaces too, all matches unasked; the
    // texts go into their histories.
    void rapidReplaceReplacesAll()
    {
        TPanelsFixture f("a-a-a");
        f.Trigger(f.Commands()->RapidReplaceAction);
        f.ReplacePanel()->ReplaceThisCombo->setEditText("a");
        f.Enter(f.ReplacePanel()->ReplaceWithThisCombo, "b");
        QCOMPARE(f.Editor()->text(), QString("b-b-b"));
        // The list of questions the fixture answered stays empty: all three a's are replaced
        // without asking.
        QCOMPARE(f.Fixture.Answers().Asked(), QStringList());
        QVERIFY(f.Commands()->IsRapidReplace());
        QCOMPARE(THistoryConfig::SearchQueries, QStringList{"a"});
        QCOMPARE(THistoryConfig::ReplaceQueries, QStringList{"b"});
        // After the replacement no "a" is left, so the status counts 0.
        QCOMPARE(f.Status(), QString(" 0 coincidences for \"a\" "));
    }

    void rapidReplaceOnlyInTheSelection_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("result");
        QTest::newRow("with a selection") << true << "a b b a";
        QTest::newRow("without one") << false << "b b b b";
    }
    void rapidReplaceOnlyInTheSelection()
    {
        QFETCH(bool, selected);
        QFETCH(QString, result);
        TPanelsFixture f("a a a a");
        // With OnlySelection on, a selection limits the replacement; without one, the whole text
        // is used.
        TTextSearchConfig::Values.OnlySelection = true;
        f.Trigger(f.Commands()->RapidReplaceAction);
        if (selected)
            TEditorBuffer(f.Editor()).Select({2, 5});
        f.ReplacePanel()->ReplaceThisCombo->setEditText("a");
        f.Enter(f.ReplacePanel()->ReplaceWithThisCombo, "b");
        QCOMPARE(f.Editor()->text(), result);
    }

    // Each opening fills the lists afresh from the histories.
    void reopeningDoesNotRepeatHistory()
    {
        TPanelsFixture f("text");
        THistoryConfig::SearchQueries = {"one", "two"};
        THistoryConfig::ReplaceQueries = {"three"};
        // Three full open-close cycles: if an opening added the histories to the lists again, they
        // would hold more than two and one entries.
        for (int i = 0; i < 3; ++i) {
            f.Trigger(f.Commands()->RapidReplaceAction);
            f.Trigger(f.Commands()->CloseReplaceAction);
            f.Trigger(f.Commands()->RapidSearchAction);
            f.Trigger(f.Commands()->CloseSearchAction);
        }
        f.Trigger(f.Commands()->RapidReplaceAction);
        QCOMPARE(f.ReplacePanel()->ReplaceThisCombo->count(), 2);
        QCOMPARE(f.ReplacePanel()->ReplaceWithThisCombo->count(), 1);
        f.Trigger(f.Commands()->RapidSearchAction);
        QCOMPARE(f.SearchPanel()->RapidSearchQueryCombo->count(), 2);
    }

    // Releasing Escape in the editor area hides both panels and ends the marking.
    void escapeHidesThePanels()
    {
        TPanelsFixture f("foo bar");
        f.Trigger(f.Commands()->RapidSearchAction);
        f.Enter(f.SearchPanel()->RapidSearchQueryCombo, "foo");
        QVERIFY(f.Commands()->InSpecialLineSearch());
        // Reopening puts the focus in the field; Escape is only released, on whatever widget has
        // the focus.
        f.Trigger(f.Commands()->RapidSearchAction);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!f.SearchPanel()->isVisible());
        QVERIFY(!f.Commands()->InSpecialLineSearch());
        QVERIFY(f.Editor()->hasFocus());

        f.Trigger(f.Commands()->RapidReplaceAction);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!f.ReplacePanel()->isVisible());
    }

    // Opening the replace panel only hides the search panel: the marking stays.
    void replacePanelKeepsTheMarking()
    {
        TPanelsFixture f("foo bar");
        f.Trigger(f.Commands()->RapidSearchAction);
        f.Enter(f.SearchPanel()->RapidSearchQueryCombo, "foo");
        f.Trigger(f.Commands()->RapidReplaceAction);
        QVERIFY(!f.SearchPanel()->isVisible());
        QVERIFY(f.Commands()->InSpecialLineSearch());
        // Opening the search panel again hides the replace panel, and this time the marking ends.
        f.Trigger(f.Commands()->RapidSearchAction);
        QVERIFY(!f.ReplacePanel()->isVisible());
        QVERIFY(!f.Commands()->InSpecialLineSearch());
    }

    // Cut, copy and paste work on the focused field of a panel.
    void clipboardCommandsReachTheFields()
    {
        TPanelsFixture f("hello");
        f.Trigger(f.Commands()->RapidSearchAction);
        QLineEdit* box = f.SearchPanel()->RapidSearchQueryCombo->lineEdit();
        // Selecting the text in the field makes it the box ViewCommands reports as focused, so the
        // clipboard commands act on it.
        box->selectAll();
        QCOMPARE(f.Fixture.Manager()->ViewCommands()->FocusedRapidBox(), box);
    }

    void commandsNeedTextOrAQuery()
    {
        TPanelsFixture f("");
        // An empty document with no query disables all three actions.
        f.Fixture.Manager()->MainActions()->UpdateActions();
        QVERIFY(!f.Commands()->RapidSearchAction->isEnabled());
        QVERIFY(!f.Commands()->RapidReplaceAction->isEnabled());
        QVERIFY(!f.Commands()->SearchNextAction->isEnabled());
        f.Editor()->setText("x");
        f.Commands()->Engine().SearchQuery = "x";
        // With text and a query in place, the actions are enabled again once UpdateActions runs.
        f.Fixture.Manager()->MainActions()->UpdateActions();
        QVERIFY(f.Commands()->RapidSearchAction->isEnabled());
        QVERIFY(f.Commands()->SearchNextAction->isEnabled());
    }
};

TOVEL_TEST(TRapidPanelsTest)
#include "RapidPanelsTest.moc"
