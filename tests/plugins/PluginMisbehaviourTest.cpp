/*
 * Runs the real editor as a child process with a crashing plug-in, then starts the in-process
 * fixture in the same home. This checks that unsaved text comes back after the child is killed,
 * and that a plug-in which ended the program is named and can be deactivated. In-process cases
 * check three more things: text is journalled before a plug-in call runs, a parameter list shorter
 * than its last index is not read past, and plug-in texts are bounded and shown as plain text.
 */
#include "app/EditorModule.h"
#include "app/JournalEntry.h"
#include "app/JournalFolder.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/RecoveryJournal.h"
#include "config/BehaviourConfig.h"
#include "config/GeneralConfig.h"
#include "config/PluginsConfig.h"
#include "plugins/PluginAboutForm.h"
#include "plugins/PluginCommands.h"
#include "plugins/PluginMenuItem.h"
#include "plugins/PluginModule.h"
#include "plugins/PluginTexts.h"
#include "plugins/PluginsModule.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "tests/plugins/PluginFiles.h"

#include <Qsci/qsciscintilla.h>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QTest>

#include <dlfcn.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// Used both as the directory name and in the question text the host must ask.
const QString Crasher = QStringLiteral("Crasher");

// Opens the crash plug-in at its build path to read the text it types in "edit" mode. The text is
// copied into a QString before dlclose.
QString EditedText()
{
    void* handle = dlopen(TOVEL_CRASH_PLUGIN, RTLD_NOW | RTLD_LOCAL);
    using TText = const TovelChar* (*)();
    const QString text = QString::fromUtf16(reinterpret_cast<TText>(dlsym(handle, "CrashPluginEditedText"))());
    dlclose(handle);
    return text;
}

