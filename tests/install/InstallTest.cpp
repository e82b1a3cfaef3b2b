#include "app/ProgramIdentity.h"
#include "config/BehaviourConfig.h"
#include "config/GeneralConfig.h"
#include "config/InterfaceConfig.h"
#include "config/PluginsConfig.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QXmlStreamReader>

#include <filesystem>

namespace {
// Runs a tool to its end; its output when it failed.
QString RunTool(const QString& program, const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return program + " did not finish";
    const QByteArray text = process.readAll();
    if (output)
        *output = text;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + " failed:\n" + QString::fromLocal8Bit(text);
    return QString();
}

// The keys of the [Desktop Entry] group.
QMap<QString, QString> ReadDesktopEntry(const QString& path)
{
    QFile file(path);
    QMap<QString, QString> keys;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inEntry = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(u'['))
            inEntry = line == QStringLiteral("[Desktop Entry]");
        else if (inEntry && line.contains(u'='))
            keys.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    return keys;
}

// A virtual X display for as long as it lives.
class TVirtualDisplay
{
public:
    TVirtualDisplay()
    {
        // Xvfb picks a free display and writes its number to standard output.
        // Without -noreset the server starts over each time its last client
        // leaves, as the check below does, and a client that comes during
        // that is turned away: the program then found no display.
        FServer.start(QStringLiteral("Xvfb"),
                      {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "800x600x24"});
        if (!FServer.waitForStarted() || !FServer.waitForReadyRead(10000))
            return;
        const QString name = u':' + QString::fromLatin1(FServer.readLine()).trimmed();
        // Only a display that answers a client is handed out.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000 && FServer.state() == QProcess::Running) {
            if (RunTool(QStringLiteral("xwininfo"), {"-display", name, "-root"}).isEmpty()) {
                FName = name;
                return;
            }
            QThread::msleep(100);
        }
    }
    ~TVirtualDisplay()
    {
        FServer.terminate();
        FServer.waitForFinished(5000);
    }

    // Empty when the server did not start.
    QString Name() const { return FName; }

    // One line a window: its id, "title": ("instance" "class") and geometry.
    QString WindowTree() const
    {
        QByteArray tree;
        RunTool(QStringLiteral("xwininfo"), {"-display", FName, "-root", "-tree"}, &tree);
        return QString::fromUtf8(tree);
    }

private:
    QProcess FServer;
    QString FName;
};
} // namespace

// Installs the build into a throw-away prefix, as `make install PREFIX=...` does.
class TInstallTest : public QObject
{
    Q_OBJECT

    QTemporaryDir FPrefix{QDir::tempPath() + QStringLiteral("/tovel-install-XXXXXX")};

