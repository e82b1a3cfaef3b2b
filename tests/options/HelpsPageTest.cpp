/*
 * Tests the language help options page and its URL editing form. The page lists every catalogue
 * language with its stored URL value, where several URLs are joined by a pilcrow. The form turns
 * that value into memo lines and turns the typed lines back into a value. SetEditor swaps the
 * modal form for a function that fills it in and returns a dialog result, so edits run without a
 * user. Each accepted edit or reset writes the language help settings file at once. Further tests
 * cover failed writes, Escape in the form and open documents seeing an edit.
 */
#include "options/HelpsPage.h"

#include "app/EditorModule.h"
#include "app/ManagerModule.h"
#include "config/GeneralConfig.h"
#include "config/IniFile.h"
#include "config/LangHelpConfig.h"
#include "options/EditLangHelpUrlsForm.h"
#include "output/LangHelpCommands.h"
#include "syntax/SyntaxModule.h"
#include "syntax/SyntaxUtils.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/PermissionChecks.h"
#include "tests/common/ScriptedAnswers.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

namespace {
// Separator between URLs in a stored value.
const QString Pilcrow = QString(QChar(0x00B6));
// The question asked before a reset.
const QString ResetQuestion = "Confirm you want to reset the language helps?";

// Column 1 of the first row named in column 0, or "<no row>".
QString Row(const THelpsPage& page, const QString& language)
{
    const QList<QTreeWidgetItem*> found = page.LangsHelpListView->findItems(language, Qt::MatchExactly, 0);
    return found.isEmpty() ? QString("<no row>") : found.first()->text(1);
}

QStringList Languages(const THelpsPage& page)
{
    QStringList names;
    for (int row = 0; row < page.LangsHelpListView->topLevelItemCount(); ++row)
        names.append(page.LangsHelpListView->topLevelItem(row)->text(0));
    return names;
}

// QVERIFY leaves only this helper on failure; the failure is recorded and the test goes on.
void WriteUrls(const QString& language, const QString& urls)
{
    TIniFile ini(TLangHelpConfig::GetConfigPath());
    ini.WriteString("Languages", language, urls);
    QVERIFY(ini.UpdateFile());
}

// Answers the editing dialog: checks what it shows, types `text`, and
// closes it with `result`.
THelpsPage::TEditor Typing(const QString& text, int result, QStringList* shown = nullptr)
{
    // Captures text, result and the pointer by value; when given, `shown` gets the label and the
    // memo text as they were before typing.
    return [=](TEditLangHelpUrlsForm& form) {
        if (shown)
            *shown = {form.LangNameLabel->text(), form.LangHelpUrlsMemo->toPlainText()};
        form.LangHelpUrlsMemo->setPlainText(text);
        return result;
    };
}
} // namespace

class THelpsPageTest : public QObject
{
    Q_OBJECT

private slots:
    // Every language of the catalogue, sorted by name, with the value as it
    // is stored; keys of languages the program lacks are not shown.
    void listShowsEveryLanguageWithItsStoredValue()
    {
        TTestEnvironment environment;
        TGeneralConfig::LoadConfig();
        // The spaces around the value stay as stored and are shown unchanged.
        WriteUrls("PHP", " a" + Pilcrow + "b ");
        // A key for no known language is not listed.
        WriteUrls("Not a language", "http://x/");
        WriteUrls("Python", "");
        TSyntaxModule syntax;
        THelpsPage page(syntax);
        QStringList expected;
        // The catalogue's friendly names, sorted without regard to case, are the expected rows.
        TSyntaxUtils::GetAvailableHighlightersFriendlyNames(syntax, expected);
        expected.sort(Qt::CaseInsensitive);
        QCOMPARE(Languages(page), expected);
        QCOMPARE(Row(page, "PHP"), " a" + Pilcrow + "b ");
        QCOMPARE(Row(page, "Python"), QString());
        QCOMPARE(Row(page, "Not a language"), QString("<no row>"));
        // A language with no key of its own shows its default value.
        QCOMPARE(Row(page, "C/C++"), TLangHelpConfig::DefaultUrl("C/C++"));
        // Nothing is selected: there is nothing to edit yet.
        QVERIFY(!page.EditLangHelpUrlAction->isEnabled());
        QVERIFY(page.SelectLanguage("PHP"));
        QVERIFY(page.EditLangHelpUrlAction->isEnabled());
    }

