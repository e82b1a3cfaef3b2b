#include "app/AppInstances.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "config/BehaviourConfig.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
const QString Identifier = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");

// What a crashed copy leaves behind: a socket file nobody listens on.
void LeaveStaleSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::min<size_t>(name.size(), sizeof address.sun_path - 1));
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::close(fd);
}
} // namespace

class TAppInstancesTest : public QObject
{
    Q_OBJECT

private slots:
    void secondCopyForwardsItsCommandLine()
    {
        TTestEnvironment environment;
        TAppInstances first(Identifier, environment.Home());
        QVERIFY(!first.ForwardOrRegister({"first"}));
        QVERIFY(first.Active());
        QSignalSpy received(&first, &TAppInstances::ReceiveCmdLine);

        TAppInstances second(Identifier, environment.Home());
        const QStringList commandLine{"TovelEditor", environment.Home() + "/a b.txt", "+3:4", "ñ.txt", ""};
        QVERIFY(second.ForwardOrRegister(commandLine));
        QVERIFY(!second.Active());
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toStringList(), commandLine);
    }

    void copiesMeetOnlyWithTheSameConfiguration_data()
    {
        QTest::addColumn<QString>("secondConfig"); // relative to the home folder
        QTest::addColumn<bool>("forwarded");
        QTest::newRow("same folder") << "Config/" << true;
        QTest::newRow("without the trailing separator") << "Config" << true;
        QTest::newRow("through a link") << "Link/" << true;
        QTest::newRow("another folder") << "Other/" << false;
        QTest::newRow("a folder inside") << "Config/Ini/" << false;
    }

    void copiesMeetOnlyWithTheSameConfiguration()
    {
        QFETCH(QString, secondConfig);
        QFETCH(bool, forwarded);
        TTestEnvironment environment;
        const QDir home(environment.Home());
        for (const char* folder : {"Config/Ini", "Other"})
            QVERIFY(home.mkpath(folder));
        QVERIFY(QFile::link(home.filePath("Config"), home.filePath("Link")));

        TAppInstances first(Identifier, home.filePath("Config/"));
        QVERIFY(!first.ForwardOrRegister({"first"}));
        QSignalSpy received(&first, &TAppInstances::ReceiveCmdLine);

        TAppInstances second(Identifier, home.filePath(secondConfig));
        QCOMPARE(second.ForwardOrRegister({"second"}), forwarded);
        QCOMPARE(second.Active(), !forwarded);
        QCOMPARE(first.Active(), true);
        if (forwarded)
            QTRY_COMPARE(received.size(), 1);
    }

    void socketLivesInTheRuntimeFolder()
    {
        TTestEnvironment environment;
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        TAppInstances instances(Identifier, environment.Home());
        QCOMPARE(QFileInfo(instances.ServerName()).absolutePath(), runtime);
        QVERIFY(!instances.ForwardOrRegister({"TovelEditor"}));
        QVERIFY(QFileInfo::exists(instances.ServerName()));

        // Without a runtime folder the temporary folder takes it.
        qunsetenv("XDG_RUNTIME_DIR");
        const TAppInstances withoutRuntime(Identifier, environment.Home());
        QCOMPARE(QFileInfo(withoutRuntime.ServerName()).absolutePath(), QDir::tempPath());
    }

    void inactiveCopyLetsOthersRun()
    {
        TTestEnvironment environment;
        TAppInstances first(Identifier, environment.Home());
        first.ForwardOrRegister({"first"});
        first.SetActive(false);

        TAppInstances second(Identifier, environment.Home());
        QVERIFY(!second.ForwardOrRegister({"second"}));
        QVERIFY(second.Active());
        // Switching reuse back on cannot take the name from a running copy.
        first.SetActive(true);
        QVERIFY(!first.Active());
    }

    void staleSocketDoesNotBlockStartUp()
    {
        TTestEnvironment environment;
        TAppInstances instances(Identifier, environment.Home());
        LeaveStaleSocket(instances.ServerName());
        QVERIFY(QFile::exists(instances.ServerName()));

        QVERIFY(!instances.ForwardOrRegister({"TovelEditor"}));
        QVERIFY(instances.Active());
    }

    void secondProcessHandsOverPathsAndExits()
    {
        TEditorFixture fixture;
        const QString a = fixture.Environment().WriteFile("a.txt", "alpha");
        const QString b = fixture.Environment().WriteFile("b.txt", "beta");
        fixture.Start();

        QProcess second;
        second.start(TOVEL_EDITOR_EXE, {a, b});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(second.readAllStandardOutput(), QByteArray());
        QCOMPARE(second.readAllStandardError(), QByteArray());

        QTRY_COMPARE(fixture.Captions(), (QStringList{"b.txt", "a.txt"}));
        QCOMPARE(fixture.Manager()->CurrentModule()->FilePath(), a);
    }

    void secondProcessPathsMeanItsOwnWorkingDirectory()
    {
        TEditorFixture fixture;
        // The same name in the running copy's working directory must not be taken instead.
        const QString wrong = fixture.Environment().WriteFile("here/rel.txt", "wrong");
        const QString right = fixture.Environment().WriteFile("there/rel.txt", "right");
        const QString saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QFileInfo(wrong).absolutePath()));
        const auto restore = qScopeGuard([&] { QDir::setCurrent(saved); });
        fixture.Start();

        QProcess second;
        second.setWorkingDirectory(QFileInfo(right).absolutePath());
        second.start(TOVEL_EDITOR_EXE, {"rel.txt"});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 0);

        QTRY_COMPARE(fixture.Captions(), QStringList{"rel.txt"});
        QCOMPARE(fixture.Manager()->CurrentModule()->FilePath(), right);
    }

    void processWithAnotherHomeRunsOnItsOwn()
    {
        TEditorFixture fixture;
        const QString a = fixture.Environment().WriteFile("a.txt", "alpha");
        fixture.Start();

        // Same user, same runtime and temporary folders, another home.
        const QString otherHome = fixture.Environment().Home() + "/other";
        QVERIFY(QDir().mkpath(otherHome + "/Documents"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", otherHome);
        QProcess second;
        second.setProcessEnvironment(environment);
        second.start(TOVEL_EDITOR_EXE, {a});
        QVERIFY(second.waitForStarted(5000));
        const bool ended = second.waitForFinished(2000);
        if (!ended) {
            second.kill();
            second.waitForFinished(5000);
        }
        QVERIFY2(!ended, "the copy with another home handed its files over");
        QCOMPARE(fixture.Captions(), QStringList{"New 1"});
    }

    void withReuseOffSecondProcessRuns()
    {
        TEditorFixture fixture;
        TBehaviourConfig::Values.ReuseInstance = false;
        fixture.Start();

        QProcess second;
        second.start(TOVEL_EDITOR_EXE, {});
        QVERIFY(second.waitForStarted(5000));
        QVERIFY(!second.waitForFinished(2000));
        QCOMPARE(second.state(), QProcess::Running);
        second.kill();
        second.waitForFinished(5000);
    }
};

TOVEL_TEST(TAppInstancesTest)
#include "AppInstancesTest.moc"
