/*
 * Tests the auto-correct options page against the files it writes. The switches and the sound path
 * stay on the page until Store copies them into the shared static TAutoCorrectConfig::Values. The
 * word-list editor instead writes each list's file, and its check in the settings file, as soon as
 * a button or check box is used. Each test builds its own environment, loads the general
 * configuration and then builds a page. Dialogs are answered by TScriptedAnswers, which records
 * every question so a test can compare the exact sequence. cleanup resets Values after every test
 * so no setting carries over.
 */
#include "options/AutoCorrectPage.h"

#include "app/DialogsModule.h"
#include "config/AutoCorrectConfig.h"
#include "config/GeneralConfig.h"
#include "config/IniFile.h"
#include "options/TextFilesEditor.h"
#include "syntax/AutoCorrect.h"
#include "tests/common/PermissionChecks.h"
#include "tests/common/ScriptedAnswers.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"

#include <Qsci/qsciscintilla.h>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Exact prompt text that the scripted answers match to supply a typed list name.
const QString NewPrompt = "The name of the new word list:";
// Prefix of every error message; the expected messages are built by appending the path, the reason
// and a closing quote.
const QString Frame = "Sorry, an error ocurr: \"";

// Row texts in display order, so comparisons also check sorting, e.g. "Medical" landing between
// "English" and "Spanish".
QStringList Names(const TTextFilesEditor& editor)
{
    QStringList names;
    for (int row = 0; row < editor.NamesListBox->count(); ++row)
        names.append(editor.NamesListBox->item(row)->text());
    return names;
}

// Null when no row has exactly this text; otherwise the first match.
QListWidgetItem* Item(const TTextFilesEditor& editor, const QString& name)
{
    const QList<QListWidgetItem*> found = editor.NamesListBox->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// The "<missing>" marker lets a comparison with an empty QByteArray tell an existing empty file
// from a file that is not there.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// What the file says, not what the program holds.
bool StoredAsUsed(const QString& name)
{
    // A missing key reads as false, so a removed list and an unchecked list look the same here.
    return TIniFile(TAutoCorrectConfig::GetConfigPath()).ReadBool("Languages", name, false);
}
} // namespace

// QtTest runs each private slot as a test and runs cleanup after each one.
class TAutoCorrectPageTest : public QObject
{
    Q_OBJECT

private slots:
    // Values is static, and the first test relies on starting with Enabled and PlaySound off.
    void cleanup() { TAutoCorrectConfig::ResetToDefaults(); }

    // The switches and the sound wait for Store; the dialog saves the file.
    void storeTakesTheSwitchesAndTheSound()
    {
        TTestEnvironment environment;
        TGeneralConfig::LoadConfig();
        TDialogsModule dialogs;
        // Snapshot compared against Values later, to show that changing the widgets alone stores
        // nothing.
        const TAutoCorrectConfig::TValues loaded = TAutoCorrectConfig::Values;
        QVERIFY(!loaded.Enabled);
        QVERIFY(!loaded.PlaySound);
        // Any existing file serves as a sound path here; the test never plays it.
        const QString sound = environment.WriteFile("Ding.wav", "RIFF\0\0\0\0WAVE");
        {
            // Inner scope so this page is gone before the second page is built, which then can
            // only read what Store put into Values.
            TAutoCorrectPage page(&dialogs);
            QCOMPARE(page.EnabledCheckBox->isChecked(), false);
            QCOMPARE(page.SoundPathEdit->text(), loaded.SoundPath);
            page.EnabledCheckBox->setChecked(true);
            page.PlaySoundCheckBox->setChecked(true);
            // The surrounding spaces are trimmed by Store: "  <sound> " is stored as "<sound>", as
            // the comparison below shows.
            page.SoundPathEdit->setText("  " + sound + " ");
            // Cancel: nothing stored.
            QCOMPARE(TAutoCorrectConfig::Values, loaded);
            page.Store();
            QVERIFY(TAutoCorrectConfig::Values.Enabled);
            QVERIFY(TAutoCorrectConfig::Values.PlaySound);
            QCOMPARE(TAutoCorrectConfig::Values.SoundPath, sound);
        }
        TAutoCorrectPage page(&dialogs);
        QVERIFY(page.EnabledCheckBox->isChecked());
        QVERIFY(page.PlaySoundCheckBox->isChecked());
        QCOMPARE(page.SoundPathEdit->text(), sound);
        // Saved as the dialog saves it, the next run reads it back.
        QVERIFY(TAutoCorrectConfig::SaveConfig());
        TAutoCorrectConfig::ResetToDefaults();
        TAutoCorrectConfig::LoadConfig();
        QVERIFY(TAutoCorrectConfig::Values.Enabled);
        QCOMPARE(TAutoCorrectConfig::Values.SoundPath, sound);
    }

