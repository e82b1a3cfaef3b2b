/*
 * Tests how a highlighter is chosen for a file, and the dialog that asks the user when no filter
 * knows the extension. TUnknowExtensionForm is tested for its list, layout and translation, with
 * real mouse and keyboard answers, and through TScriptedAnswers, which answers the prompt by its
 * text and records each request. THighlighterChooser is tested for local files (filters, extension
 * table, asking, recording the answer), remote files (filters, then asking, no table) and new
 * names (filters only). init gives each test a fresh TTestEnvironment and default behaviour
 * settings; cleanup drops them, so an answer recorded in one test does not reach the next.
 */
#include "config/BehaviourConfig.h"
#include "config/ExtensionsConfig.h"
#include "config/GeneralConfig.h"
#include "syntax/Highlighter.h"
#include "syntax/HighlighterChooser.h"
#include "syntax/SyntaxModule.h"
#include "syntax/UnknowExtensionForm.h"
#include "tests/common/ScriptedAnswers.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"
#include "ui/I18nModule.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
// Stands for "no highlighter" in expected results and for "script nothing" in answers. Cancel
// scripts a cancelled choice.
const QString None = QStringLiteral("(none)");
const QString Cancel = QStringLiteral("(cancel)");

// Maps null to None, so a missing highlighter compares as a plain string.
QString NameOf(const THighlighter* highlighter)
{
    return highlighter ? highlighter->FriendlyName() : None;
}

// The extension is passed with its dot, as in ".xyz".
QString PromptFor(const QString& extension)
{
    return QStringLiteral("Associate the extension \"%1\" with...").arg(extension);
}

// Scripts `answer` for the prompt of `extension`; Cancel scripts a cancel,
// None scripts nothing.
QPushButton* ButtonOf(const TUnknowExtensionForm& form, const QString& text)
{
    // Matches the button text exactly. Returns nullptr when no button has that text or when the
    // match is not a QPushButton.
    for (QAbstractButton* button : form.Buttons()->buttons())
        if (button->text() == text)
            return qobject_cast<QPushButton*>(button);
    return nullptr;
}

// Rows where nothing is asked pair an empty extension with None, so no prompt is scripted for
// them.
void Script(TScriptedAnswers& answers, const QString& extension, const QString& answer)
{
    if (answer == Cancel)
        answers.AnswerChoice(PromptFor(extension), std::nullopt);
    else if (answer != None)
        answers.AnswerChoice(PromptFor(extension), answer);
}
} // namespace

class TUnknownExtensionTest : public QObject
{
    Q_OBJECT

    TSyntaxModule* FModule = nullptr;
    // Held by pointer so init can make a fresh environment and cleanup can destroy it before the
    // next test.
    std::unique_ptr<TTestEnvironment> FEnvironment;

private slots:
    void initTestCase() { FModule = new TSyntaxModule(this); }

    // A first run: the default extension tables are in place.
    void init()
    {
        // The environment must exist before LoadConfig, which then reads the default tables from
        // it.
        FEnvironment = std::make_unique<TTestEnvironment>();
        TBehaviourConfig::ResetToDefaults();
        TGeneralConfig::LoadConfig();
    }

    void cleanup()
    {
        TBehaviourConfig::ResetToDefaults();
        FEnvironment.reset();
    }

    void formListsEveryLanguageSorted()
    {
        TUnknowExtensionForm form(*FModule);
        // The directory "v1.2" contains a dot, yet the prompt shows ".xyz": the extension is taken
        // from the file name only.
        form.FFilePath = "/home/u/v1.2/job.xyz";
        QCOMPARE(form.windowTitle(), QString("Tovel Editor - Unknow extension"));

        QStringList names;
        for (int row = 0; row < form.LanguagesListBox()->count(); ++row)
            names.append(form.LanguagesListBox()->item(row)->text());
        // One row per highlighter, sorted without regard to case.
        QCOMPARE(names.size(), FModule->Highlighters().size());
        QCOMPARE(names.first(), QString("68HC11 Assembler"));
        QCOMPARE(names.last(), QString("XML"));
        // Case does not split the order: "x86 Assembly" sorts with "XML".
        QVERIFY(names.indexOf("WML") < names.indexOf("x86 Assembly"));
        QVERIFY(names.indexOf("x86 Assembly") < names.indexOf("XML"));

        // Plain Text is preselected, and Go! is the default button, which is why Enter answers
        // with Plain Text in formAnswers.
        QCOMPARE(form.LanguagesListBox()->selectedItems().size(), 1);
        QCOMPARE(form.LanguagesListBox()->selectedItems().first()->text(), QString("Plain Text"));
        QPushButton* go = ButtonOf(form, "Go!");
        QVERIFY(go);
        QVERIFY(go->isDefault());

        form.show();
        QCOMPARE(form.Label()->text(), PromptFor(".xyz"));
        QVERIFY(form.Label()->font().bold());
        const QListWidgetItem* plainText = form.LanguagesListBox()->selectedItems().first();
        // Rows are 20 pixels high.
        QCOMPARE(form.LanguagesListBox()->visualItemRect(plainText).height(), 20);
    }

