/*
 * Exercises the program links page. The tests cover naming a new link, saving its executable and
 * arguments to the programs file and the run menus, and deleting with confirmation. They also
 * cover when Save is allowed, the predefined arguments menu and the executable chooser. init gives
 * each test a freshly started fixture. cleanup fails the test if any question came up without a
 * scripted answer, then destroys the fixture. NewPage builds a page over the running program's
 * link commands and dialogs module. Link writes a link straight to the config, so a new page
 * starts with it.
 */
#include "options/ProgramsPage.h"
#include "app/ManagerModule.h"
#include "config/IniFile.h"
#include "config/ProgramsConfig.h"
#include "remote/ProgramLinkCommands.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
// The question New asks for a name; scripted input answers are matched to this text.
const QString Prompt = QStringLiteral("Write the new program link");

QStringList Captions(const QList<QAction*>& items)
{
    QStringList captions;
    for (const QAction* item : items)
        captions.append(item->text());
    return captions;
}

QAction* MenuItem(const QMenu* menu, const QString& text)
{
    // Gives the first action whose text matches exactly, or null when none does.
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}
} // namespace

class TProgramsPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TEditorFixture> FFixture;

    TScriptedAnswers& Answers() { return FFixture->Answers(); }
    TProgramLinkCommands* Links() const { return FFixture->Manager()->ProgramLinks(); }
    std::unique_ptr<TProgramsPage> NewPage() const
    {
        return std::make_unique<TProgramsPage>(Links(), FFixture->Manager()->DialogsModule());
    }
    // Writes the link directly, as though an earlier session had saved it.
    void Link(const QString& id, const QString& path, const QString& arguments = {})
    {
        QVERIFY(TProgramsConfig::SaveProgramLinksData(id, {path, arguments}));
    }