    void wordListsRoundTripThroughTheirFiles()
    {
        TTestEnvironment environment;
        TGeneralConfig::LoadConfig();
        TScriptedAnswers answers;
        TDialogsModule dialogs;
        // Path taken before the list exists, to check that New creates the file.
        const QString path = TAutoCorrectConfig::GetLanguageWordsFilePath("Medical");
        {
            TAutoCorrectPage page(&dialogs);
            // Default lists, shown sorted and unchecked.
            QCOMPARE(Names(*page.WordLists), QStringList({"English", "Spanish"}));
            QCOMPARE(Item(*page.WordLists, "English")->checkState(), Qt::Unchecked);

            // Queued before the click, which asks for the name and reads this answer.
            answers.AnswerInput(NewPrompt, QString("Medical"));
            page.WordLists->NewButton->click();
            // An empty array rather than "<missing>": the file exists and holds nothing.
            QCOMPARE(Bytes(path), QByteArray());
            QCOMPARE(Names(*page.WordLists), QStringList({"English", "Medical", "Spanish"}));
            QCOMPARE(page.WordLists->SelectedName(), QString("Medical"));
            // A new list is not used until the user says so.
            QCOMPARE(Item(*page.WordLists, "Medical")->checkState(), Qt::Unchecked);

            // The accented word checks the encoding: the file must hold exactly the UTF-8 bytes of
            // the text, with nothing added.
            page.WordLists->TextMemo->setPlainText(QString::fromUtf8("hart:heart\nnerv:nerve\ncorazon:corazón"));
            page.WordLists->SaveButton->click();
            QCOMPARE(Bytes(path), QString::fromUtf8("hart:heart\nnerv:nerve\ncorazon:corazón").toUtf8());

            // A check is written at once.
            Item(*page.WordLists, "Medical")->setCheckState(Qt::Checked);
            // Read from the file, not from the page, to show the write happened at once.
            QVERIFY(StoredAsUsed("Medical"));
            // Checking and then unchecking must leave the stored flag off.
            Item(*page.WordLists, "Spanish")->setCheckState(Qt::Checked);
            Item(*page.WordLists, "Spanish")->setCheckState(Qt::Unchecked);
            QVERIFY(!StoredAsUsed("Spanish"));
            // Any question without a scripted answer would be listed here.
            QVERIFY(answers.Unexpected().isEmpty());
        }
        TAutoCorrectPage page(&dialogs);
        QCOMPARE(Item(*page.WordLists, "Medical")->checkState(), Qt::Checked);
        QCOMPARE(Item(*page.WordLists, "Spanish")->checkState(), Qt::Unchecked);
        // Selecting a list loads its file into the memo.
        QVERIFY(page.WordLists->Select("Medical"));
        QCOMPARE(page.WordLists->TextMemo->toPlainText(), QString::fromUtf8("hart:heart\nnerv:nerve\ncorazon:corazón"));
        // The lists as auto-correct loads them: the checked one only.
        TAutoCorrectConfig::Values.Enabled = true;
        // With Enabled set, LoadLists reads only the checked lists.
        TAutoCorrect correct;
        correct.LoadLists();
        // Medical holds three lines, "hart:heart", "nerv:nerve" and "corazon:corazón", so the
        // count is 3; entries from English or Spanish would raise it.
        QCOMPARE(correct.Count(), 3);
    }

