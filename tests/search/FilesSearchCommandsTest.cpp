/*
 * Runs the search-in-files and replace-in-files dialogs inside a started editor fixture, on trees
 * written under the fixture's home folder. Fill sets a dialog's query, folders, masks and flags,
 * and GoAndWait starts a search and blocks until its Finished signal. The tests then inspect the
 * results tab strip, the opened editor and its selection, file bytes and modes on disk, the
 * history settings and the message boxes recorded by the scripted answers. Each test builds its
 * own fixture.
 */
#include "app/ChangeMonitor.h"
#include "app/EditorModule.h"
#include "app/ActionList.h"
#include "app/MainForm.h"
#include "app/MenuContainer.h"
#include "app/ManagerModule.h"
#include "config/HistoryConfig.h"
#include "config/TextSearchConfig.h"
#include "search/FilesSearch.h"
#include "search/FilesSearchCommands.h"
#include "search/ReplaceInFilesForm.h"
#include "search/SearchCommands.h"
#include "search/SearchInFilesForm.h"
#include "search/SearchResultManagerModule.h"
#include "search/SearchResultModule.h"
#include "search/SearchResultsModel.h"
#include "syntax/EditorBuffer.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/PermissionChecks.h"
#include "tests/common/TestMain.h"

#include <Qsci/qsciscintilla.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QSpinBox>
#include <QTimeEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include <sys/stat.h>

#include "ui/ManagerForm.h"
#include "ui/PageControl.h"

namespace {
// Returns a marker text on failure, so an unreadable file never equals the expected bytes.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Prepends the FF FE mark to the text's 16-bit units, two bytes per unit up to the terminating
// zero.
QByteArray Utf16(const char16_t* text)
{
    return QByteArray("\xFF\xFE", 2)
        + QByteArray(reinterpret_cast<const char*>(text), qsizetype(std::char_traits<char16_t>::length(text) * 2));
}
} // namespace

// The search-in-files and replace-in-files dialogs in a running editor: the
// search on its threads, the results tab, opening a line, and rewriting.
class TFilesSearchCommandsTest : public QObject
{
    Q_OBJECT

    static void Fill(TSearchInFilesForm* form, const QString& query, const QString& folder, const QString& masks,
                     bool subfolders = true)
    {
        // Case sensitivity is always turned on and whole words and regular expressions off. Tests
        // that need other options change a box after calling Fill.
        form->SearchQueryComboBox->setEditText(query);
        form->InitialDirComboBox->setEditText(folder);
        form->FileMaskComboBox->setEditText(masks);
        form->SubdirectoriesCheckBox->setChecked(subfolders);
        form->CaseSensitiveCheckBox->setChecked(true);
        form->WholeWordsCheckBox->setChecked(false);
        form->RegExpCheckBox->setChecked(false);
    }

    // Runs "Go!" and waits for the search to end.
    static bool GoAndWait(TSearchInFilesForm* form)
    {
        // The spy is created before Go so that a search which finishes at once is still recorded.
        // Go returns false when the dialog refuses to start, and wait returns false after 20
        // seconds without Finished.
        QSignalSpy finished(form->Search(), &TFilesSearch::Finished);
        if (!form->Go())
            return false;
        return finished.wait(20000);
    }

private slots:
    // Both commands are in the main Search menu and the editor's, with their keys.
    void commandsInMenus()
    {
        // Find may return null, so both actions are checked before their shortcuts are read.
        TEditorFixture fixture;
        fixture.Start();
        TActionList* actions = fixture.Manager()->MainActions();
        QAction* search = actions->Find("SearchInFilesAction");
        QAction* replace = actions->Find("ReplaceInFilesAction");
        QVERIFY(search && replace);
        QCOMPARE(search->shortcut(), QKeySequence("Ctrl+Alt+F"));
        QCOMPARE(replace->shortcut(), QKeySequence("Ctrl+Alt+R"));
        // QVERIFY2 names the menu whose container lacks an action.
        for (const char* menu : {"SearchMenu", "EditorSearchMenu"}) {
            const QList<QAction*> entries = actions->MenuContainer(menu)->Host()->actions();
            QVERIFY2(entries.contains(search) && entries.contains(replace), menu);
        }
    }