// The records every copy's journal holds.
QList<TJournalEntry> AllRecords()
{
    QList<TJournalEntry> entries;
    // Looks through every copy's folder under the journal root. Files that fail to read are
    // skipped and their error is dropped.
    QDirIterator it(TJournalFolder::Root(), {QStringLiteral("*.journal")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString error;
        if (std::optional<TJournalEntry> entry = TJournalEntry::Read(it.next(), &error))
            entries.append(*entry);
    }
    return entries;
}

// The program itself, in the fixture's home, with the crashing plug-in
// active and doing `mode`.
void StartProgram(QProcess& program, const QString& mode, const QStringList& arguments)
{
    // The setting is saved to file because the child process reads the saved configuration, not
    // this process's Values.
    TBehaviourConfig::Values.FirstRun = false;
    TBehaviourConfig::SaveConfig();
    TPluginFiles::Install(Crasher, QStringLiteral(TOVEL_CRASH_PLUGIN), TPluginFiles::Information("Crasher"));
    TPluginsConfig::ActivatePlugin(Crasher, true);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TOVEL_CRASH_PLUGIN"), mode);
    // The offscreen platform lets the child run without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(TOVEL_EDITOR_EXE), arguments);
    QVERIFY(program.waitForStarted());
}

// A list of one text laid out so that reading a second one faults: the
// page after it is unreadable.
class TGuardedList
{
public:
    // Maps two pages, makes the second unreadable, and puts the single pointer in the last slot of
    // the first page. For example, with 4096-byte pages and 8-byte pointers, FList sits at offset
    // 4088 and FList[1] would be at 4096, inside the protected page.
    explicit TGuardedList(const TovelChar* text)
    {
        const long page = sysconf(_SC_PAGESIZE);
        FMemory = static_cast<char*>(mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        mprotect(FMemory + page, page, PROT_NONE);
        FList = reinterpret_cast<const TovelChar**>(FMemory + page - sizeof(TovelChar*));
        FList[0] = text;
        FPage = page;
    }
    ~TGuardedList() { munmap(FMemory, 2 * FPage); }
    const TovelChar* const* List() const { return FList; }

private:
    char* FMemory;
    const TovelChar** FList;
    long FPage;
};
} // namespace

// Plug-ins that crash, end the program or send what they should not: the
// program survives them, or at least gives the user's work back.
class TPluginMisbehaviourTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        TBehaviourConfig::ResetToDefaults();
    }

    void killedProgramGivesUnsavedTextBack_data()
    {
        QTest::addColumn<bool>("file");
        QTest::newRow("new document") << false;
        QTest::newRow("edited file") << true;
    }

    // Polls for up to 20 seconds until a journal record holds exactly the plug-in's text. SIGKILL
    // then ends the child with no shutdown code running. On the next start the recovered document
    // must be modified, and keep the file path only when a file was opened.
    void killedProgramGivesUnsavedTextBack()
    {
        QFETCH(bool, file);
        TEditorFixture fixture;
        const QString path = fixture.Environment().WriteFile("kept.txt", "on disk\n");
        QProcess program;
        StartProgram(program, QStringLiteral("edit"), file ? QStringList{path} : QStringList());
        const QByteArray text = EditedText().toUtf8();
        QTRY_VERIFY_WITH_TIMEOUT(!AllRecords().isEmpty() && AllRecords().first().Text == text, 20000);
        ::kill(pid_t(program.processId()), SIGKILL);
        QVERIFY(program.waitForFinished());

        fixture.Answers().AnswerStartingWith(QStringLiteral("Tovel Editor ended without saving these documents:"),
                                             QMessageBox::Yes);
        fixture.Start();
        TEditorModule* recovered = nullptr;
        for (TEditorModule* module : fixture.Manager()->EditorModules())
            if (module->Editor()->text().toUtf8() == text)
                recovered = module;
        QVERIFY(recovered);
        QVERIFY(recovered->IsModified());
        QCOMPARE(recovered->FilePath(), file ? path : QString());
    }

    void pluginThatEndsTheProgramIsNamedAtTheNextStart_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("crash") << QStringLiteral("crash-on-initialize");
        QTest::newRow("exit") << QStringLiteral("exit-on-initialize");
    }

    void pluginThatEndsTheProgramIsNamedAtTheNextStart()
    {
        QFETCH(QString, mode);
        TEditorFixture fixture;
        QProcess program;
        StartProgram(program, mode, {});
        QVERIFY(program.waitForFinished(20000));
        // A crash gives CrashExit; the exit mode ends the child with code 3.
        QVERIFY(program.exitStatus() == QProcess::CrashExit || program.exitCode() == 3);

        const QString question =
            QStringLiteral("Tovel Editor ended while the plugin \"Crasher\" was at work. Deactivate it?\n\n"
                           "It can be activated again in the options, on the Plugins page.");
        fixture.Answers().Answer(question, QMessageBox::Yes);
        fixture.Start();
        // Only this one question is asked. Answering Yes deactivates the plug-in both in
        // Plugins.ini and in the loaded module.
        QCOMPARE(fixture.Answers().Asked(), QStringList{question});
        QVERIFY(!TPluginsConfig::IsPluginActive(Crasher));
        QVERIFY(!fixture.Manager()->PluginCommands()->PluginsModule()->LoadedPlugins().first()->IsActivePlugin());
    }

    // The record holds "typed" without "[clicked]", so it was written before the call. No
    // plugin-call file is left once the call returns.
    void typedTextIsKeptBeforeAPluginRuns()
    {
        TEditorFixture fixture;
        const QString library = TPluginFiles::Install(QStringLiteral("test"), TPluginFiles::TestPluginLibrary(),
                                                      TPluginFiles::Information("Test"));
        TPluginsConfig::ActivatePlugin(QStringLiteral("test"), true);
        fixture.Start();
        QTest::keyClicks(fixture.Manager()->CurrentModule()->Editor(), QStringLiteral("typed"));
        auto* item = fixture.Manager()->PluginCommands()->PluginsMenu->findChild<TPluginMenuItem*>();
        QVERIFY(item);
        const QString folder = fixture.Manager()->RecoveryJournal()->Folder();
        // The plug-in adds "[clicked]" once called: the record has what came before.
        item->trigger();
        QCOMPARE(fixture.Manager()->CurrentModule()->Editor()->text(), QStringLiteral("typed[clicked]"));
        const QList<TJournalEntry> records = AllRecords();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().Text, QByteArray("typed"));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/plugin-call")));
        QVERIFY(TTestPlugin(library).Log().contains(QStringLiteral("20001")));
    }

    void listShorterThanItsLastIndexIsNotReadPast_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("set text") << int(HOST_SET_TEXT);
        QTest::newRow("get text") << int(HOST_GET_TEXT);
        QTest::newRow("config file") << int(HOST_GET_CONFIG_FILE);
    }

    void listShorterThanItsLastIndexIsNotReadPast()
    {
        QFETCH(int, code);
        TEditorFixture fixture;
        const QString library = TPluginFiles::Install(QStringLiteral("test"), TPluginFiles::TestPluginLibrary(),
                                                      TPluginFiles::Information("Test"));
        TPluginsConfig::ActivatePlugin(QStringLiteral("test"), true);
        fixture.Start();
        // The list claims lastIndex 15, that is 16 entries, but holds one. Reading past the first
        // would fault the test process itself.
        const TGuardedList list(u"one text");
        // Says 16 entries, has one: reading a second one would fault.
        TTestPlugin(library).AskRaw(code, list.List(), 15);
        if (code == HOST_SET_TEXT)
            QCOMPARE(fixture.Manager()->CurrentModule()->Editor()->text(), QStringLiteral("one text"));
    }

    // The description starts with markup followed by 1 MiB of 'd'. Only its length is bounded, so
    // its start is kept.
    void pluginTextsAreShownPlainAndBounded()
    {
        TEditorFixture fixture;
        const QByteArray description = "<img src=/etc/hostname>" + QByteArray(1 << 20, 'd');
        const QString library = TPluginFiles::Install(
            QStringLiteral("test"), TPluginFiles::TestPluginLibrary(),
            "[Plugin]\nName=<b>Bold</b>\nVersion=1\nDescription=" + description
                + "\nAuthorName=A\nAuthorEmail=a@example.org\n");
        TPluginsConfig::ActivatePlugin(QStringLiteral("test"), true);
        fixture.Start();
        TPluginsModule* plugins = fixture.Manager()->PluginCommands()->PluginsModule();
        const TPluginInformation& information = plugins->LoadedPlugins().first()->Information();
        QVERIFY(information.Description.size() <= TPluginTexts::DescriptionBound + 1);
        QVERIFY(information.Description.startsWith(QStringLiteral("<img")));

        // A caption of a million characters.
        TTestPlugin plugin(library);
        // The plug-in's ID comes back as text and is passed as the first parameter of the request.
        const QString id = plugin.Ask(HOST_GET_PLUGIN_ID);
        plugin.Ask(HOST_ADD_MENU_ITEM, {id, QStringLiteral("1"), QStringLiteral("9"), QString(1 << 20, u'c'),
                                        QString(), QStringLiteral("False")});
        for (const QAction* action : fixture.Manager()->PluginCommands()->PluginsMenu->actions())
            QVERIFY(action->text().size() <= TPluginTexts::CaptionBound + 1);

        // Every label of the about form must use plain text, so markup such as the bold Name is
        // not rendered.
        TPluginAboutForm form(plugins);
        QVERIFY(form.SetPluginID(plugins->LoadedPlugins().first()->ID()));
        for (const QLabel* label : form.findChildren<QLabel*>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }
};

TOVEL_TEST(TPluginMisbehaviourTest)
#include "PluginMisbehaviourTest.moc"
