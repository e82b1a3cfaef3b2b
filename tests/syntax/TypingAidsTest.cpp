/*
 * Tests the typing aids: auto-correct fired by the character that ends a word, template expansion
 * and proposal lists in code completion, and the config files behind them. Most tests attach
 * TAutoCorrect or TCodeCompletion to a bare QsciScintilla. Some use TTestEnvironment so the config
 * files they write stay private to the test. aCorrectionIsReported starts the whole program
 * through TEditorFixture. cleanup resets TEditorConfig and TAutoCorrectConfig after each test,
 * since the tests change their static Values.
 */
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "config/AutoCompleteConfig.h"
#include "config/AutoCorrectConfig.h"
#include "config/EditorConfig.h"
#include "config/GeneralConfig.h"
#include "syntax/AutoCorrect.h"
#include "syntax/CodeCompletion.h"
#include "syntax/EditorBuffer.h"
#include "syntax/SyntaxCommands.h"
#include "syntax/SyntaxModule.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"

#include <Qsci/qsciscintilla.h>
#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

// Registering TProposal lets QList<TProposal> serve as a data column in proposalFiles_data.
Q_DECLARE_METATYPE(TCodeCompletion::TProposal)

namespace {
using TProposal = TCodeCompletion::TProposal;

QString TextOf(QsciScintilla& editor)
{
    return editor.text();
}
} // namespace

class TTypingAidsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        TEditorConfig::ResetToDefaults();
        TAutoCorrectConfig::ResetToDefaults();
    }

    // before is set with setText and fires nothing. Only typed goes through key events, so only it
    // can trigger a correction.
    void correctsOnTheCharacterThatEndsAWord_data()
    {
        // Text already there, then what is typed after it.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("space") << "" << "teh " << "the ";
        QTest::newRow("full stop") << "" << "so teh." << "so the.";
        QTest::newRow("not yet ended") << "" << "teh" << "teh";
        // Only a whole word is replaced: "teh" inside or at the start of a longer word stays.
        QTest::newRow("inside a longer word") << "" << "xteh " << "xteh ";
        QTest::newRow("start of a longer word") << "" << "tehx " << "tehx ";
        // The "ñ" just before joins "teh" into one word, "ñteh", so nothing is replaced.
        QTest::newRow("after a multi-byte letter") << QString::fromUtf8("ñ") << "teh " << QString::fromUtf8("ñteh ");
        // A replacement may hold a space, and "!" ends a word like space and full stop.
        QTest::newRow("a correction of two words") << "" << "alot!" << "a lot!";
        QTest::newRow("case counts") << "" << "Teh " << "Teh ";
        // The wrong form is already in the text. Typing the space alone ends it and replaces the
        // multi-byte word.
        QTest::newRow("multi-byte wrong form") << QString::fromUtf8("x añno") << " " << QString::fromUtf8("x año ");
    }

    void correctsOnTheCharacterThatEndsAWord()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QsciScintilla editor;
        editor.setUtf8(true);
        TAutoCorrect correct;
        // Items have the form "wrong:right". "no colon" and ":empty" are rejected, so 3 of the 5
        // items count.
        correct.AddItems({"teh:the", "alot:a lot", QString::fromUtf8("añno:año"), "no colon", ":empty"});
        QCOMPARE(correct.Count(), 3);
        correct.SetEnabled(true);
        correct.Attach(&editor);
        editor.setText(before);
        // The caret goes to the end of before, so typed is appended.
        TEditorBuffer(&editor).SetEmptySelection(TEditorBuffer(&editor).Length());
        QSignalSpy corrected(&correct, &TAutoCorrect::Corrected);
        QTest::keyClicks(editor.viewport(), typed);
        QCOMPARE(TextOf(editor), result);
        // For the "teh " row, "" + "teh " differs from "the ", so exactly one Corrected signal is
        // expected. Rows left unchanged expect none.
        const bool changed = before + typed != result;
        QCOMPARE(corrected.size(), changed ? 1 : 0);
        // One undo takes the correction back.
        if (changed) {
            // The correction is its own undo step, separate from the typing: one undo leaves the
            // typed text uncorrected.
            editor.undo();
            QCOMPARE(TextOf(editor), before + typed);
        }
    }

    void onlyEnabledWordListsAreUsed()
    {
        TTestEnvironment environment;
        TGeneralConfig::LoadConfig();
        QVERIFY(TAutoCorrectConfig::GetAvailableLanguages().contains("English"));
        TAutoCorrect correct;
        TAutoCorrectConfig::Values.Enabled = true;
        // Enabled with no language switched on, Enabled() is true yet no items load.
        correct.LoadLists();
        QVERIFY(correct.Enabled());
        QCOMPARE(correct.Count(), 0);
        QVERIFY(TAutoCorrectConfig::EnableLanguage("English", true));
        correct.LoadLists();
        QVERIFY(correct.Count() > 10);
        // With the global switch off, LoadLists yields no items even though English stays enabled.
        TAutoCorrectConfig::Values.Enabled = false;
        correct.LoadLists();
        QCOMPARE(correct.Count(), 0);
    }

    void soundPathFallsBackToTheShippedSound()
    {
        TTestEnvironment environment;
        TGeneralConfig::LoadConfig();
        // After LoadConfig, SoundPath points at the sound shipped in the auto-correct sound
        // directory.
        const QString shipped = TAutoCorrectConfig::GetAutoCorrectSoundDirPath() + "AutoCorrect.wav";
        QVERIFY(QFileInfo(shipped).isFile());
        QCOMPARE(TAutoCorrectConfig::Values.SoundPath, shipped);
        // A path that names nothing is not written.
        TAutoCorrectConfig::Values.SoundPath = environment.Home() + "/gone.wav";
        // SaveConfig succeeds with a path that names no file, but puts the shipped path back into
        // Values.
        QVERIFY(TAutoCorrectConfig::SaveConfig());
        QCOMPARE(TAutoCorrectConfig::Values.SoundPath, shipped);
        // The check passes either when the config file cannot be opened or when its contents, read
        // as UTF-16 text, never mention "gone".
        QVERIFY(!QFile(TAutoCorrectConfig::GetConfigPath()).open(QIODevice::ReadOnly)
                || !QString::fromUtf16(reinterpret_cast<const char16_t*>(QFile(TAutoCorrectConfig::GetConfigPath()).readAll().constData())).contains("gone"));
    }

    // In the running program: a correction shows its message; a sound that
    // is not there plays nothing and says nothing.
    void aCorrectionIsReported()
    {
        TEditorFixture fixture;
        // Auto-correct and English are set before Start. The sound is switched on only after the
        // program runs, with a path that names no file.
        TAutoCorrectConfig::Values.Enabled = true;
        QVERIFY(TAutoCorrectConfig::EnableLanguage("English", true));
        fixture.Start();
        TAutoCorrectConfig::Values.PlaySound = true;
        TAutoCorrectConfig::Values.SoundPath = fixture.Environment().Home() + "/none.wav";
        QsciScintilla* editor = fixture.Manager()->CurrentModule()->Editor();
        // The auto-correct in SyntaxCommands is attached to the editor of the current module.
        QCOMPARE(fixture.Manager()->SyntaxCommands()->AutoCorrect()->Editor(), editor);
        QTest::keyClicks(editor->viewport(), "teh ");
        QCOMPARE(editor->text(), QString("the "));
        // The correction message is shown in the main window's title.
        QCOMPARE(fixture.Form()->windowTitle(), QString(" \"teh\" corrected by \"the\" "));
        // A new document takes auto-correct with it.
        fixture.Manager()->CreateNewEditor();
        QCOMPARE(fixture.Manager()->SyntaxCommands()->AutoCorrect()->Editor(), fixture.Manager()->CurrentModule()->Editor());
    }

    void aTemplateExpandsWithTheCaretWhereItSays()
    {
        TTestEnvironment environment;
        TGeneralConfig::EnsureIniDirectory();
        // The "|" in a template marks where the caret goes. A key of blanks only is refused, and
        // the refused key does not appear in the key list below.
        QVERIFY(TAutoCompleteConfig::UpdateAutoCompleteFileContents("Python", "def", QString::fromUtf8("def |(ñ):\n")));
        QVERIFY(TAutoCompleteConfig::UpdateAutoCompleteFileContents("Python", "defclass", "class X:\n"));
        QVERIFY(!TAutoCompleteConfig::UpdateAutoCompleteFileContents("Python", "  ", "x"));
        QFile stored(TAutoCompleteConfig::GetAutoCompleteLangDir("Python") + "def");
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QVERIFY(stored.readAll().startsWith("\xFF\xFE"));
        QCOMPARE(TAutoCompleteConfig::GetAutoCompleteListKeys("Python"), QStringList({"def", "defclass"}));

        TSyntaxModule module;
        QsciScintilla editor;
        editor.setUtf8(true);
        TSyntaxModule::Attach(&editor, module.Highlighter("Python"));
        // Caret 7 is after "def". Expansion removes the '|' and puts the caret at 8: "x = " is 4
        // bytes and "def " 4 more.
        editor.setText("x = def");
        TEditorBuffer(&editor).SetEmptySelection(7);
        TCodeCompletion::Of(&editor)->Complete();
        QCOMPARE(editor.text(), QString::fromUtf8("x = def (ñ):\n"));
        QCOMPARE(TEditorBuffer(&editor).Caret(), 8);

        // A prefix of several keys lists them; choosing one expands it.
        editor.setText("de");
        TEditorBuffer(&editor).SetEmptySelection(2);
        TCodeCompletion::Of(&editor)->Complete();
        QCOMPARE(TCodeCompletion::Of(&editor)->ShownItems(), QStringList({"def", "defclass"}));
        emit editor.userListActivated(1, "defclass");
        QCOMPARE(editor.text(), QString("class X:\n"));

        // Another language, other templates; switched off, none.
        TSyntaxModule::Attach(&editor, module.Highlighter("Cpp"));
        editor.setText("def");
        TEditorBuffer(&editor).SetEmptySelection(3);
        TCodeCompletion::Of(&editor)->Complete();
        QCOMPARE(editor.text(), QString("def"));
        TSyntaxModule::Attach(&editor, module.Highlighter("Python"));
        // CodeComplete is read on each Complete call: with it off, even Python's "def" stays.
        TEditorConfig::Values.CodeComplete = false;
        TCodeCompletion::Of(&editor)->Complete();
        QCOMPARE(editor.text(), QString("def"));
    }

    // ShownText drops \style{} markers. Text split by \column{} gets its first column padded to 18
    // characters and its second to 31, with single spaces between.
    void shownTexts_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "lambda" << "lambda";
        QTest::newRow("formatted") << "\\style{+B}if\\style{-B}" << "if";
        QTest::newRow("three columns") << "\\style{+B}def\\style{-B}\\column{}function\\column{}def name():"
                                       << QString("def").leftJustified(18) + " " + QString("function").leftJustified(31)
                                              + " def name():";
    }

    void shownTexts()
    {
        QFETCH(QString, display);
        QTEST(TCodeCompletion::ShownText(display), "shown");
    }

    // Both lists show 15 rows, the template list a third of the editor's
    // width and the proposal list half of it; the proposals' bold header is
    // not where Enter starts: Enter inserts the first proposal.
    void listsHaveTheirSize_data()
    {
        QTest::addColumn<bool>("proposals");
        QTest::addColumn<double>("share");
        QTest::newRow("templates") << false << 1.0 / 3;
        QTest::newRow("proposals") << true << 0.5;
    }

    void listsHaveTheirSize()
    {
        QFETCH(bool, proposals);
        QFETCH(double, share);
        TTestEnvironment environment;
        TGeneralConfig::EnsureIniDirectory();
        // Twenty keys k10..k29 all start with "k", so more than 15 items are listed and the 15-row
        // cap applies.
        for (int key = 10; key < 30; ++key)
            QVERIFY(TAutoCompleteConfig::UpdateAutoCompleteFileContents("Python", QString("k%1").arg(key), "x"));
        TEditorConfig::Values.CodeProposal = true;

        TSyntaxModule module;
        QsciScintilla editor;
        TSyntaxModule::Attach(&editor, module.Highlighter("Python"));
        editor.resize(900, 600);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // Templates are listed from the prefix "k". Proposals are shown from an empty text.
        editor.setText(proposals ? "" : "k");
        TEditorBuffer(&editor).SetEmptySelection(editor.length());
        TCodeCompletion* completion = TCodeCompletion::Of(&editor);
        if (proposals)
            completion->ShowProposals();
        else
            completion->Complete();
        QVERIFY(editor.isListActive());
        QVERIFY(completion->ShownItems().size() > 15);

        QCOMPARE(editor.SendScintilla(QsciScintilla::SCI_AUTOCGETMAXHEIGHT), 15);
        QListWidget* list = nullptr;
        // The last visible QListWidget child of the editor is taken as the shown list.
        for (QListWidget* candidate : editor.findChildren<QListWidget*>())
            if (candidate->isVisible())
                list = candidate;
        QVERIFY(list);
        // The expected least widths are qRound(900 / 3) = 300 pixels for templates and 450 for
        // proposals.
        QVERIFY2(list->width() >= qRound(900 * share), qPrintable(QString::number(list->width())));
        // Row 1's height serves as the row height. Row 0 is the header in the proposal list.
        QVERIFY2(list->viewport()->height() >= 15 * list->sizeHintForRow(1),
                 qPrintable(QString("%1 < 15 x %2").arg(list->viewport()->height()).arg(list->sizeHintForRow(1))));
        if (!proposals)
            return;
        QVERIFY(list->item(0)->font().bold());
        QVERIFY(!list->item(1)->font().bold());
        // Row 0 holds the bold language header that ReadProposals puts first, so the current row,
        // and what Enter inserts, is all.at(1).
        QCOMPARE(list->currentRow(), 1);
        const QList<TProposal> all = TCodeCompletion::ReadProposals(TCodeCompletion::ProposalFilePath("Python"), "Python");
        QTest::keyClick(&editor, Qt::Key_Return);
        QVERIFY(!editor.isListActive());
        QCOMPARE(editor.text(), all.at(1).Insert);
    }

    void proposalFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<TProposal>>("proposals");
        // An empty file yields nothing, not even the language header.
        QTest::newRow("empty file: no header") << QByteArray() << QList<TProposal>();
        // Lines starting with ";;" and lines without '=' are skipped, as are names blank after
        // trimming. CRLF endings are accepted. Each line splits at its first '=', so "x=a=b"
        // becomes x with "a=b". The bold language header, empty insert and flag true, comes first.
        QTest::newRow("skipped lines")
            << QByteArray(";; a comment=x\r\nno equals sign\n  =blank name\n\\style{+B}if\\style{-B}=if ()\nx=a=b\n")
            << QList<TProposal>({{"\\style{+B}Python", "", true}, {"\\style{+B}if\\style{-B}", "if ()"}, {"x", "a=b"}});
    }

    void proposalFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QList<TProposal>, proposals);
        TTestEnvironment environment;
        const QString path = environment.WriteFile("Code.src", content);
        QCOMPARE(TCodeCompletion::ReadProposals(path, "Python"), proposals);
    }

    void proposalsListTheLanguagesWords()
    {
        TSyntaxModule module;
        QsciScintilla editor;
        TSyntaxModule::Attach(&editor, module.Highlighter("Python"));
        editor.setText("x = la");
        TEditorBuffer(&editor).SetEmptySelection(6);
        TCodeCompletion* completion = TCodeCompletion::Of(&editor);
        completion->ShowProposals();
        // CodeProposal is off by default, so nothing is listed.
        QVERIFY(completion->ShownItems().isEmpty()); // proposals are off by default

        TEditorConfig::Values.CodeProposal = true;
        completion->ShowProposals();
        // The list holds the header "Python" and the proposal matching "la". Activating "lambda"
        // replaces "la".
        QCOMPARE(completion->ShownItems(), QStringList({"Python", "lambda"}));
        QVERIFY(editor.isListActive());
        emit editor.userListActivated(2, "lambda");
        QCOMPARE(editor.text(), QString("x = lambda"));

        // The proposal file shipped for Python holds the language's common keywords.
        const QList<TProposal> all = TCodeCompletion::ReadProposals(TCodeCompletion::ProposalFilePath("Python"), "Python");
        QStringList inserted;
        for (const TProposal& proposal : all)
            inserted.append(proposal.Insert);
        for (const char* word : {"def", "class", "yield", "import"})
            QVERIFY2(inserted.contains(word), word);
    }
};

TOVEL_TEST(TTypingAidsTest)
#include "TypingAidsTest.moc"