    // Three files with matches give three lines, the total in the caption,
    // and the first file open with its first match selected.
    void searchOpensResultsTab()
    {
        // The masks exclude d.txt. Of the included files, a.h has 1 match, b.cpp has 2 and c.h has
        // 1, giving 4 matches in 3 result rows.
        TEditorFixture fixture;
        fixture.Start();
        const QString root = fixture.Environment().Home() + "/tree";
        fixture.Environment().WriteFile("tree/a.h", "QString a;\n");
        fixture.Environment().WriteFile("tree/sub/b.cpp", "int x;\nQString b; QString c;\n");
        fixture.Environment().WriteFile("tree/sub/c.h", "QString\n");
        fixture.Environment().WriteFile("tree/d.txt", "QString\n");
        TSearchInFilesForm* form = fixture.Manager()->FilesSearchCommands()->SearchForm();
        form->Prepare("", root);
        form->show();
        Fill(form, "QString", root, "*.h;*.cpp");
        QVERIFY(GoAndWait(form));
        QVERIFY(!form->isVisible());

        TPageControl* tabs = fixture.Manager()->ManagerForm()->UserTabs;
        QVERIFY(tabs->isVisible());
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QString("4 matches for \"QString\""));
        auto* module = qobject_cast<TSearchResultModule*>(tabs->widget(0));
        QVERIFY(module);
        QCOMPARE(module->Model()->rowCount(), 3);
        TEditorModule* current = fixture.Manager()->CurrentModule();
        QVERIFY(current);
        QCOMPARE(QFileInfo(current->FilePath()).fileName(),
                 QFileInfo(module->Model()->Result(0).Path).fileName());
        QCOMPARE(current->Editor()->selectedText(), QString("QString"));
        QVERIFY(fixture.Answers().Unexpected().isEmpty());
        // The query is also the newest entry in the search history.
        QCOMPARE(THistoryConfig::SearchQueries.value(0), QString("QString"));

