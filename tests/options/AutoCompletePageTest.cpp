/*
 * Tests the options page for completion templates, where each template is a file named by its key
 * inside a per-language folder. The page's list, text box and buttons create, edit, save and
 * delete those files. TScriptedAnswers replies to message boxes and input prompts by their exact
 * text and records what was asked, so each test checks the precise messages shown. Most tests
 * build a fresh TTestEnvironment and load the general config before making a page. The last test
 * opens a document through TEditorFixture to show that code completion uses a template as soon as
 * it is saved.
 */
#include "options/AutoCompletePage.h"

#include "app/EditorModule.h"
#include "app/ManagerModule.h"
#include "config/AutoCompleteConfig.h"
#include "config/GeneralConfig.h"
#include "options/TextFilesEditor.h"
#include "syntax/CodeCompletion.h"
#include "syntax/EditorBuffer.h"
#include "syntax/SyntaxModule.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/PermissionChecks.h"
#include "tests/common/ScriptedAnswers.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"

#include <Qsci/qsciscintilla.h>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Must match the program's input prompt word for word, since scripted answers are matched by the
// question text.
const QString NewPrompt = "The key that expands to the new template:";
// Folder name of the C/C++ language: SelectLanguage takes the shown name "C/C++", and LanguageName
// returns this one.
const QString Cpp = "CandCPlusPlus";

// Keys in list-box order, for comparison with the config's key list.
QStringList Names(const TTextFilesEditor& editor)
{
    QStringList names;
    for (int row = 0; row < editor.NamesListBox->count(); ++row)
        names.append(editor.NamesListBox->item(row)->text());
    return names;
}

// An absent file reads as "<missing>", so it never compares equal to real contents, not even empty
// ones.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

class TAutoCompletePageTest : public QObject
{
    Q_OBJECT

private slots:
    void templatesRoundTripThroughTheirFiles()
    {
        TTestEnvironment environment;
        TGeneralConfig::LoadConfig();
        TScriptedAnswers answers;
        TSyntaxModule syntax;
        // The shipped keys are what the page's list must show on first open.
        const QStringList shipped = TAutoCompleteConfig::GetAutoCompleteListKeys(Cpp);
        QVERIFY(shipped.contains("for"));
        {
            TAutoCompletePage page(syntax);
            QVERIFY(page.SelectLanguage("C/C++"));
            QCOMPARE(page.LanguageName(), Cpp);
            QCOMPARE(Names(*page.Templates), shipped);
            // Nothing is selected yet, so there is nothing to save.
            QVERIFY(!page.Templates->SaveButton->isEnabled());

            // Typed with blanks around it; the file is named by the trimmed key "dowhile".
            answers.AnswerInput(NewPrompt, QString(" dowhile "));
            page.Templates->NewButton->click();
            // Made at once, empty, in the language's folder, and selected.
            const QString path = TAutoCompleteConfig::GetAutoCompleteLangDir(Cpp) + "dowhile";
            // A new template file holds only the two bytes FF FE, the little-endian UTF-16
            // byte-order mark, with no text yet.
            QCOMPARE(Bytes(path), QByteArray("\xFF\xFE", 2));
            QCOMPARE(page.Templates->SelectedName(), QString("dowhile"));
            QVERIFY(page.Templates->SaveButton->isEnabled());

            // The ñ checks that non-ASCII text survives both the save and the later reload.
            page.Templates->TextMemo->setPlainText(QString::fromUtf8("do {\n    |\n} while (ñ);"));
            page.Templates->SaveButton->click();
            QCOMPARE(TAutoCompleteConfig::GetAutoCompleteFileContents(Cpp, "dowhile"),
                     QString::fromUtf8("do {\n    |\n} while (ñ);"));
            // Saving keeps the same mark at the start of the file.
            QVERIFY(Bytes(path).startsWith("\xFF\xFE"));
            // A dialog with no scripted answer would be listed here.
            QVERIFY(answers.Unexpected().isEmpty());
        }
        // A new page shows what the files hold; other languages have their own.
        TAutoCompletePage page(syntax);
        // A second page reads the files afresh, which proves the save reached the disk.
        QVERIFY(page.SelectLanguage("C/C++"));
        QVERIFY(Names(*page.Templates).contains("dowhile"));
        QVERIFY(page.Templates->Select("dowhile"));
        QCOMPARE(page.Templates->TextMemo->toPlainText(), QString::fromUtf8("do {\n    |\n} while (ñ);"));
        // Switching language reloads the list from the other folder, and the text box empties
        // because nothing is selected there.
        QVERIFY(page.SelectLanguage("Python"));
        QCOMPARE(Names(*page.Templates), TAutoCompleteConfig::GetAutoCompleteListKeys("Python"));
        QVERIFY(!Names(*page.Templates).contains("dowhile"));
        QCOMPARE(page.Templates->TextMemo->toPlainText(), QString());
    }

