/*
 * Drives the search, replace and search-in-files dialogs in a started editor and checks what they
 * leave behind. Each test sets saved options or history, opens a dialog through its action or
 * shortcut, and acts on it from a timer that fires while the dialog is up. It then checks the
 * editor text and selection, the search engine, the saved config and the questions the fixture was
 * asked. TDialogsFixture pairs the editor fixture with a starting document. THelpCatcher records
 * the file URLs the desktop is asked to open, so F1 can be checked without launching anything.
 */
#include "app/ActionList.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "config/HistoryConfig.h"
#include "config/TextSearchConfig.h"
#include "search/FilesSearchCommands.h"
#include "search/ReplaceForm.h"
#include "search/SearchCommands.h"
#include "search/SearchForm.h"
#include "search/SearchInFilesForm.h"
#include "syntax/EditorBuffer.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "ui/ProgramHelp.h"

#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

// Catches what the program hands the desktop to open.
class THelpCatcher : public QObject
{
    Q_OBJECT

public:
    // Registers the Open slot as the handler for file URLs, so desktop requests to open a local
    // file land in Urls. The destructor removes it again so later tests get the normal handler.
    THelpCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~THelpCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> Urls;

public slots:
    void Open(const QUrl& url) { Urls.append(url); }
};

namespace {
// One started editor whose current document holds the given text.
struct TDialogsFixture
{
    explicit TDialogsFixture(const QString& text)
    {
        Fixture.Start();
        Fixture.Manager()->CurrentModule()->SetText(text);
        // The caret starts at the document's start unless a test moves it, so searches from the
        // cursor begin there.
        Editor()->setCursorPosition(0, 0);
    }
    QsciScintilla* Editor() const { return Fixture.Manager()->CurrentModule()->Editor(); }
    TSearchCommands* Commands() const { return Fixture.Manager()->SearchCommands(); }
    // Runs `action`; `whileShown` acts in its dialog and closes it.
    void Run(QAction* action, std::function<void(TSearchForm*)> whileShown) const
    {
        // The replace action maps to the replace form and every other action to the search form,
        // so callers pass only the action.
        TSearchForm* form = action == Commands()->ReplaceAction ? Commands()->ReplaceForm : Commands()->SearchForm;
        bool shown = false;
        // The check can only run if trigger itself runs an event loop while the dialog is open, as
        // a modal dialog does. `shown` records whether the form was visible when the timer fired.
        QTimer::singleShot(0, form, [&] {
            shown = form->isVisible();
            whileShown(form);
            // Rejecting a dialog that whileShown left open lets trigger return; otherwise the test
            // would hang in the dialog's loop.
            if (form->isVisible())
                form->reject();
        });
        // Enabled states are refreshed first because triggering a disabled QAction does nothing,
        // which would surface as a failed `shown` check.
        Fixture.Manager()->MainActions()->UpdateActions();
        QVERIFY(action->isEnabled());
        action->trigger();
        // A failed QVERIFY here, or inside a whileShown lambda, returns only from that function,
        // so the test body keeps running after the failure is recorded.
        QVERIFY(shown);
    }
    QString Selection() const
    {
        // Formatted as anchor-caret, so "11-8" means a selection anchored at 11 with the caret at
        // 8, i.e. made backwards.
        const auto selection = TEditorBuffer(Editor()).Selection();
        return QString("%1-%2").arg(selection.Anchor).arg(selection.Caret);
    }

    TEditorFixture Fixture;
};
} // namespace

class TSearchDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    // Alt+F is also the File menu's mnemonic; the command wins. Alt+R too.
    void advancedKeysReachTheirCommands_data()
    {
        // Each row gives the letter pressed with Alt and whether it should open the replace form
        // rather than the search form.
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("replace");
        QTest::newRow("Alt+F") << int(Qt::Key_F) << false;
        QTest::newRow("Alt+R") << int(Qt::Key_R) << true;
    }
    void advancedKeysReachTheirCommands()
    {
        QFETCH(int, key);
        QFETCH(bool, replace);
        TDialogsFixture f("alpha");
        TSearchForm* form = replace ? f.Commands()->ReplaceForm : f.Commands()->SearchForm;
        // Two presses check that the shortcut still opens the dialog after it has been closed
        // once.
        for (int press = 0; press < 2; ++press) {
            bool shown = false;
            // Pressing Alt alone lets events run before the dialog shows.
            std::function<void()> closeWhenShown = [&] {
                if (!form->isVisible()) {
                    QTimer::singleShot(10, form, closeWhenShown);
                    return;
                }
                shown = true;
                form->reject();
            };
            QTimer::singleShot(0, form, closeWhenShown);
            // The main window is made active and the editor focused so the Alt shortcut is
            // resolved in the main window rather than dropped.
            QApplication::setActiveWindow(f.Fixture.Form());
            f.Editor()->setFocus();
            QTest::keyClick(f.Editor(), Qt::Key(key), Qt::AltModifier);
            // QTRY_VERIFY keeps processing events until `shown` turns true or its timeout passes,
            // giving the rescheduling timer time to run.
            QTRY_VERIFY(shown);
        }
    }

    // Every opening sets the controls from the saved options and takes the
    // word at the caret, not the selection.
    void openingShowsTheSavedOptions()
    {
        TDialogsFixture f("alpha beta gamma");
        // Set after the fixture starts but before the dialog opens, so it is the opening that must
        // read them. FromCursor=false maps to Globally, OnlySelection to Selection and BackwardDir
        // to Backward.
        TTextSearchConfig::Values = {.WholeWords = true, .FromCursor = false, .OnlySelection = true,
                                     .CaseSensitive = true, .UseRegExp = false, .BackwardDir = true};
        f.Editor()->setSelection(0, 0, 0, 3);
        // Column 8 lies inside "beta" (b at 6), which the query field must take in place of the
        // earlier selection "alp".
        f.Editor()->setCursorPosition(0, 8);
        f.Run(f.Commands()->SearchAction, [](TSearchForm* form) {
            QCOMPARE(form->SearchQueryComboBox->currentText(), QString("beta"));
            QVERIFY(form->GloballyRadio->isChecked() && !form->FromCursorRadio->isChecked());
            QVERIFY(form->SelectionRadio->isChecked() && !form->AllTextRadio->isChecked());
            QVERIFY(form->BackwardRadio->isChecked() && !form->ForwardRadio->isChecked());
            QVERIFY(form->WholeWordsCheckBox->isChecked());
            QVERIFY(form->CaseSensitiveCheckBox->isChecked());
            QVERIFY(!form->RegExpCheckBox->isChecked());
            // Focus can only be checked when some window is active; without an active window the
            // check passes.
            QVERIFY(form->SearchQueryComboBox->hasFocus() || !QApplication::activeWindow());
        });
    }

    // "Go!" makes the choices the saved options, in Search.ini, and searches.
    void goSavesTheOptionsAndSearches()
    {
        TDialogsFixture f("one two one");
        f.Run(f.Commands()->SearchAction, [](TSearchForm* form) {
            form->SearchQueryComboBox->setEditText("one");
            form->BackwardRadio->setChecked(true);
            form->GloballyRadio->setChecked(true);
            form->CaseSensitiveCheckBox->setChecked(true);
            form->GoButton->click();
        });
        // A global backward search starts at the end, so it finds the second "one" at 8-11. The
        // selection is anchored at 11 with the caret at 8.
        QCOMPARE(f.Selection(), QString("11-8"));
        QVERIFY(f.Commands()->InSpecialLineSearch());
        // Clearing Values and reloading proves the options came back from the saved file rather
        // than from memory.
        TTextSearchConfig::Values = {};
        TTextSearchConfig::LoadConfig();
        // Only fields that differ from TValues defaults are listed; FromCursor is false because
        // Globally was chosen.
        const TTextSearchConfig::TValues expected{.FromCursor = false, .CaseSensitive = true, .BackwardDir = true};
        QVERIFY(TTextSearchConfig::Values == expected);
        QCOMPARE(THistoryConfig::SearchQueries, QStringList{"one"});
        // The next search goes on from the caret.
        QVERIFY(f.Commands()->Engine().FromCursor);
    }

    // The word at the caret is selected in the query field, so typing
    // replaces it; typed text that differs only in case from a history
    // entry is searched as typed.
    void searchRunsTheTypedText()
    {
        // Scintilla positions count UTF-8 bytes: "école" takes 6, the space is at 6, and "ÉCOLE"
        // spans 7-13.
        TDialogsFixture f(QString::fromUtf8("école ÉCOLE"));
        // A history entry that differs only in case would show up as the wrong query if completion
        // replaced the typed text.
        THistoryConfig::SearchQueries = {QString::fromUtf8("école")};
        TTextSearchConfig::Values.CaseSensitive = true;
        f.Run(f.Commands()->SearchAction, [](TSearchForm* form) {
            QApplication::setActiveWindow(form);
            QLineEdit* field = form->SearchQueryComboBox->lineEdit();
            QCOMPARE(field->selectedText(), QString::fromUtf8("école"));
            QTest::keyClicks(field, QString::fromUtf8("ÉCOLE"));
            // Return presses the dialog's default button, which searches and closes the form.
            QTest::keyClick(field, Qt::Key_Return);
            QVERIFY(!form->isVisible());
        });
        QCOMPARE(f.Commands()->Engine().SearchQuery, QString::fromUtf8("ÉCOLE"));
        QCOMPARE(f.Selection(), QString("7-13"));
    }

    // The replacement typed over a history entry that differs only in case
    // is the one asked about and put in.
    void replaceConfirmsTheTypedText()
    {
        TDialogsFixture f("hello world");
        THistoryConfig::ReplaceQueries = {"IN"};
        // Only this exact question gets Yes; Asked later lists every question shown, so a question
        // naming "IN" would fail the final checks.
        f.Fixture.Answers().Answer("Confirm replace \"world\" by \"in\"?", QMessageBox::Yes);
        f.Run(f.Commands()->ReplaceAction, [](TSearchForm* form) {
            auto* replaceForm = static_cast<TReplaceForm*>(form);
            QApplication::setActiveWindow(form);
            QTest::keyClicks(form->SearchQueryComboBox->lineEdit(), "world");
            QLineEdit* replacement = replaceForm->ReplaceTextComboBox->lineEdit();
            replacement->setFocus();
            // Selecting everything first makes the typed "in" replace whatever text the field
            // already holds.
            replacement->selectAll();
            QTest::keyClicks(replacement, "in");
            QTest::keyClick(replacement, Qt::Key_Return);
            QVERIFY(!form->isVisible());
        });
        QCOMPARE(f.Fixture.Answers().Asked(), QStringList{"Confirm replace \"world\" by \"in\"?"});
        QCOMPARE(f.Editor()->text(), QString("hello in"));
    }

    // F1 opens the program's guide from the search dialogs.
    void helpKey_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("search") << "search";
        QTest::newRow("replace") << "replace";
        QTest::newRow("search in files") << "files";
    }
    void helpKey()
    {
        QFETCH(QString, dialog);
        TDialogsFixture f("text");
        THelpCatcher catcher;
        // The files dialog is not opened by an action, so it is shown directly and closed with its
        // Cancel button.
        if (dialog == "files") {
            TSearchInFilesForm* form = f.Fixture.Manager()->FilesSearchCommands()->SearchForm();
            form->show();
            QApplication::setActiveWindow(form);
            QTest::keyClick(form->SearchQueryComboBox->lineEdit(), Qt::Key_F1);
            form->CancelButton->click();
        } else {
            f.Run(dialog == "replace" ? f.Commands()->ReplaceAction : f.Commands()->SearchAction, [](TSearchForm* form) {
                QApplication::setActiveWindow(form);
                QTest::keyClick(form->SearchQueryComboBox->lineEdit(), Qt::Key_F1);
            });
        }
        QCOMPARE(catcher.Urls.size(), 1);
        // Exactly one open request must be made, for the guide's index page for "en-US".
        QCOMPARE(catcher.Urls[0].toLocalFile(), TProgramHelp::IndexPath("en-US"));
    }

    void notFoundIsReported()
    {
        TDialogsFixture f("one");
        // Set beforehand so the test can see a failed search clear it.
        f.Commands()->SetInSpecialLineSearch(true);
        f.Run(f.Commands()->SearchAction, [](TSearchForm* form) {
            form->SearchQueryComboBox->setEditText("two");
            form->GoButton->click();
        });
        QVERIFY(!f.Commands()->InSpecialLineSearch());
        // The not-found message appears in the main window's title, padded with a space at each
        // end.
        QCOMPARE(f.Fixture.Form()->windowTitle(), QString(" No \"two\" found "));
    }

    // Cancel keeps the word at the caret as the query for next result.
    void cancelThenNextResult()
    {
        TDialogsFixture f("x word y word");
        // Column 3 is inside the first "word" (w at 2), which becomes the query even though the
        // dialog is cancelled.
        f.Editor()->setCursorPosition(0, 3);
        f.Run(f.Commands()->SearchAction, [](TSearchForm* form) { form->CancelButton->click(); });
        QCOMPARE(f.Commands()->Engine().SearchQuery, QString("word"));
        f.Fixture.Manager()->MainActions()->UpdateActions();
        f.Commands()->SearchNextAction->trigger();
        QCOMPARE(f.Editor()->selectedText(), QString("word"));
    }

    // "Selection" without a selection searches the whole document.
    void selectionWithoutOneSearchesAll()
    {
        TDialogsFixture f("a b a");
        // YesToAll answers the first question and covers every later match, so only one question
        // is asked for the two matches.
        f.Fixture.Answers().Answer("Confirm replace \"a\" by \"c\"?", QMessageBox::YesToAll);
        f.Run(f.Commands()->ReplaceAction, [](TSearchForm* form) {
            auto* replaceForm = static_cast<TReplaceForm*>(form);
            replaceForm->SearchQueryComboBox->setEditText("a");
            replaceForm->ReplaceTextComboBox->setEditText("c");
            replaceForm->SelectionRadio->setChecked(true);
            replaceForm->GoButton->click();
        });
        QCOMPARE(f.Editor()->text(), QString("c b c"));
        QCOMPARE(f.Fixture.Answers().Asked().size(), 1);
    }

    // After a rapid replace, advanced replace asks about every match.
    void advancedReplaceAsksAfterARapidOne()
    {
        TDialogsFixture f("a b a");
        // The rapid-replace flag is set beforehand; with only Yes given, the advanced replace must
        // ask once per match, two times for the two "a"s.
        f.Commands()->SetIsRapidReplace(true);
        f.Fixture.Answers().Answer("Confirm replace \"a\" by \"c\"?", QMessageBox::Yes);
        f.Run(f.Commands()->ReplaceAction, [](TSearchForm* form) {
            auto* replaceForm = static_cast<TReplaceForm*>(form);
            replaceForm->SearchQueryComboBox->setEditText("a");
            replaceForm->ReplaceTextComboBox->setEditText("c");
            replaceForm->GoButton->click();
        });
        QCOMPARE(f.Editor()->text(), QString("c b c"));
        QCOMPARE(f.Fixture.Answers().Asked().size(), 2);
        QCOMPARE(THistoryConfig::ReplaceQueries, QStringList{"c"});
    }

    void clearHistoryButton_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QStringList>("queries");
        QTest::addColumn<QStringList>("replacements");
        QTest::addColumn<QString>("caption");
        // The search dialog's caption counts the search queries: three give "Clear 3 queries now".
        // In the "none" row it stays hidden even though a replacement exists. The replace row
        // shows "one query" although there are two search queries, because that dialog counts its
        // single replacement.
        QTest::newRow("search: its queries") << false << QStringList{"a", "b", "c"} << QStringList{}
                                             << "Clear 3 queries now";
        QTest::newRow("search: none") << false << QStringList{} << QStringList{"x"} << "";
        QTest::newRow("replace: its replacements") << true << QStringList{"a", "b"} << QStringList{"x"}
                                                   << "Clear one query now";
    }
    void clearHistoryButton()
    {
        QFETCH(bool, replace);
        QFETCH(QStringList, queries);
        QFETCH(QStringList, replacements);
        QFETCH(QString, caption);
        TDialogsFixture f("text");
        THistoryConfig::SearchQueries = queries;
        THistoryConfig::ReplaceQueries = replacements;
        // Captured by reference so the lambda reads this row's caption.
        f.Run(replace ? f.Commands()->ReplaceAction : f.Commands()->SearchAction, [&](TSearchForm* form) {
            QCOMPARE(form->ClearHistoryButton->isVisible(), !caption.isEmpty());
            if (!caption.isEmpty())
                QCOMPARE(form->ClearHistoryButton->text(), caption);
        });
    }

    // The search dialog asks and empties the queries; the replace dialog
    // asks once and empties both histories.
    void clearingHistory_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("replacementsLeft");
        // The search dialog asks about its 2 queries and leaves the replacement. The replace
        // dialog asks about its one replacement yet also empties the search queries.
        QTest::newRow("search") << false << "Confirm you want delete 2 search queries from the history?"
                                << QStringList{"x"};
        QTest::newRow("replace") << true << "Confirm you want delete one replace query from the history?"
                                 << QStringList{};
    }
    void clearingHistory()
    {
        QFETCH(bool, replace);
        QFETCH(QString, question);
        QFETCH(QStringList, replacementsLeft);
        TDialogsFixture f("text");
        THistoryConfig::SearchQueries = {"a", "b"};
        THistoryConfig::ReplaceQueries = {"x"};
        f.Fixture.Answers().Answer(question, QMessageBox::Yes);
        f.Run(replace ? f.Commands()->ReplaceAction : f.Commands()->SearchAction, [](TSearchForm* form) {
            form->ClearHistoryButton->click();
            // The query list empties and the button hides while the dialog is still open, without
            // waiting for it to close.
            QCOMPARE(form->SearchQueryComboBox->count(), 0);
            QVERIFY(!form->ClearHistoryButton->isVisible());
        });
        QCOMPARE(f.Fixture.Answers().Asked(), QStringList{question});
        QCOMPARE(THistoryConfig::SearchQueries, QStringList());
        QCOMPARE(THistoryConfig::ReplaceQueries, replacementsLeft);
    }
};

TOVEL_TEST(TSearchDialogsTest)
#include "SearchDialogsTest.moc"