    void formShowsEverythingWithoutScrollingSideways()
    {
        TUnknowExtensionForm form(*FModule);
        form.FFilePath = "/home/u/job.xyz";
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QListWidget* list = form.LanguagesListBox();
        int widest = 0;
        for (int row = 0; row < list->count(); ++row)
            widest = std::max(widest, list->visualItemRect(list->item(row)).right());
        QVERIFY(widest <= list->viewport()->width());
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        QVERIFY(form.width() > form.fontMetrics().horizontalAdvance(form.windowTitle()) + 100);
        QVERIFY(form.Label()->width() >= form.Label()->sizeHint().width());
    }

    void formAsksTheResponder()
    {
        // While this responder exists, Execute returns the scripted answer and records the request
        // without showing the form.
        TScriptedAnswers answers;
        answers.AnswerChoice(PromptFor(".xyz"), QString("Python"));
        TUnknowExtensionForm form(*FModule);
        form.FFilePath = "/a/job.xyz";
        QCOMPARE(form.Execute(), std::optional<QString>("Python"));
        QCOMPARE(answers.Choices().size(), 1);
        const TChoiceRequest& request = answers.Choices().first();
        QCOMPARE(request.Caption, QString("Tovel Editor - Unknow extension"));
        QCOMPARE(request.Prompt, PromptFor(".xyz"));
        QCOMPARE(request.Selected, QString("Plain Text"));
        QCOMPARE(request.Items.size(), FModule->Highlighters().size());
        QCOMPARE(request.Items.first(), QString("68HC11 Assembler"));
        QVERIFY(!form.isVisible());
    }

    void formIsTranslated()
    {
        // The language is set before the form is built, so its texts come out translated. It is
        // set back to en-US before the checks, so a failing check cannot leave later tests in
        // Spanish.
        QVERIFY(TI18nModule::Instance()->SetLanguage("es-ES"));
        TScriptedAnswers answers;
        TUnknowExtensionForm form(*FModule);
        form.FFilePath = "/a/job.xyz";
        // No answer is scripted, but the request is still recorded with its translated texts.
        form.Execute();
        TI18nModule::Instance()->SetLanguage("en-US");
        QCOMPARE(answers.Choices().size(), 1);
        QCOMPARE(answers.Choices().first().Caption, QString::fromUtf8("Tovel Editor - Extensión desconocida"));
        QCOMPARE(answers.Choices().first().Prompt, QString::fromUtf8("Asociar la extensión \".xyz\" con..."));
        QVERIFY(ButtonOf(form, QString::fromUtf8("¡Adelante!")));
        QVERIFY(ButtonOf(form, "Cancelar"));
    }