    // Names are trimmed before the in-use check, so "  for " clashes with "for" and is quoted
    // trimmed. A blank, a slash, a leading dot or ".." are refused and quoted exactly as typed.
    void newRefusesNamesInUseAndNonNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("warning");
        QTest::newRow("existing key") << "for" << "\"for\" already exists.";
        QTest::newRow("existing key with spaces") << "  for " << "\"for\" already exists.";
        QTest::newRow("blank") << "   " << "\"   \" cannot be used as a name.";
        QTest::newRow("a path") << "a/b" << "\"a/b\" cannot be used as a name.";
        QTest::newRow("a hidden file") << ".x" << "\".x\" cannot be used as a name.";
        QTest::newRow("the folder above") << ".." << "\"..\" cannot be used as a name.";
    }

    void newRefusesNamesInUseAndNonNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, warning);
        TTestEnvironment environment;
        TGeneralConfig::LoadConfig();
        TScriptedAnswers answers;
        // Only this warning is scripted, and Asked later shows it was the only question.
        answers.Answer(warning, QMessageBox::Ok);
        TSyntaxModule syntax;
        TAutoCompletePage page(syntax);
        QVERIFY(page.SelectLanguage("C/C++"));
        // An unsaved edit is left in place to show that a refused New neither saves it nor drops
        // it.
        QVERIFY(page.Templates->Select("for"));
        page.Templates->TextMemo->setPlainText("edited");
        const QByteArray before = Bytes(TAutoCompleteConfig::GetAutoCompleteFilePath(Cpp, "for"));
        // Snapshot of the templates root, including hidden entries, to catch a stray file or
        // folder made through ".." or "a/b".
        const QStringList folders = QDir(TAutoCompleteConfig::GetAutoCompleteDirPath()).entryList(QDir::AllEntries | QDir::Hidden);
        const QStringList keys = TAutoCompleteConfig::GetAutoCompleteListKeys(Cpp);

        QVERIFY(!page.Templates->New(typed));
        QCOMPARE(answers.Asked(), QStringList{warning});
        QVERIFY(answers.Unexpected().isEmpty());
        QCOMPARE(TAutoCompleteConfig::GetAutoCompleteListKeys(Cpp), keys);
        // The language folder holds one file per key, so nothing was created under another name.
        QCOMPARE(QDir(TAutoCompleteConfig::GetAutoCompleteLangDir(Cpp)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), keys.size());
        QCOMPARE(QDir(TAutoCompleteConfig::GetAutoCompleteDirPath()).entryList(QDir::AllEntries | QDir::Hidden), folders);
        // The existing template is left as it was, and so is the edit in progress.
        QCOMPARE(Bytes(TAutoCompleteConfig::GetAutoCompleteFilePath(Cpp, "for")), before);
        QCOMPARE(page.Templates->SelectedName(), QString("for"));
        QCOMPARE(page.Templates->TextMemo->toPlainText(), QString("edited"));
    }

    void deleteRemovesExactlyTheSelectedKey()
    {
        TTestEnvironment environment;
        TGeneralConfig::LoadConfig();
        TScriptedAnswers answers;
        TSyntaxModule syntax;
        TAutoCompletePage page(syntax);
        QVERIFY(page.SelectLanguage("C/C++"));
        const QStringList keys = Names(*page.Templates);
        // At least three keys, so the second one has a neighbour after it.
        QVERIFY(keys.size() > 2);
        const QString victim = keys.at(1);
        QVERIFY(page.Templates->Select(victim));

        const QString question = "Confirm you want to delete \"" + victim + "\"?";
        // Answering No must leave every key in place.
        answers.Answer(question, QMessageBox::No);
        page.Templates->DeleteButton->click();
        QCOMPARE(TAutoCompleteConfig::GetAutoCompleteListKeys(Cpp), keys);

        answers.Answer(question, QMessageBox::Yes);
        page.Templates->DeleteButton->click();
        QStringList expected = keys;
        expected.removeAt(1);
        QCOMPARE(TAutoCompleteConfig::GetAutoCompleteListKeys(Cpp), expected);
        QCOMPARE(Names(*page.Templates), expected);
        // The next key takes its place, with its own text.
        QCOMPARE(page.Templates->SelectedName(), keys.at(2));
        QCOMPARE(page.Templates->TextMemo->toPlainText(),
                 TAutoCompleteConfig::GetAutoCompleteFileContents(Cpp, keys.at(2)));
        // Other languages keep theirs.
        QCOMPARE(victim, QString("for"));
        QVERIFY(TAutoCompleteConfig::GetAutoCompleteListKeys("Python").contains(victim));
        QVERIFY(answers.Unexpected().isEmpty());

        // The last one deleted leaves nothing selected and nothing to save.
        page.Templates->NamesListBox->setCurrentRow(page.Templates->NamesListBox->count() - 1);
        // Deletes from the last row on, scripting each key's own question. This only works if a
        // remaining row becomes selected after each delete, or the question would name no key and
        // DeleteSelected would fail.
        while (page.Templates->NamesListBox->count() > 0) {
            answers.Answer("Confirm you want to delete \"" + page.Templates->SelectedName() + "\"?", QMessageBox::Yes);
            QVERIFY(page.Templates->DeleteSelected());
        }
        QVERIFY(TAutoCompleteConfig::GetAutoCompleteListKeys(Cpp).isEmpty());
        // With no keys left, the buttons and the text box are disabled.
        QVERIFY(!page.Templates->SaveButton->isEnabled());
        QVERIFY(!page.Templates->DeleteButton->isEnabled());
        QVERIFY(!page.Templates->TextMemo->isEnabled());
    }

    // Each failure names the file and says why.
    void unwritableFilesAreReported()
    {
        TTestEnvironment environment;
        TGeneralConfig::LoadConfig();
        TScriptedAnswers answers;
        TSyntaxModule syntax;
        TAutoCompletePage page(syntax);
        QVERIFY(page.SelectLanguage("C/C++"));
        const QString folder = TAutoCompleteConfig::GetAutoCompleteLangDir(Cpp);
        const QString path = folder + "for";
        const QByteArray before = Bytes(path);
        // The file is made read-only and its folder unwritable, so saving, creating and deleting
        // all fail.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        TPermissionChecks permissions;
        // Messages quote the path and the system's reason between this prefix and a closing quote,
        // spelled as the program shows them.
        const QString frame = "Sorry, an error ocurr: \"";

        QVERIFY(page.Templates->Select("for"));
        page.Templates->TextMemo->setPlainText("changed");
        answers.Answer(frame + path + ": Permission denied\"", QMessageBox::Ok);
        // A refused save returns false and leaves the file's bytes unchanged.
        QVERIFY(!page.Templates->SaveSelected());
        QCOMPARE(Bytes(path), before);

        answers.Answer(frame + folder + "fresh: Permission denied\"", QMessageBox::Ok);
        // New fails in the unwritable folder and adds no name to the list.
        QVERIFY(!page.Templates->New("fresh"));
        QVERIFY(!Names(*page.Templates).contains("fresh"));

        // Delete asks first and then reports the failure, and both the file and its key stay.
        answers.Answer("Confirm you want to delete \"for\"?", QMessageBox::Yes);
        answers.Answer(frame + path + ": Permission denied\"", QMessageBox::Ok);
        QVERIFY(!page.Templates->DeleteSelected());
        QVERIFY(QFile::exists(path));
        QVERIFY(Names(*page.Templates).contains("for"));

        QVERIFY2(answers.Unexpected().isEmpty(), qPrintable(answers.Unexpected().join('\n')));
        // Four dialogs in all: one for the save, one for New, and two for the delete.
        QCOMPARE(answers.Asked().size(), 4);
        // Write access is given back to the folder so that its entries can be removed afterwards.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A changed text is offered for saving before another takes its place,
    // and when the dialog stores its pages.
    void aChangedTextIsOfferedForSaving()
    {
        TTestEnvironment environment;
        TGeneralConfig::LoadConfig();
        TScriptedAnswers answers;
        TSyntaxModule syntax;
        TAutoCompletePage page(syntax);
        QVERIFY(page.SelectLanguage("C/C++"));
        const QString forText = TAutoCompleteConfig::GetAutoCompleteFileContents(Cpp, "for");
        // Selects a key and replaces its whole text by typing, the way a user edits, so the page
        // sees a real change.
        const auto edit = [&](const QString& key, const QString& text) {
            QVERIFY(page.Templates->Select(key));
            page.Templates->TextMemo->selectAll();
            QTest::keyClicks(page.Templates->TextMemo, text);
        };

        edit("for", "kept");
        // Answering Yes when moving to another key writes the edit to the file first.
        answers.Answer("Save the changes of \"for\"?", QMessageBox::Yes);
        QVERIFY(page.Templates->Select("if"));
        QCOMPARE(TAutoCompleteConfig::GetAutoCompleteFileContents(Cpp, "for"), QString("kept"));

        edit("while", "dropped");
        const QString whileText = TAutoCompleteConfig::GetAutoCompleteFileContents("CandCPlusPlus", "while");
        // Answering No drops the edit, and coming back shows the file's text unchanged.
        answers.Answer("Save the changes of \"while\"?", QMessageBox::No);
        QVERIFY(page.Templates->Select("if"));
        QVERIFY(page.Templates->Select("while"));
        QCOMPARE(page.Templates->TextMemo->toPlainText(), whileText);

        // Saved by its button: nothing to offer.
        edit("main", "saved");
        page.Templates->SaveButton->click();
        // Moving away after saving asks nothing, as the final list of questions shows.
        QVERIFY(page.Templates->Select("if"));

        edit("class", "by language");
        answers.Answer("Save the changes of \"class\"?", QMessageBox::Yes);
        // Changing language also offers to save the edit made in the old language.
        QVERIFY(page.SelectLanguage("Python"));
        QCOMPARE(TAutoCompleteConfig::GetAutoCompleteFileContents(Cpp, "class"), QString("by language"));

        edit("def", "stored");
        answers.Answer("Save the changes of \"def\"?", QMessageBox::Yes);
        // Store offers the pending edit. The second Store asks nothing because the text is already
        // saved.
        page.Store();
        QCOMPARE(TAutoCompleteConfig::GetAutoCompleteFileContents("Python", "def"), QString("stored"));
        page.Store();

        QCOMPARE(answers.Asked(), QStringList({"Save the changes of \"for\"?", "Save the changes of \"while\"?",
                                               "Save the changes of \"class\"?", "Save the changes of \"def\"?"}));
        // Rules out "kept" being the shipped text, which would make the first check prove nothing.
        QVERIFY(forText != "kept");
    }

    // Documents read the templates when they expand one: a template saved
    // on the page works in an open document at once.
    void aSavedTemplateWorksInAnOpenDocument()
    {
        TEditorFixture fixture;
        fixture.Start();
        TEditorModule* module = fixture.Open(fixture.Environment().WriteFile("a.py", "x = "));
        QVERIFY(module);
        QsciScintilla* editor = module->Editor();

        // The page is built on the running manager's syntax module, not a separate one.
        TAutoCompletePage page(*fixture.Manager()->SyntaxModule());
        QVERIFY(page.SelectLanguage("Python"));
        fixture.Answers().AnswerInput(NewPrompt, QString("pr"));
        page.Templates->NewButton->click();
        page.Templates->TextMemo->setPlainText("print(|)");
        page.Templates->SaveButton->click();

        editor->setText("x = pr");
        // The caret goes at offset 6, just after "pr" in "x = pr", where completion reads the key.
        TEditorBuffer(editor).SetEmptySelection(6);
        TCodeCompletion::Of(editor)->Complete();
        // The "|" in the template marks where the caret lands. "x = print(" is 10 characters long,
        // so the caret sits at 10, between the brackets.
        QCOMPARE(editor->text(), QString("x = print()"));
        QCOMPARE(TEditorBuffer(editor).Caret(), 10);

        // Deleted, it no longer expands.
        fixture.Answers().Answer("Confirm you want to delete \"pr\"?", QMessageBox::Yes);
        page.Templates->DeleteButton->click();
        editor->setText("pr");
        TEditorBuffer(editor).SetEmptySelection(2);
        TCodeCompletion::Of(editor)->Complete();
        // With the file deleted the key no longer expands, so the text stays "pr".
        QCOMPARE(editor->text(), QString("pr"));
        QVERIFY(fixture.Answers().Unexpected().isEmpty());
    }
};

TOVEL_TEST(TAutoCompletePageTest)
#include "AutoCompletePageTest.moc"