private slots:
    void init()
    {
        FFixture = std::make_unique<TEditorFixture>();
        FFixture->Start();
    }

    void cleanup()
    {
        // Every question asked without a scripted answer is listed in the failure message.
        QVERIFY2(Answers().Unexpected().isEmpty(), qPrintable(Answers().Unexpected().join(u'\n')));
        FFixture.reset();
    }

    void newLinkIsWrittenOnSaveAndShowsInTheRunMenus()
    {
        Link("Viewer", "/bin/cat", "$EditorFile$");
        auto page = NewPage();
        // With one link stored, the page opens with that link selected and shown.
        QCOMPARE(page->SelectedID(), QStringLiteral("Viewer"));
        QCOMPARE(page->ExecPathEdit->text(), QStringLiteral("/bin/cat"));

        // The typed name has blanks around it. It is added trimmed after the existing link and
        // selected, but only on the page.
        Answers().AnswerInput(Prompt, QStringLiteral("  Build all  "));
        page->NewButton->click();
        QCOMPARE(page->IDs(), QStringList({"Viewer", "Build all"}));
        QCOMPARE(page->SelectedID(), QStringLiteral("Build all"));
        // The boxes keep what they showed, and nothing is written yet.
        QCOMPARE(page->ExecPathEdit->text(), QStringLiteral("/bin/cat"));
        QCOMPARE(TProgramsConfig::GetAllProgramLinksIDs(), QStringList({"Viewer"}));

        // Blanks around the path are trimmed. The argument lines, split by LF and CRLF, are
        // trimmed and joined by single spaces into "-C $EditorFolder$ -f "$EditorFile$"".
        page->ExecPathEdit->setText("  /usr/bin/make  ");
        page->ArgumentsMemo->setPlainText(" -C $EditorFolder$\n-f\r\n\"$EditorFile$\"\n ");
        QVERIFY(page->SaveButton->isEnabled());
        page->SaveButton->click();
        const TProgramLinkData expected{"/usr/bin/make", "-C $EditorFolder$ -f \"$EditorFile$\""};
        QCOMPARE(TProgramsConfig::GetProgramLinkByID("Build all"), expected);
        QCOMPARE(page->ArgumentsMemo->toPlainText(), expected.Arguments);
        QCOMPARE(TProgramsConfig::GetAllProgramLinksIDs(), QStringList({"Viewer", "Build all"}));
        // Every run menu lists the links in name order, while the page keeps the order they were
        // added in.
        for (const QMenu* menu : Links()->RunMenus())
            QCOMPARE(Captions(Links()->LinkItems(menu)), QStringList({"Build all", "Viewer"}));

        // A new page lists the file and shows what is selected.
        auto again = NewPage();
        QCOMPARE(again->IDs(), QStringList({"Viewer", "Build all"}));
        QVERIFY(again->SelectID("Build all"));
        QCOMPARE(again->ExecPathEdit->text(), expected.ExecPath);
        QCOMPARE(again->ArgumentsMemo->toPlainText(), expected.Arguments);
        // The file stays in the INI form the rest of the program reads.
        QCOMPARE(TIniFile(TProgramsConfig::GetConfigPath()).ReadString("Build all", "ExecPath", {}), expected.ExecPath);
    }

    void newNameIsAskedForUntilItIsNew_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("retyped");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("warning");
        QTest::newRow("cancel") << QString() << QString() << QStringList{"Viewer"} << QString();
        QTest::newRow("blanks") << "   " << QString() << QStringList{"Viewer"} << QString();
        QTest::newRow("same name in other case, then cancel")
            << " vIEWER " << QString() << QStringList{"Viewer"}
            << "A program link with the name \"vIEWER\" already exists";
        QTest::newRow("same name, then another")
            << "Viewer" << "Editor" << QStringList{"Viewer", "Editor"}
            << "A program link with the name \"Viewer\" already exists";
    }

    void newNameIsAskedForUntilItIsNew()
    {
        QFETCH(QString, typed);
        QFETCH(QString, retyped);
        QFETCH(QStringList, ids);
        QFETCH(QString, warning);
        Link("Viewer", "/bin/cat");
        auto page = NewPage();
        // A null string is passed as nullopt, which answers the prompt as cancelled.
        Answers().AnswerInput(Prompt, typed.isNull() ? std::nullopt : std::optional<QString>(typed));
        // The retyped answer is scripted only while the duplicate warning is being asked, so it
        // goes to the second prompt.
        Answers().WhileAsking("A program link with the name", [&] {
            Answers().AnswerInput(Prompt, retyped.isNull() ? std::nullopt : std::optional<QString>(retyped));
        });
        page->NewAction->trigger();
        QCOMPARE(page->IDs(), ids);
        QCOMPARE(page->SelectedID(), ids.constLast());
        // The prompt is asked twice exactly when a warning was shown.
        QCOMPARE(Answers().Asked().count(Prompt), warning.isEmpty() ? 1 : 2);
        QCOMPARE(Answers().Asked().contains(warning), !warning.isEmpty());
        // New alone writes nothing to the file.
        QCOMPARE(TProgramsConfig::GetAllProgramLinksIDs(), QStringList({"Viewer"}));
    }

    void deleteAsksAndShowsTheFirstLeft()
    {
        Link("A", "/bin/a");
        Link("B", "/bin/b", "x");
        auto page = NewPage();
        QVERIFY(page->SelectID("B"));
        const QString question = "Confirm you want to delete the \"B\" program link?";
        // No keeps B both in the file and on the screen.
        Answers().Answer(question, QMessageBox::No);
        page->DeleteButton->click();
        QCOMPARE(TProgramsConfig::GetAllProgramLinksIDs(), QStringList({"A", "B"}));
        QCOMPARE(page->ArgumentsMemo->toPlainText(), QStringLiteral("x"));

        // After the delete, the first remaining link is selected and shown, including A's empty
        // arguments.
        Answers().Answer(question, QMessageBox::Yes);
        page->DeleteButton->click();
        QCOMPARE(TProgramsConfig::GetAllProgramLinksIDs(), QStringList({"A"}));
        QCOMPARE(page->IDs(), QStringList({"A"}));
        QCOMPARE(page->SelectedID(), QStringLiteral("A"));
        QCOMPARE(page->ExecPathEdit->text(), QStringLiteral("/bin/a"));
        QCOMPARE(page->ArgumentsMemo->toPlainText(), QString());
        for (const QMenu* menu : Links()->RunMenus())
            QCOMPARE(Captions(Links()->LinkItems(menu)), QStringList({"A"}));

        // The last one leaves nothing selected, nothing to delete or save.
        Answers().Answer("Confirm you want to delete the \"A\" program link?", QMessageBox::Yes);
        page->DeleteAction->trigger();
        QVERIFY(page->IDs().isEmpty());
        QCOMPARE(page->ExecPathEdit->text(), QString());
        QVERIFY(!page->DeleteButton->isEnabled());
        QVERIFY(!page->SaveButton->isEnabled());
        QVERIFY(!TProgramsConfig::ExistsSomeProgramLink());
        QVERIFY(Links()->LinkItems(Links()->RunMenus().first()).isEmpty());
    }

    void saveNeedsALinkAndAnExecutable()
    {
        auto page = NewPage();
        // With no link selected, a path alone does not enable Save, and triggering the disabled
        // action writes nothing.
        page->ExecPathEdit->setText("/bin/cat");
        QVERIFY(!page->SaveButton->isEnabled());
        QVERIFY(!page->DeleteButton->isEnabled());
        page->SaveAction->trigger();
        QVERIFY(!TProgramsConfig::ExistsSomeProgramLink());

        Answers().AnswerInput(Prompt, QStringLiteral("Cat"));
        // New selects "Cat", which enables Save. A blank path disables Save again while Delete
        // stays enabled, and calling Save directly still writes nothing.
        page->New();
        QVERIFY(page->SaveButton->isEnabled());
        page->ExecPathEdit->setText("   ");
        QVERIFY(!page->SaveButton->isEnabled());
        QVERIFY(!page->SaveAction->isEnabled());
        QVERIFY(page->DeleteButton->isEnabled());
        page->Save();
        QVERIFY(!TProgramsConfig::ExistsSomeProgramLink());
    }

    void predefinedArguments_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("after");
        // Text made only of blanks is replaced by the token. Any other text gets one blank and
        // then the token, so "a " becomes "a" followed by two blanks and the quoted folder.
        QTest::newRow("into blanks") << "  " << "Editor file path" << "$EditorFile$";
        QTest::newRow("after text") << "-v" << "Editor file path" << "-v $EditorFile$";
        QTest::newRow("quoted") << "-v" << "\"Editor file path\"" << "-v \"$EditorFile$\"";
        QTest::newRow("folder") << "" << "Editor file folder" << "$EditorFolder$";
        QTest::newRow("quoted folder") << "a " << "\"Editor file folder\"" << "a  \"$EditorFolder$\"";
        QTest::newRow("clear") << "a b" << "Clear arguments" << "";
    }

    void predefinedArguments()
    {
        QFETCH(QString, before);
        QFETCH(QString, item);
        auto page = NewPage();
        page->ExecPathEdit->setText("/bin/cat");
        page->ArgumentsMemo->setPlainText(before);
        QAction* action = MenuItem(page->PredefinedArgumentsMenu, item);
        QVERIFY(action);
        action->trigger();
        QTEST(page->ArgumentsMemo->toPlainText(), "after");
        QCOMPARE(page->ExecPathEdit->text(), QStringLiteral("/bin/cat"));

        // "Start from scratch" clears both the path and the arguments.
        MenuItem(page->PredefinedArgumentsMenu, "Start from scratch")->trigger();
        QCOMPARE(page->ExecPathEdit->text(), QString());
        QCOMPARE(page->ArgumentsMemo->toPlainText(), QString());
    }

    void chooserStartsBesideTheExecutable()
    {
        const QString tool = FFixture->Environment().WriteFile("tools/tool", "#!/bin/sh\n");
        auto page = NewPage();
        page->ExecPathEdit->setText(tool);
        // The chooser opens in the folder of the executable already typed, and the chosen file
        // replaces the box's text.
        Answers().AnswerChooserOnce(TProgramsPage::ChooserTitle(), {"/bin/sh"});
        page->ExecPathButton->click();
        QCOMPARE(page->ExecPathEdit->text(), QStringLiteral("/bin/sh"));
        QCOMPARE(Answers().Choosers().constLast().Kind, TChooserKind::OpenFiles);
        QCOMPARE(Answers().Choosers().constLast().Directory, QFileInfo(tool).absolutePath());

        // A path that names no file starts in the programs' folder; Cancel keeps the box.
        page->ExecPathEdit->setText(tool + "-gone");
        // An empty answer stands for Cancel in the chooser.
        Answers().AnswerChooserOnce(TProgramsPage::ChooserTitle(), {});
        page->ChooseExecutable();
        QCOMPARE(page->ExecPathEdit->text(), tool + "-gone");
        QCOMPARE(Answers().Choosers().constLast().Directory, QStringLiteral("/usr/bin"));
    }
};

TOVEL_TEST(TProgramsPageTest)
#include "ProgramsPageTest.moc"