    QString Installed(const QString& path) const { return FPrefix.filePath(path); }
    QString DesktopEntryPath() const
    {
        return Installed(QStringLiteral("share/applications/") + TProgramIdentity::DesktopFileName());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(FPrefix.isValid());
        const QString failure =
            RunTool(QStringLiteral(TOVEL_CMAKE_COMMAND), {"--install", TOVEL_BUILD_DIR, "--prefix", FPrefix.path()});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void installsTheLayout()
    {
        QStringList installed;
        QStringList proposals;
        QDirIterator it(FPrefix.path(), QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = QDir(FPrefix.path()).relativeFilePath(it.next());
            // The code proposal lists: one per language, beside the program.
            (path.startsWith("lib/tovel-editor/Proposal/") ? proposals : installed).append(path);
        }
        installed.sort();
        QVERIFY(proposals.contains("lib/tovel-editor/Proposal/Python/Code.src"));
        for (const QString& proposal : std::as_const(proposals))
            QVERIFY2(proposal.endsWith("/Code.src"), qPrintable(proposal));
        // The guide's pages come and go with its text; its entry pages must be there.
        const QString help = "lib/tovel-editor/Help/";
        for (const char* page : {"en-US/index.html", "es-ES/index.html", "guide.css"})
            QVERIFY2(installed.contains(help + page), page);
        installed.removeIf([&](const QString& path) { return path.startsWith(help); });
        const QString id = TProgramIdentity::DesktopId();
        const QStringList expected{
            "bin/tovel-editor",
            "lib/tovel-editor/Docs/History.txt",
            "lib/tovel-editor/I18n/TovelEditor_es_ES.qm",
            "lib/tovel-editor/Plugins/Brindle/Images/GUIDItem.bmp",
            "lib/tovel-editor/Plugins/Brindle/Images/GUIDNBItem.bmp",
            "lib/tovel-editor/Plugins/Brindle/Images/PluginItem.bmp",
            "lib/tovel-editor/Plugins/Brindle/TovelEditor.Plugin.ini",
            "lib/tovel-editor/Plugins/Brindle/TovelEditor.Plugin.so",
            "lib/tovel-editor/TovelBrowser.so",
            "lib/tovel-editor/TovelEditor",
            "share/applications/" + id + ".desktop",
            "share/doc/tovel-editor/changelog.gz",
            "share/icons/hicolor/scalable/apps/" + id + ".svg",
            "share/man/man1/tovel-editor.1.gz",
            "share/metainfo/" + id + ".metainfo.xml",
        };
        QCOMPARE(installed.join(u'\n'), expected.join(u'\n'));

        const QFileInfo program(Installed("lib/tovel-editor/TovelEditor"));
        QVERIFY(program.isExecutable());
        // A relative link keeps working wherever the tree is unpacked.
        const QFileInfo link(Installed("bin/tovel-editor"));
        QVERIFY(link.isSymLink());
        QCOMPARE(link.symLinkTarget(), program.filePath());
        QCOMPARE(QString::fromStdString(std::filesystem::read_symlink(link.filePath().toStdString())),
                 QString("../lib/tovel-editor/TovelEditor"));
    }

    void desktopEntryNamesTheProgram()
    {
        const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
        QVERIFY2(!validator.isEmpty(), "desktop-file-validate is missing: run scripts/install-deps");
        QByteArray complaints;
        const QString failure = RunTool(validator, {DesktopEntryPath()}, &complaints);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY2(complaints.isEmpty(), complaints.constData());

        const auto entry = ReadDesktopEntry(DesktopEntryPath());
        QCOMPARE(entry.value("Type"), QString("Application"));
        QCOMPARE(entry.value("Name"), QString("Tovel Editor"));
        // Started by name from the PATH, which holds the prefix's bin/.
        QCOMPARE(entry.value("Exec"), QString("tovel-editor %F"));
        QCOMPARE(entry.value("Icon"), TProgramIdentity::DesktopId());
    }

    // Software centres list the program from it.
    void metainfoIsValid()
    {
        const QString validator = QStandardPaths::findExecutable("appstreamcli");
        QVERIFY2(!validator.isEmpty(), "appstreamcli is missing: run scripts/install-deps");
        const QString metainfo = Installed("share/metainfo/" + TProgramIdentity::DesktopId() + ".metainfo.xml");
        QByteArray report;
        const QString failure = RunTool(validator, {"validate", "--no-net", metainfo}, &report);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QFile file(metainfo);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("<launchable type=\"desktop-id\">" + TProgramIdentity::DesktopFileName().toUtf8()));
        QVERIFY(text.contains("<release version=\"" TOVEL_VERSION "\""));
    }

    void iconIsAScalableSquare()
    {
        QFile icon(Installed("share/icons/hicolor/scalable/apps/" + TProgramIdentity::DesktopId() + ".svg"));
        QVERIFY(icon.open(QIODevice::ReadOnly));
        QXmlStreamReader svg(&icon);
        QVERIFY(svg.readNextStartElement());
        QCOMPARE(svg.name(), QString("svg"));
        QCOMPARE(svg.namespaceUri(), QString("http://www.w3.org/2000/svg"));
        const QStringList viewBox = svg.attributes().value("viewBox").toString().split(u' ');
        QCOMPARE(viewBox.size(), 4);
        QVERIFY(viewBox.at(2).toDouble() > 0);
        QCOMPARE(viewBox.at(2), viewBox.at(3));
        while (!svg.atEnd())
            svg.readNext();
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    }

