/*
 * Tests program links, which run an external program on the current document's file. It covers how
 * BuildArguments splits a template and fills in the file and folder, and how the run menus list
 * links and enable their items. It also checks how a real script receives its arguments and how
 * missing or non-runnable programs are reported. Links are written through TProgramsConfig, and
 * the menus are rebuilt with UpdateRunMenus before they are checked.
 */
#include "app/EditorModule.h"
#include "app/ManagerModule.h"
#include "config/ProgramsConfig.h"
#include "remote/ProgramLauncher.h"
#include "remote/ProgramLinkCommands.h"
#include "remote/RemoteCommands.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

namespace {
// A program that writes each argument it gets on a line of its own, in brackets.
QString WriteArgumentsScript(const QString& folder)
{
    // The script takes its first argument as the output file and writes every other argument
    // there. It writes to a temporary file and renames it into place, so the polling test never
    // reads half-written output.
    const QString path = folder + QStringLiteral("/print-args");
    QFile script(path);
    if (script.open(QIODevice::WriteOnly))
        script.write("#!/bin/sh\nout=$1\nshift\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$out.tmp\"\n"
                     "mv \"$out.tmp\" \"$out\"\n");
    script.close();
    // Owner-only read, write and execute, so the script can be run directly.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// Collects each action's displayed text, in menu order.
QStringList Captions(const QList<QAction*>& items)
{
    QStringList captions;
    for (const QAction* item : items)
        captions.append(item->text());
    return captions;
}
} // namespace

class TProgramLinksTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TEditorFixture> FFixture;

    TManagerModule* Manager() const { return FFixture->Manager(); }
    TScriptedAnswers& Answers() { return FFixture->Answers(); }

private slots:
    void init()
    {
        FFixture = std::make_unique<TEditorFixture>();
        FFixture->Start();
    }

    void cleanup()
    {
        QVERIFY2(Answers().Unexpected().isEmpty(), qPrintable(Answers().Unexpected().join(u'\n')));
        FFixture.reset();
    }

    void templatesSplitBeforeSubstituting_data()
    {
        QTest::addColumn<QString>("argumentTemplate");
        QTest::addColumn<QStringList>("arguments");
        // The path holds blanks, quotes, a shell variable, a semicolon and the folder token
        // itself. Each row expects the path back as one unchanged argument. That shows the
        // template is split before substituting, and the inserted text is neither re-split nor
        // substituted again.
        const QString path = QStringLiteral("/tmp/a b/\"q\" $HOME; $EditorFolder$.txt");
        const QString folder = QStringLiteral("/tmp/a b/");
        QTest::newRow("bare") << "$EditorFile$" << QStringList{path};
        QTest::newRow("quoted") << "\"$EditorFile$\"" << QStringList{path};
        // Tokens match whatever their case, and each occurrence is replaced.
        QTest::newRow("lower case, twice") << "-i $editorfile$ -o $EDITORFILE$" << QStringList{"-i", path, "-o", path};
        // The folder is substituted with its trailing slash.
        QTest::newRow("folder") << "--dir=$EditorFolder$ x" << QStringList{"--dir=" + folder, "x"};
        QTest::newRow("quoted blanks stay") << "\"a  b\"   c" << QStringList{"a  b", "c"};
        QTest::newRow("empty quotes") << "\"\" x" << QStringList{"", "x"};
        QTest::newRow("nothing") << "   " << QStringList{};
    }

    void templatesSplitBeforeSubstituting()
    {
        QFETCH(QString, argumentTemplate);
        QTEST(TProgramLauncher::BuildArguments(argumentTemplate,
                                               QStringLiteral("/tmp/a b/\"q\" $HOME; $EditorFolder$.txt")),
              "arguments");
    }