    void storedValueAsMemoLines_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("one") << "http://a/[Query]" << QStringList{"http://a/[Query]"};
        QTest::newRow("two") << "http://a/" + Pilcrow + "http://b/" << QStringList{"http://a/", "http://b/"};
        // "a¶  ¶b" gives "a" and "b": a blank piece is dropped.
        QTest::newRow("blank piece skipped") << "a" + Pilcrow + "  " + Pilcrow + "b" << QStringList{"a", "b"};
        QTest::newRow("trailing separator") << "a" + Pilcrow << QStringList{"a"};
        // " a ¶ b " gives "a " and " b": the whole value is trimmed, the inner pieces are not.
        QTest::newRow("inner pieces untrimmed") << " a " + Pilcrow + " b " << QStringList{"a ", " b"};
        QTest::newRow("empty") << "" << QStringList();
    }

    void storedValueAsMemoLines()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, lines);
        QCOMPARE(TEditLangHelpUrlsForm::UrlLines(stored), lines);
    }

    void memoTextAsStoredValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("one line as it stands") << "  http://a/  " << "http://a/";
        QTest::newRow("one line and its line break") << "http://a/\n" << "http://a/";
        QTest::newRow("lines joined") << "http://a/\nhttp://b/" << "http://a/" + Pilcrow + "http://b/";
        QTest::newRow("blank lines dropped") << "a\n\n   \nb\n" << "a" + Pilcrow + "b";
        // "a \n b" becomes "a ¶ b": the lines are joined as they stand.
        QTest::newRow("lines kept untrimmed") << "a \n b" << "a " + Pilcrow + " b";
        QTest::newRow("empty: no help") << "" << "";
        // Only blank lines store an empty value, which means no help.
        QTest::newRow("only blank lines") << "\n \n" << "";
    }

    void memoTextAsStoredValue()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        // A form built with no stored value, used only to convert the memo text.
        TEditLangHelpUrlsForm form("PHP", QString());
        form.LangHelpUrlsMemo->setPlainText(text);
        QCOMPARE(form.Urls(), stored);
    }

    void editingWritesTheFileAtOnce()
    {
        TTestEnvironment environment;
        TGeneralConfig::LoadConfig();
        TScriptedAnswers answers;
        // The empty piece between the pilcrows is not shown as a line.
        WriteUrls("PHP", "http://a/[Query]" + Pilcrow + Pilcrow + "http://b/");
        TSyntaxModule syntax;
        {
            THelpsPage page(syntax);
            QVERIFY(page.SelectLanguage("PHP"));
            QStringList shown;
            // The blank lines typed are dropped, so only the c and d URLs are written.
            page.SetEditor(Typing("http://c/[query]\n\n  \nhttp://d/\n", QDialog::Accepted, &shown));
            page.EditLangHelpUrlAction->trigger();
            QCOMPARE(shown, QStringList({"Help URLs for \"PHP\"", "http://a/[Query]\nhttp://b/"}));
            const QString written = "http://c/[query]" + Pilcrow + "http://d/";
            QCOMPARE(TLangHelpConfig::GetLangUrls("PHP"), written);
            QCOMPARE(Row(page, "PHP"), written);
            // The selection stays on PHP after the list is refreshed.
            QCOMPARE(page.LangsHelpListView->currentItem()->text(0), QString("PHP"));

            // Cancelled, nothing changes.
            page.SetEditor(Typing("http://e/", QDialog::Rejected));
            page.EditSelectedLangHelpUrls();
            QCOMPARE(TLangHelpConfig::GetLangUrls("PHP"), written);

            // Emptied, the language has no help, and a language that had no
            // key gets one.
            page.SetEditor(Typing("", QDialog::Accepted));
            // Emptied, PHP keeps its key with an empty value, as checked further down.
            page.EditSelectedLangHelpUrls();
            QVERIFY(page.SelectLanguage("Python"));
            TIniFile ini(TLangHelpConfig::GetConfigPath());
            // Python's key is removed and the list is refilled, so the next edit writes a key that
            // did not exist.
            ini.DeleteKey("Languages", "Python");
            QVERIFY(ini.UpdateFile());
            page.FillLangsHelpList();
            // A double click edits the row as "Edit selected" does.
            page.SetEditor(Typing("http://py/", QDialog::Accepted));
            // The signal is emitted directly, standing for a double click on the selected row.
            emit page.LangsHelpListView->itemDoubleClicked(page.LangsHelpListView->currentItem(), 0);
        }
        QVERIFY(answers.Asked().isEmpty());
        THelpsPage page(syntax);
        QCOMPARE(Row(page, "PHP"), QString());
        // The key still exists although its value is empty.
        QVERIFY(TIniFile(TLangHelpConfig::GetConfigPath()).ValueExists("Languages", "PHP"));
        QCOMPARE(Row(page, "Python"), QString("http://py/"));
    }

    void resetWritesTheDefaultsAndLeavesOtherKeys()
    {
        TTestEnvironment environment;
        TGeneralConfig::LoadConfig();
        TScriptedAnswers answers;
        WriteUrls("PHP", "http://mine/");
        WriteUrls("Not a language", "http://x/");
        TSyntaxModule syntax;
        THelpsPage page(syntax);

        // Answering No leaves both the file and the row unchanged.
        answers.Answer(ResetQuestion, QMessageBox::No);
        page.ResetLangsUrlsItem->trigger();
        QCOMPARE(TLangHelpConfig::GetLangUrls("PHP"), QString("http://mine/"));
        QCOMPARE(Row(page, "PHP"), QString("http://mine/"));

        answers.Answer(ResetQuestion, QMessageBox::Yes);
        page.ResetLangsUrlsItem->trigger();
        QCOMPARE(answers.Asked(), QStringList({ResetQuestion, ResetQuestion}));
        // Each default language gets its default URL value back.
        for (const QString& language : TLangHelpConfig::DefaultLanguages())
            QCOMPARE(TLangHelpConfig::GetLangUrls(language), TLangHelpConfig::DefaultUrl(language));
        QCOMPARE(Row(page, "PHP"), TLangHelpConfig::DefaultUrl("PHP"));
        // Keys of languages the program lacks are left as they are.
        QCOMPARE(TLangHelpConfig::GetLangUrls("Not a language"), QString("http://x/"));
    }

    void anUnwritableFileIsReported()
    {
        TTestEnvironment environment;
        TGeneralConfig::LoadConfig();
        TScriptedAnswers answers;
        WriteUrls("PHP", "http://mine/");
        const QString path = TLangHelpConfig::GetConfigPath();
        const QString folder = TGeneralConfig::GetUserConfigIniDir();
        // A read-only file in a folder without write access makes every write fail.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        TPermissionChecks permissions;
        TSyntaxModule syntax;
        THelpsPage page(syntax);
        // The writer's own message, path and reason, is wrapped in Frame's quotes.
        const QString failure = "Sorry, an error ocurr: \"Cannot write \"" + path + "\": Permission denied\"";
        answers.Answer(failure, QMessageBox::Ok);
        QVERIFY(page.SelectLanguage("PHP"));
        page.SetEditor(Typing("http://other/", QDialog::Accepted));
        page.EditSelectedLangHelpUrls();
        answers.Answer(ResetQuestion, QMessageBox::Yes);
        page.ResetLangsUrls();
        // The edit fails, the reset asks and is confirmed, then it fails too.
        QCOMPARE(answers.Asked(), QStringList({failure, ResetQuestion, failure}));
        // The list shows what the file holds.
        QCOMPARE(Row(page, "PHP"), QString("http://mine/"));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void escapeInTheMemoCancels()
    {
        TEditLangHelpUrlsForm form("PHP", "http://a/");
        QCOMPARE(form.windowTitle(), QString("Tovel Editor - Edit URLs"));
        QVERIFY(form.HelpNoteStaticText->text().contains("write [Query] in every place"));
        form.show();
        // Waits until the window is shown so the key press reaches it.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.LangHelpUrlsMemo->setFocus();
        // Escape pressed in the memo closes the form as rejected.
        QTest::keyClick(form.LangHelpUrlsMemo, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Rejected));
    }

    // The help command reads the file as it is now: emptied on the page,
    // an open document's language has no help any more.
    void anEditCountsForOpenDocuments()
    {
        TEditorFixture fixture;
        fixture.Start();
        // A PHP document is open, so the help command finds PHP's stored URL.
        QVERIFY(fixture.Open(fixture.Environment().WriteFile("a.php", "<?php echo 1; ?>")));
        TLangHelpCommands* help = fixture.Manager()->LangHelpCommands();
        QVERIFY(help->HasLanguageHelp());
        THelpsPage page(*fixture.Manager()->SyntaxModule());
        QVERIFY(page.SelectLanguage("PHP"));
        // Emptying PHP's URLs on the page takes its help away at once, without reopening the
        // document.
        page.SetEditor(Typing("", QDialog::Accepted));
        page.EditSelectedLangHelpUrls();
        QVERIFY(!help->HasLanguageHelp());
    }
};

TOVEL_TEST(THelpsPageTest)
#include "HelpsPageTest.moc"