    // A user's first start puts the shipped sample plug-in where the
    // program looks for plug-ins, and marks it active.
    void firstStartInstallsTheSamplePlugin()
    {
        TTestEnvironment environment;
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess program;
        program.setProcessEnvironment(variables);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.setWorkingDirectory(environment.Home());
        program.start(Installed("bin/tovel-editor"), QStringList());
        QVERIFY(program.waitForStarted());
        const auto stop = qScopeGuard([&] {
            program.kill();
            program.waitForFinished(5000);
        });
        const QString brindle = TGeneralConfig::GetPluginsDir() + QStringLiteral("Brindle/");
        // Plugins.ini is written before the copy, the library copied last.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(brindle + "TovelEditor.Plugin.so"), 20000);
        QVERIFY(QFileInfo(brindle + "Images/GUIDItem.bmp").isFile());
        QVERIFY(QFileInfo(brindle + "TovelEditor.Plugin.ini").isFile());
        QVERIFY(TPluginsConfig::IsPluginActive(QStringLiteral("Brindle")));
    }

    // The installed program, started as a desktop starts it, finds its
    // catalogues beside the real executable: the Spanish question shows.
    void startsInSpanish_data()
    {
        QTest::addColumn<bool>("byName");
        QTest::newRow("through the bin/ link") << false;
        QTest::newRow("by name from the PATH") << true;
    }

    void startsInSpanish()
    {
        QFETCH(bool, byName);
        for (const char* tool : {"Xvfb", "xwininfo"})
            QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                     qPrintable(QString(tool) + " is missing: run scripts/install-deps"));
        TVirtualDisplay display;
        QVERIFY2(!display.Name().isEmpty(), "Xvfb did not start");

        TTestEnvironment environment;
        TInterfaceConfig::ResetToDefaults();
        TInterfaceConfig::Values.Language = QStringLiteral("es-ES");
        TBehaviourConfig::ResetToDefaults();
        TBehaviourConfig::Values.FirstRun = false;
        TBehaviourConfig::Values.LargerFilesConfirm = 1;
        QVERIFY(TGeneralConfig::EnsureIniDirectory() && TInterfaceConfig::SaveConfig()
                && TBehaviourConfig::SaveConfig());
        TInterfaceConfig::ResetToDefaults();
        TBehaviourConfig::ResetToDefaults();
        const QStringList files{environment.WriteFile("a.txt", "a"), environment.WriteFile("b.txt", "b")};

        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert("QT_QPA_PLATFORM", "xcb");
        variables.insert("DISPLAY", display.Name());
        variables.insert("PATH", Installed("bin") + u':' + variables.value("PATH"));
        QProcess program;
        program.setProcessEnvironment(variables);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        // What the desktop entry's Exec line runs.
        const QString exec = ReadDesktopEntry(DesktopEntryPath()).value("Exec").section(u' ', 0, 0);
        // Away from the prefix, so nothing is found by the working folder.
        program.setWorkingDirectory(environment.Home());
        if (byName) // as a launcher runs it: argv[0] is the bare name
            program.start(QStringLiteral("/bin/sh"), QStringList{"-c", "exec " + exec + " \"$@\"", "sh"} + files);
        else
            program.start(Installed("bin/" + exec), files);
        QVERIFY(program.waitForStarted());
        const auto stop = qScopeGuard([&] {
            program.kill();
            program.waitForFinished(5000);
        });

        // Two files are more than the one the settings open without asking.
        QTRY_VERIFY_WITH_TIMEOUT(display.WindowTree().contains("\"Tovel Editor - Con"), 20000);
        const QString tree = display.WindowTree();
        QVERIFY2(tree.contains("\"Tovel Editor - Confirmar\""), qPrintable(tree));
        // Docks match the windows to the desktop entry by their class.
        const QString windowClass = ReadDesktopEntry(DesktopEntryPath()).value("StartupWMClass");
        QVERIFY2(tree.contains(" \"" + windowClass + "\")"), qPrintable(tree));
        QCOMPARE(program.state(), QProcess::Running);
    }
};

TOVEL_TEST(TInstallTest)
#include "InstallTest.moc"