    // Each row gives a typed name and the warning it must produce.
    void newRefusesNamesInUseAndNonNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("warning");
        QTest::newRow("existing list") << "English" << "\"English\" already exists.";
        // The lists' names are keys of AutoCorrect.ini, where case does not count.
        QTest::newRow("another case") << "english" << "\"english\" already exists.";
        // An empty name is refused as a non-name, not as a duplicate.
        QTest::newRow("blank") << "" << "\"\" cannot be used as a name.";
        // A name holding a path is refused, so New cannot reach outside the lists' folder.
        QTest::newRow("a path") << "../English" << "\"../English\" cannot be used as a name.";
    }

    // For each row exactly two dialogs appear, the prompt and then the warning, and neither a file
    // nor a row is added.
    void newRefusesNamesInUseAndNonNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, warning);
        TTestEnvironment environment;
        TGeneralConfig::LoadConfig();
        TScriptedAnswers answers;
        // Queued before the page exists, so the warning is answered whenever it appears.
        answers.Answer(warning, QMessageBox::Ok);
        TDialogsModule dialogs;
        TAutoCorrectPage page(&dialogs);
        // Captured first so the "english" row can show the existing list's file was not
        // overwritten.
        const QByteArray english = Bytes(TAutoCorrectConfig::GetLanguageWordsFilePath("English"));
        answers.AnswerInput(NewPrompt, typed);
        page.WordLists->NewButton->click();
        // Exact order: the prompt first, then the warning.
        QCOMPARE(answers.Asked(), QStringList({NewPrompt, warning}));
        QVERIFY(answers.Unexpected().isEmpty());
        QCOMPARE(TAutoCorrectConfig::GetAvailableLanguages(), QStringList({"English", "Spanish"}));
        QCOMPARE(Bytes(TAutoCorrectConfig::GetLanguageWordsFilePath("English")), english);
        QCOMPARE(Names(*page.WordLists), QStringList({"English", "Spanish"}));
    }

    // Deleting one list removes its file, its row and its settings key, and leaves the other list
    // and its check as they were.
    void deleteRemovesExactlyOneListAndItsCheck()
    {
        TTestEnvironment environment;
        TGeneralConfig::LoadConfig();
        TScriptedAnswers answers;
        TDialogsModule dialogs;
        // Both are enabled first, so the deleted list has a settings key to lose.
        QVERIFY(TAutoCorrectConfig::EnableLanguage("English", true));
        QVERIFY(TAutoCorrectConfig::EnableLanguage("Spanish", true));
        const QByteArray english = Bytes(TAutoCorrectConfig::GetLanguageWordsFilePath("English"));
        TAutoCorrectPage page(&dialogs);
        QVERIFY(page.WordLists->Select("Spanish"));
        // The delete is confirmed by answering Yes to this question.
        answers.Answer("Confirm you want to delete \"Spanish\"?", QMessageBox::Yes);
        page.WordLists->DeleteButton->click();
        QCOMPARE(TAutoCorrectConfig::GetAvailableLanguages(), QStringList{"English"});
        QCOMPARE(Names(*page.WordLists), QStringList{"English"});
        // The selection moves to the row that is left.
        QCOMPARE(page.WordLists->SelectedName(), QString("English"));
        QCOMPARE(Bytes(TAutoCorrectConfig::GetLanguageWordsFilePath("English")), english);
        QVERIFY(StoredAsUsed("English"));
        // The key itself is removed, not just set to false.
        QVERIFY(!TIniFile(TAutoCorrectConfig::GetConfigPath()).ValueExists("Languages", "Spanish"));

        // A new list of that name starts unused.
        answers.AnswerInput(NewPrompt, QString("Spanish"));
        page.WordLists->NewButton->click();
        QCOMPARE(Item(*page.WordLists, "Spanish")->checkState(), Qt::Unchecked);
        QVERIFY(answers.Unexpected().isEmpty());
    }

    // Every failing write is reported once, and the data stays as it was.
    void unwritableFilesAreReported()
    {
        TTestEnvironment environment;
        TGeneralConfig::LoadConfig();
        TScriptedAnswers answers;
        TDialogsModule dialogs;
        TAutoCorrectPage page(&dialogs);
        const QString folder = TAutoCorrectConfig::GetAutoCorrectDirPath();
        const QString path = TAutoCorrectConfig::GetLanguageWordsFilePath("English");
        const QString ini = TAutoCorrectConfig::GetConfigPath();
        const QByteArray before = Bytes(path);
        // A read-only list file and a folder without write access make both saving and creating
        // fail.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        // A folder where the settings file belongs: it cannot be written.
        QFile::remove(ini);
        QVERIFY(QDir().mkpath(ini));
        TPermissionChecks permissions;

        QVERIFY(page.WordLists->Select("English"));
        page.WordLists->TextMemo->setPlainText("changed:text");
        // The expected message is Frame, the path, ": Permission denied" and a closing quote.
        answers.Answer(Frame + path + ": Permission denied\"", QMessageBox::Ok);
        page.WordLists->SaveButton->click();
        QCOMPARE(Bytes(path), before);

        // The path is the folder plus "Fresh.txt", so the folder path ends with a separator.
        answers.Answer(Frame + folder + "Fresh.txt: Permission denied\"", QMessageBox::Ok);
        QVERIFY(!page.WordLists->New("Fresh"));

        // The check says what the file holds.
        const QString iniFailure = Frame + "Cannot write \"" + ini + "\": ";
        answers.Answer(iniFailure, QMessageBox::Ok);
        Item(*page.WordLists, "English")->setCheckState(Qt::Checked);
        // The failed write turns the check back off, so the box agrees with the file.
        QCOMPARE(Item(*page.WordLists, "English")->checkState(), Qt::Unchecked);

        // Three reports: the save, the new list and the check.
        QCOMPARE(answers.Asked().size(), 3);
        QVERIFY(answers.Asked().at(2).startsWith(iniFailure));
        // At least two more characters, a reason and the closing quote, must follow the prefix.
        QVERIFY(answers.Asked().at(2).size() > iniFailure.size() + 1);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void theSoundIsChosenAndHeard()
    {
        TTestEnvironment environment;
        TGeneralConfig::LoadConfig();
        TScriptedAnswers answers;
        TDialogsModule dialogs;
        TAutoCorrectPage page(&dialogs);
        // The default is the shipped sound in the sound folder, whose path ends with a separator.
        const QString shipped = TAutoCorrectConfig::GetAutoCorrectSoundDirPath() + "AutoCorrect.wav";
        QCOMPARE(page.SoundPathEdit->text(), shipped);
        QVERIFY(page.PlaySound());

        const QString chosen = environment.WriteFile("Other.wav", "RIFF\0\0\0\0WAVE");
        // The file chooser is scripted by its title and returns this single file.
        answers.AnswerChooser("Choose the auto correct sound", {chosen});
        page.SoundPathButton->click();
        QCOMPARE(page.SoundPathEdit->text(), chosen);

        // Asked to hear it, a sound that is missing or no sound says so.
        const QString notSound = environment.WriteFile("Notes.wav", "just text, no sound");
        // Two failing cases: a file that exists but is not a sound, and a path with no file at
        // all.
        for (const QString& path : {notSound, environment.Home() + "/none.wav"}) {
            const QString failure = "Sorry, an error occur when try to play the auto correct sound: \"" + path + "\"";
            answers.Answer(failure, QMessageBox::Ok);
            page.SoundPathEdit->setText(path);
            QVERIFY(!page.PlaySound());
            // Each failure is the latest question, with the path inside quotes.
            QCOMPARE(answers.Asked().last(), failure);
        }
        QVERIFY(answers.Unexpected().isEmpty());
    }
};

TOVEL_TEST(TAutoCorrectPageTest)
#include "AutoCorrectPageTest.moc"