        // Closing the last tab hides the strip.
        fixture.Manager()->MainActions()->Find("CloseCurrentTabAction")->trigger();
        QVERIFY(!tabs->isVisible());
    }

    // The dialog's controls as criteria: sizes times their unit, a time
    // alone on day zero of the date scale, each page on its own bounds.
    void criteriaFromControls()
    {
        // Each control is set, and then Criteria is read back without any search running.
        TEditorFixture fixture;
        fixture.Start();
        TSearchInFilesForm* form = fixture.Manager()->FilesSearchCommands()->SearchForm();
        Fill(form, "x", " /a ; /b;/a", " *.h ;*.cpp");
        form->MinSizeEdit->setValue(1);
        form->MinSizeUnit->setCurrentIndex(1);
        form->MaxSizeEdit->setValue(2);
        form->MaxSizeUnit->setCurrentIndex(2);
        form->DateChecks[0][3]->setChecked(true);
        form->TimeEdits[0][1]->setTime(QTime(10, 30));
        form->DateChecks[1][0]->setChecked(true);
        form->DateEdits[1][0]->setDate(QDate(2020, 5, 1));
        const TFileCriteria criteria = form->Criteria();
        // The folders are trimmed and the duplicate "/a" is dropped, giving two entries.
        QCOMPARE(criteria.Folders, QStringList({"/a", "/b"}));
        QCOMPARE(criteria.Masks, QStringList({"*.h", "*.cpp"}));
        // Unit index 1 multiplies by 1024 and index 2 by 1048576, so 1 gives 1024 and 2 gives
        // 2097152.
        QCOMPARE(criteria.MinSize, 1024);
        QCOMPARE(criteria.MaxSize, 2 * 1048576);
        // A time with no date lands on 30 December 1899 at that time. A date with no time lands on
        // that date at midnight.
        QCOMPARE(criteria.CreatedAfter, QDateTime(QDate(1899, 12, 30), QTime(10, 30)));
        QVERIFY(!criteria.CreatedBefore.isValid());
        QCOMPARE(criteria.ModifiedBefore, QDateTime(QDate(2020, 5, 1), QTime(0, 0)));
        QVERIFY(!criteria.ModifiedAfter.isValid());
        QVERIFY(!criteria.AccessedBefore.isValid() && !criteria.AccessedAfter.isValid());
    }

    void nothingToSearch_data()
    {
        // The three "Please" rows are refused by Go before any search. The no-match row runs a
        // search that finds nothing. The folder "." stands for the written tree.
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("masks");
        QTest::addColumn<QString>("warning");
        QTest::newRow("empty query") << "" << "." << "*" << "Please, redefine your search...";
        QTest::newRow("blank folder") << "x" << "  " << "*" << "Please, redefine your search...";
        QTest::newRow("blank mask") << "x" << "." << " " << "Please, redefine your search...";
        QTest::newRow("no match") << "nowhere" << "." << "*" << "No results found";
    }
    void nothingToSearch()
    {
        QFETCH(QString, query);
        QFETCH(QString, folder);
        QFETCH(QString, masks);
        QFETCH(QString, warning);
        TEditorFixture fixture;
        fixture.Start();
        fixture.Environment().WriteFile("tree/a.txt", "text\n");
        TSearchInFilesForm* form = fixture.Manager()->FilesSearchCommands()->SearchForm();
        form->show();
        Fill(form, query, folder == "." ? fixture.Environment().Home() + "/tree" : folder, masks);
        // Refused rows must return false from Go at once. The others must run to Finished.
        if (warning.startsWith("Please"))
            QVERIFY(!form->Go());
        else
            QVERIFY(GoAndWait(form));
        // Either way, exactly one message is asked, the dialog stays open and no results tab
        // appears.
        QCOMPARE(fixture.Answers().Asked(), QStringList{warning});
        QVERIFY(form->isVisible());
        QCOMPARE(fixture.Manager()->ManagerForm()->UserTabs->count(), 0);
    }

    // Cancelling a running search leaves the dialog open without results.
    void cancelKeepsDialog()
    {
        TEditorFixture fixture;
        fixture.Start();
        // Writes 2000 files in 20 folders, so the search is still running when the Cancel click
        // arrives.
        for (int i = 0; i < 2000; ++i)
            fixture.Environment().WriteFile(QString("tree/d%1/f%2.txt").arg(i % 20).arg(i), "match\n");
        TSearchInFilesForm* form = fixture.Manager()->FilesSearchCommands()->SearchForm();
        form->show();
        Fill(form, "match", fixture.Environment().Home() + "/tree", "*");
        QSignalSpy finished(form->Search(), &TFilesSearch::Finished);
        QVERIFY(form->Go());
        QTest::mouseClick(form->CancelButton, Qt::LeftButton);
        // Cancel still ends in Finished, after which Go is enabled again and no message is asked.
        QVERIFY(finished.wait(20000));
        QVERIFY(form->isVisible());
        QVERIFY(form->GoButton->isEnabled());
        QCOMPARE(fixture.Manager()->ManagerForm()->UserTabs->count(), 0);
        QVERIFY(fixture.Answers().Asked().isEmpty());
    }

    // Closing the dialog while it searches stops the search, then closes.
    void closeStopsSearch()
    {
        TEditorFixture fixture;
        fixture.Start();
        for (int i = 0; i < 2000; ++i)
            fixture.Environment().WriteFile(QString("tree/d%1/f%2.txt").arg(i % 20).arg(i), "match\n");
        TSearchInFilesForm* form = fixture.Manager()->FilesSearchCommands()->SearchForm();
        form->show();
        Fill(form, "match", fixture.Environment().Home() + "/tree", "*");
        QSignalSpy finished(form->Search(), &TFilesSearch::Finished);
        QVERIFY(form->Go());
        // Escape closes the dialog during the search. Finished then carries true as its first
        // argument, and no results tab appears.
        QTest::keyClick(form, Qt::Key_Escape);
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(!form->isVisible());
        QCOMPARE(fixture.Manager()->ManagerForm()->UserTabs->count(), 0);
        QVERIFY(fixture.Answers().Asked().isEmpty());
    }

    // Opening a line selects the match by the document's bytes: after
    // multi-byte characters, on the right line; again, the next match.
    void openLineSelectsNextMatch()
    {
        TEditorFixture fixture;
        fixture.Start();
        const QString path = fixture.Environment().WriteFile(
            "tree/ñ.txt", QString::fromUtf8("ñandú €\nçé QString x\n日本語 QString\n").toUtf8());
        TSearchInFilesForm* form = fixture.Manager()->FilesSearchCommands()->SearchForm();
        form->show();
        Fill(form, "QString", fixture.Environment().Home() + "/tree", "*.txt");
        QVERIFY(GoAndWait(form));
        TEditorModule* module = fixture.Manager()->FindEditor(path);
        QVERIFY(module);
        int lineFrom = 0, indexFrom = 0, lineTo = 0, indexTo = 0;
        module->Editor()->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
        QCOMPARE(lineFrom, 1);
        QCOMPARE(module->Editor()->selectedText(), QString("QString"));

        // A double click on the line, as the user gives it.
        QTreeView* list = fixture.Manager()->FilesSearchCommands()->Results()->Modules().first()->List();
        const QPoint line = list->visualRect(list->model()->index(0, 1)).center();
        // A widget's double click event comes after a press, as from a real mouse.
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, line);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, line);
        module->Editor()->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
        QCOMPARE(lineFrom, 2);
        QCOMPARE(module->Editor()->selectedText(), QString("QString"));
    }

    // The rewrite keeps every file's own bytes around the replacements,
    // reports what it left alone, and leaves open documents as they are.
    void replaceInFiles()
    {
        TEditorFixture fixture;
        fixture.Start();
        const QString root = fixture.Environment().Home() + "/tree";
        // The expected matches are 2 in utf16, 2 in ansi, 1 in ro.txt and 1 in open.txt, giving
        // the 6 matches from 4 files in the confirmation. binary.dat holds a NUL and is not
        // counted.
        const QString utf16 = fixture.Environment().WriteFile("tree/utf16.txt", Utf16(u"caf\u00E9 old\r\nold end"));
        const QString ansi = fixture.Environment().WriteFile("tree/ansi.txt", "caf\xE9 old\nold");
        const QString binary = fixture.Environment().WriteFile("tree/binary.dat", QByteArray("old\0old", 7));
        const QString locked = fixture.Environment().WriteFile("tree/locked/ro.txt", "old\n");
        const QString open = fixture.Environment().WriteFile("tree/open.txt", "old text\n");
        TEditorModule* openModule = fixture.Open(open);
        QVERIFY(openModule);
        // The document is modified without saving, while the rewrite acts on the file on disk.
        openModule->Editor()->append("user edit");
        QVERIFY(openModule->IsModified());

        // The file is made read-only, and its folder is made readable and searchable but not
        // writable.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner));
        QVERIFY(QFile::setPermissions(root + "/locked", QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Restores write access to the folder so the fixture can remove the tree afterwards.
        const auto unlock = qScopeGuard([&] {
            QFile::setPermissions(root + "/locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });

        TReplaceInFilesForm* form = fixture.Manager()->FilesSearchCommands()->ReplaceForm();
        form->Prepare("", root);
        form->show();
        Fill(form, "old", root, "*");
        form->ReplaceQueryComboBox->setEditText("fresh");
        fixture.Answers().Answer("Confirm you want to replace \"old\" by \"fresh\" in 6 matches from 4 files?",
                                 QMessageBox::Yes);
        {
            const TPermissionChecks checks;
            QVERIFY(GoAndWait(form));
        }
        QVERIFY(!form->isVisible());
        // The UTF-16 and single-byte files keep their encoding, mark and line breaks around the
        // replacements.
        QCOMPARE(Contents(utf16), Utf16(u"caf\u00E9 fresh\r\nfresh end"));
        QCOMPARE(Contents(ansi), QByteArray("caf\xE9 fresh\nfresh"));
        QCOMPARE(Contents(binary), QByteArray("old\0old", 7));
        QCOMPARE(Contents(locked), QByteArray("old\n"));
        // open.txt is rewritten on disk even though its open document holds unsaved edits.
        QCOMPARE(Contents(open), QByteArray("fresh text\n"));
        // The document keeps the user's text; the change monitor offers the file.
        QVERIFY(openModule->Editor()->text().startsWith("old text"));
        QVERIFY(openModule->IsModified());

        const QList<TMessageRequest>& messages = fixture.Answers().Messages();
        // The two messages are the confirmation and the final report. The report counts 2 + 2 + 1
        // = 5 matches in 3 files, names ro.txt with a reason, counts one non-text file and names
        // open.txt.
        QCOMPARE(messages.size(), 2);
        const QString report = messages.last().Text;
        QVERIFY2(report.startsWith("Replaced 5 matches in 3 files."), qPrintable(report));
        QVERIFY2(report.contains(QDir::toNativeSeparators(locked) + ": "), qPrintable(report));
        QVERIFY2(report.contains("1 file(s) that are not text were skipped."), qPrintable(report));
        QVERIFY2(report.contains(QDir::toNativeSeparators(open)), qPrintable(report));
        QCOMPARE(fixture.Manager()->ManagerForm()->UserTabs->count(), 0);
        QCOMPARE(THistoryConfig::ReplaceQueries.value(0), QString("fresh"));

        fixture.Answers().Answer("The file \"open.txt\" has externally changed. Do you want to reload this file now?",
                                 QMessageBox::No);
        // One tick of the external-change timer must notice the rewritten open.txt and ask about
        // reloading it. The answer No keeps the document.
        fixture.Manager()->ChangeMonitor()->ExternalTimerTimer();
        QVERIFY(fixture.Answers().Asked().contains(
            "The file \"open.txt\" has externally changed. Do you want to reload this file now?"));
        QVERIFY(fixture.Answers().Unexpected().isEmpty());
    }

    // A query typed over a history entry that differs only in case is the
    // one searched and named in the results tab.
    void typedQueryRunsAsTyped()
    {
        TEditorFixture fixture;
        fixture.Start();
        const QString root = fixture.Environment().Home() + "/tree";
        fixture.Environment().WriteFile("tree/a.h", "QString a;\n");
        // Puts a history entry that differs from the typed query only in case.
        THistoryConfig::SearchQueries = {"QString"};
        TSearchInFilesForm* form = fixture.Manager()->FilesSearchCommands()->SearchForm();
        form->Prepare("", root);
        form->show();
        // The dialog must be the active window for the key events to reach the field.
        QApplication::setActiveWindow(form);
        Fill(form, "", root, "*");
        form->CaseSensitiveCheckBox->setChecked(false);
        QLineEdit* field = form->SearchQueryComboBox->lineEdit();
        field->setFocus();
        QTest::keyClicks(field, "qstring");
        QSignalSpy finished(form->Search(), &TFilesSearch::Finished);
        // Return in the field starts the search. The tab caption must show the typed "qstring",
        // not the history entry.
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(finished.wait(20000));
        TPageControl* tabs = fixture.Manager()->ManagerForm()->UserTabs;
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QString("1 matches for \"qstring\""));
    }

    // The status bar's match count takes case and whole words from the last
    // plain search in files.
    void matchCountTakesTheFilesSearchOptions()
    {
        TEditorFixture fixture;
        fixture.Start();
        const QString root = fixture.Environment().Home() + "/tree";
        fixture.Environment().WriteFile("tree/a.txt", "foo\n");
        TSearchInFilesForm* form = fixture.Manager()->FilesSearchCommands()->SearchForm();
        form->Prepare("", root);
        form->show();
        Fill(form, "foo", root, "*");
        // Whole words is turned on on top of Fill's case sensitivity, and the search then runs
        // once.
        form->WholeWordsCheckBox->setChecked(true);
        QVERIFY(GoAndWait(form));

        TEditorModule* module = fixture.Manager()->CurrentModule();
        QVERIFY(module);
        // With case and whole words taken from the last search, "Foo" and "food" do not count, so
        // the title reports 2 matches of "foo".
        module->SetText("foo Foo food foo");
        module->Editor()->setCursorPosition(0, 0);
        TSearchCommands* commands = fixture.Manager()->SearchCommands();
        commands->Engine().SearchQuery = "foo";
        commands->Engine().FromCursor = true;
        // Updating the actions enables them before the trigger.
        fixture.Manager()->MainActions()->UpdateActions();
        commands->SearchNextAction->trigger();
        QCOMPARE(fixture.Form()->windowTitle(), QString(" 2 coincidences for \"foo\" "));
    }

    // Replace in files rewrites nothing outside the searched folder, each
    // file once, never a file made read-only (also as root), keeps the mode
    // of the others, treats a NUL anywhere as not text, and lists the files
    // in the confirmation before writing.
    void replaceStaysInsideTheTree()
    {
        TEditorFixture fixture;
        fixture.Start();
        TTestEnvironment& environment = fixture.Environment();
        const QString root = environment.Home() + "/tree";
        const QString plain = environment.WriteFile("tree/plain.txt", "old\n");
        const QString grouped = environment.WriteFile("tree/grouped.txt", "old old\n");
        const QString readOnly = environment.WriteFile("tree/readonly.txt", "old\n");
        // The NUL sits after 9003 bytes, so the file must still be treated as binary.
        const QString lateNul = environment.WriteFile("tree/late-nul.dat", "old" + QByteArray(9000, ' ') + QByteArray(1, '\0'));
        const QString outside = environment.WriteFile("outside/victim.txt", "old\n");
        // The link "out" leads to a folder outside the tree, and twice.txt is a second name for
        // plain.txt. Neither may be rewritten through its link.
        QVERIFY(QFile::link(environment.Home() + "/outside", root + "/out"));
        QVERIFY(QFile::link(plain, root + "/twice.txt"));
        QCOMPARE(::chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
        QCOMPARE(::chmod(QFile::encodeName(grouped).constData(), 0640), 0);

        TReplaceInFilesForm* form = fixture.Manager()->FilesSearchCommands()->ReplaceForm();
        form->Prepare("", root);
        form->show();
        Fill(form, "old", root, "*");
        form->ReplaceQueryComboBox->setEditText("new");
        // The expected count is 1 in plain, 2 in grouped and 1 in readonly, giving 4 matches from
        // 3 files. The linked copies and the binary file are not counted.
        const QString question = "Confirm you want to replace \"old\" by \"new\" in 4 matches from 3 files?";
        fixture.Answers().Answer(question, QMessageBox::Yes);
        QVERIFY(GoAndWait(form));

        const QList<TMessageRequest>& messages = fixture.Answers().Messages();
        QVERIFY(!messages.isEmpty());
        QCOMPARE(messages.first().Text, question);
        QStringList listed = messages.first().Details.split(u'\n');
        // The details are sorted so the check does not depend on the order in which files were
        // found.
        listed.sort();
        QCOMPARE(listed, QStringList({QDir::toNativeSeparators(grouped) + " (2 matches)",
                                      QDir::toNativeSeparators(plain) + " (1 matches)",
                                      QDir::toNativeSeparators(readOnly) + " (1 matches) - read-only, left as it is"}));

        QCOMPARE(Contents(plain), QByteArray("new\n"));
        QCOMPARE(Contents(grouped), QByteArray("new new\n"));
        // The read-only file, the file outside the tree and the binary file keep their bytes.
        QCOMPARE(Contents(readOnly), QByteArray("old\n"));
        QCOMPARE(Contents(outside), QByteArray("old\n"));
        QVERIFY(Contents(lateNul).startsWith("old "));
        struct stat status;
        QCOMPARE(::stat(QFile::encodeName(readOnly).constData(), &status), 0);
        // Both the skipped and the rewritten file keep their mode bits.
        QCOMPARE(int(status.st_mode & 07777), 0444);
        QCOMPARE(::stat(QFile::encodeName(grouped).constData(), &status), 0);
        QCOMPARE(int(status.st_mode & 07777), 0640);
        const QString report = messages.last().Text;
        // Only plain and grouped are written, so the report counts 3 matches in 2 files and names
        // the read-only file with its reason.
        QVERIFY2(report.startsWith("Replaced 3 matches in 2 files."), qPrintable(report));
        QVERIFY2(report.contains(QDir::toNativeSeparators(readOnly) + ": the file is read-only"), qPrintable(report));
        QVERIFY(fixture.Answers().Unexpected().isEmpty());
    }

    void replaceRefused_data()
    {
        // A replacement equal to the query is refused by Go itself. The No row runs a search and
        // then declines the confirmation.
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("asked");
        QTest::newRow("same text") << "old" << "The search query and replace text cannot be the same...";
        QTest::newRow("No at the confirmation")
            << "new" << "Confirm you want to replace \"old\" by \"new\" in 1 matches from 1 files?";
    }
    void replaceRefused()
    {
        QFETCH(QString, replacement);
        QFETCH(QString, asked);
        TEditorFixture fixture;
        fixture.Start();
        const QString root = fixture.Environment().Home() + "/tree";
        const QString file = fixture.Environment().WriteFile("tree/a.txt", "old\n");
        fixture.Answers().Answer(asked, QMessageBox::No);
        TReplaceInFilesForm* form = fixture.Manager()->FilesSearchCommands()->ReplaceForm();
        form->show();
        Fill(form, "old", root, "*");
        form->ReplaceQueryComboBox->setEditText(replacement);
        // The refused row must return false at once, while the other runs to Finished.
        if (replacement == "old")
            QVERIFY(!form->Go());
        else
            QVERIFY(GoAndWait(form));
        // Exactly one question is asked, the dialog stays open and the file keeps its bytes.
        QCOMPARE(fixture.Answers().Asked(), QStringList{asked});
        QVERIFY(form->isVisible());
        QCOMPARE(Contents(file), QByteArray("old\n"));
    }
};

TOVEL_TEST(TFilesSearchCommandsTest)
#include "FilesSearchCommandsTest.moc"