    void runMenusListLinksNewestFirst()
    {
        // "C & D" comes back as "C && D" below, because in Qt a single ampersand in an action's
        // text marks a shortcut letter and must be doubled to show literally.
        for (const char* id : {"A", "B", "C & D"})
            QVERIFY(TProgramsConfig::SaveProgramLinksData(QString::fromLatin1(id), {QStringLiteral("/bin/true"), {}}));
        TProgramLinkCommands* links = Manager()->ProgramLinks();
        links->UpdateRunMenus();
        QCOMPARE(links->RunMenus().size(), 2);
        for (const QMenu* menu : links->RunMenus()) {
            // Each run menu lists the links newest first, followed by a separator, with the
            // options action last.
            QCOMPARE(Captions(links->LinkItems(menu)), QStringList({"C && D", "B", "A"}));
            QCOMPARE(menu->actions().constLast(), links->ProgramsOptionsAction);
            QVERIFY(menu->actions().at(menu->actions().size() - 2)->isSeparator());
        }
        // A new document has no file to run on; a saved one has.
        for (QAction* item : links->LinkItems(links->RunMenus().first()))
            QVERIFY(!item->isEnabled());
        // Opening a saved file and refreshing the items enables them.
        FFixture->Open(FFixture->Environment().WriteFile(QStringLiteral("doc.txt"), "x"));
        links->UpdateRunItems();
        for (QAction* item : links->LinkItems(links->RunMenus().first()))
            QVERIFY(item->isEnabled());
        // Not for a document from an FTP host.
        TEditorModule* remote = Manager()->RemoteCommands()->OpenDownloaded(QStringLiteral("h"), QStringLiteral("/r.txt"),
                                                                            QStringLiteral("r.txt"), "r", nullptr);
        QVERIFY(remote);
        links->UpdateRunItems();
        for (QAction* item : links->LinkItems(links->RunMenus().last()))
            QVERIFY(!item->isEnabled());

        // Gone from the file, rebuilt without it.
        QVERIFY(TProgramsConfig::DeleteProgramLinkByID(QStringLiteral("B")));
        links->UpdateRunMenus();
        QCOMPARE(Captions(links->LinkItems(links->RunMenus().first())), QStringList({"C && D", "A"}));
    }

    void programGetsThePathExactly()
    {
        // The folder name mixes blanks, quotes, a dollar variable and a semicolon, so any shell
        // interpretation of the substituted path would change what the script prints.
        const QString folder = FFixture->Environment().Home() + QStringLiteral("/dir with \"quotes\" $x; y");
        QVERIFY(QDir().mkpath(folder));
        const QString document = folder + QStringLiteral("/my file.txt");
        QFile(document).open(QIODevice::WriteOnly);
        const QString out = FFixture->Environment().Home() + QStringLiteral("/out.txt");
        const QString script = WriteArgumentsScript(FFixture->Environment().Home());
        QVERIFY(TProgramsConfig::SaveProgramLinksData(
            QStringLiteral("Print"), {script, "\"" + out + "\" $EditorFile$ \"$EDITORFOLDER$\" plain"}));
        Manager()->ProgramLinks()->UpdateRunMenus();
        FFixture->Open(document);
        // As opening the menu does.
        emit Manager()->ProgramLinks()->RunMenus().first()->aboutToShow();

        Manager()->ProgramLinks()->LinkItems(Manager()->ProgramLinks()->RunMenus().first()).first()->trigger();
        // The program runs outside the test, so the test polls for up to ten seconds for its
        // output file to appear.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
        QFile result(out);
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(result.readAll()),
                 "[" + document + "]\n[" + folder + "/]\n[plain]\n");
        QVERIFY(Answers().Messages().isEmpty());
    }

    void failuresAreExplained()
    {
        FFixture->Open(FFixture->Environment().WriteFile(QStringLiteral("doc.txt"), "x"));
        // Missing: the question, answered No.
        QVERIFY(TProgramsConfig::SaveProgramLinksData(QStringLiteral("Gone"), {QStringLiteral("/no/such/program"), {}}));
        Answers().Answer(QStringLiteral("Missing executable path! Do you want to open the program links options now?"),
                         QMessageBox::No);
        Manager()->ProgramLinks()->RunProgramLink(QStringLiteral("Gone"));
        // One question so far, answered No, so no options dialog opens.
        QCOMPARE(Answers().Asked().size(), 1);
        // A link deleted meanwhile reads as empty: missing too.
        Manager()->ProgramLinks()->RunProgramLink(QStringLiteral("Deleted"));
        QCOMPARE(Answers().Asked().size(), 2);

        // There but not runnable: the system's reason.
        const QString notExecutable = FFixture->Environment().WriteFile(QStringLiteral("plain.sh"), "#!/bin/sh\n");
        QVERIFY(TProgramsConfig::SaveProgramLinksData(QStringLiteral("Plain"), {notExecutable, {}}));
        Manager()->ProgramLinks()->RunProgramLink(QStringLiteral("Plain"));
        // The count of three takes in the two questions asked above, so this error is the third
        // message.
        QCOMPARE(Answers().Messages().size(), 3);
        const QString text = Answers().Messages().constLast().Text;
        QVERIFY2(text.startsWith(QStringLiteral("Sorry, an error ocurr: \"")), qPrintable(text));
        QVERIFY2(text.contains(notExecutable) && text.contains(QStringLiteral("Permission denied")), qPrintable(text));
    }
};

TOVEL_TEST(TProgramLinksTest)
#include "ProgramLinksTest.moc"