    // The real dialog, answered by mouse and keyboard.
    void formAnswers_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("double-click an item") << "double-click Python" << "Python";
        QTest::newRow("Go! with the preset item") << "Go!" << "Plain Text";
        QTest::newRow("Enter presses Go!") << "Enter" << "Plain Text";
        QTest::newRow("Cancel") << "Cancel" << None;
        QTest::newRow("Go! without a selection") << "clear, Go!" << None;
    }

    void formAnswers()
    {
        QFETCH(QString, action);
        QFETCH(QString, chosen);
        // With no responder active, Execute shows the real dialog and waits for it.
        QVERIFY(!TDialogResponder::Current());
        TUnknowExtensionForm form(*FModule);
        form.FFilePath = "/a/job.xyz";
        bool acted = false;
        bool timedOut = false;
        // Closes the dialog should the action not, so a fault fails instead of hanging.
        QTimer::singleShot(5000, &form, [&] {
            timedOut = form.isVisible();
            form.reject();
        });
        // A zero-delay timer fires once Execute's event loop runs, when the form is visible. acted
        // records that.
        QTimer::singleShot(0, &form, [&] {
            acted = form.isVisible();
            QListWidget* list = form.LanguagesListBox();
            if (action == "double-click Python") {
                QListWidgetItem* item = list->findItems("Python", Qt::MatchExactly).first();
                list->scrollToItem(item);
                const QPoint centre = list->visualItemRect(item).center();
                // A real double click starts with a click; the view needs its press.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
                return;
            }
            if (action == "Enter") {
                QTest::keyClick(&form, Qt::Key_Return);
                return;
            }
            if (action == "clear, Go!")
                list->clearSelection();
            // "clear, Go!" clears the selection first, so Go! answers with nothing.
            ButtonOf(form, action == "Cancel" ? "Cancel" : "Go!")->click();
        });
        const std::optional<QString> result = form.Execute();
        QVERIFY(acted);
        QVERIFY(!timedOut);
        // value_or(None) turns a missing answer into "(none)" to compare with the row.
        QCOMPARE(result.value_or(None), chosen);
    }

    void localFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("askForRare");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("language");
        // pythonList is Python's extension list after the call, showing what the answer recorded.
        QTest::addColumn<QString>("asked"); // the extension asked about, or empty
        QTest::addColumn<QString>("pythonList");
        // Filters match the extension regardless of case: ".PAS" is Object Pascal.
        QTest::newRow("in a filter") << "/a/b.PAS" << true << None << "Object Pascal" << "" << "";
        // No filter knows .md, but the default table maps it to Plain Text, so nothing is asked.
        QTest::newRow(".md by the default table") << "/a/notes.md" << true << None << "Plain Text" << "" << "";
        QTest::newRow(".xyz answered") << "/a/job.xyz" << true << "Python" << "Python" << ".xyz" << "xyz";
        // The prompt shows ".XYZ" as written, while the table records "xyz" in lower case.
        QTest::newRow("recorded lower-case") << "/a/JOB.XYZ" << true << "Python" << "Python" << ".XYZ" << "xyz";
        // A cancelled question gives no highlighter and records nothing.
        QTest::newRow("cancelled") << "/a/job.xyz" << true << Cancel << None << ".xyz" << "";
        QTest::newRow("readme asks nothing") << "/a/readme" << true << None << None << "" << "";
        // With AskForRareExtensions off, an unknown extension gets no highlighter and no question.
        QTest::newRow("question turned off") << "/a/job.xyz" << false << None << None << "" << "";
    }

    void localFiles()
    {
        QFETCH(QString, path);
        QFETCH(bool, askForRare);
        QFETCH(QString, answer);
        QFETCH(QString, language);
        QFETCH(QString, asked);
        QFETCH(QString, pythonList);
        TBehaviourConfig::Values.AskForRareExtensions = askForRare;
        TScriptedAnswers answers;
        Script(answers, asked, answer);

        QCOMPARE(NameOf(THighlighterChooser::ChooseForLocalFile(*FModule, path)), language);
        QCOMPARE(answers.Asked(), asked.isEmpty() ? QStringList() : QStringList{PromptFor(asked)});
        QVERIFY(answers.Unexpected().isEmpty());
        QCOMPARE(TExtensionsConfig::GetLanguageExtensions("Python"), pythonList);
    }

    void answerIsRememberedForLocalFilesOnly()
    {
        {
            TScriptedAnswers answers;
            answers.AnswerChoice(PromptFor(".xyz"), QString("Python"));
            QCOMPARE(NameOf(THighlighterChooser::ChooseForLocalFile(*FModule, "/a/first.xyz")), QString("Python"));
            QCOMPARE(answers.Asked().size(), 1);
        }
        // The answer is now in the extension table, so the next local .xyz file needs no question.
        QCOMPARE(TExtensionsConfig::GetLanguageFriendlyNameFromExtension(".xyz"), QString("Python"));

        TScriptedAnswers answers;
        QCOMPARE(NameOf(THighlighterChooser::ChooseForLocalFile(*FModule, "/b/second.xyz")), QString("Python"));
        QVERIFY(answers.Asked().isEmpty());

        // A remote file does not consult the table, so it asks again.
        answers.AnswerChoice(PromptFor(".xyz"), std::nullopt);
        QCOMPARE(NameOf(THighlighterChooser::ChooseForRemoteFile(*FModule, "/pub/third.xyz")), None);
        QCOMPARE(answers.Asked(), QStringList{PromptFor(".xyz")});
    }

    void remoteFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("asked");
        QTest::newRow("in a filter") << "/pub/unit.pas" << None << "Object Pascal" << "";
        // A remote .md file is asked about even though the default table maps .md for local files.
        QTest::newRow(".md is not looked up in the table") << "/pub/notes.md" << "HTML" << "HTML" << ".md";
        QTest::newRow("no extension") << "/pub/readme" << None << None << "";
    }

    void remoteFiles()
    {
        QFETCH(QString, path);
        QFETCH(QString, answer);
        QFETCH(QString, language);
        QFETCH(QString, asked);
        TScriptedAnswers answers;
        Script(answers, asked, answer);
        QCOMPARE(NameOf(THighlighterChooser::ChooseForRemoteFile(*FModule, path)), language);
        QCOMPARE(answers.Asked(), asked.isEmpty() ? QStringList() : QStringList{PromptFor(asked)});
        QVERIFY(answers.Unexpected().isEmpty());
    }

    void newNameUsesFiltersOnly()
    {
        // Python gets "xyz" in the table, but new names ignore the table and its default .md
        // entry, give none, and ask nothing.
        QVERIFY(TExtensionsConfig::SetLanguageExtensions("Python", "xyz"));
        TScriptedAnswers answers;
        QCOMPARE(NameOf(THighlighterChooser::ChooseForNewName(*FModule, "/a/b.xyz")), None);
        QCOMPARE(NameOf(THighlighterChooser::ChooseForNewName(*FModule, "/a/b.md")), None);
        QCOMPARE(NameOf(THighlighterChooser::ChooseForNewName(*FModule, "/a/b.css")),
                 QString("Cascading Style Sheet"));
        QVERIFY(answers.Asked().isEmpty());
    }
};

TOVEL_TEST(TUnknownExtensionTest)

#include "UnknownExtensionTest.moc"
