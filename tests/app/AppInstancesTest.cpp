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
        TAppInstances first(Identifier);
        QVERIFY(!first.ForwardOrRegister({"first"}));
        QVERIFY(first.Active());
        QSignalSpy received(&first, &TAppInstances::ReceiveCmdLine);

        TAppInstances second(Identifier);
        const QStringList commandLine{"/opt/TovelEditor", "a b.txt", "ñ.txt", ""};
        QVERIFY(second.ForwardOrRegister(commandLine));
        QVERIFY(!second.Active());
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toStringList(), commandLine);
    }

    void inactiveCopyLetsOthersRun()
    {
        TTestEnvironment environment;
        TAppInstances first(Identifier);
        first.ForwardOrRegister({"first"});
        first.SetActive(false);

        TAppInstances second(Identifier);
        QVERIFY(!second.ForwardOrRegister({"second"}));
        QVERIFY(second.Active());
        // Switching reuse back on cannot take the name from a running copy.
        first.SetActive(true);
        QVERIFY(!first.Active());
    }

    void staleSocketDoesNotBlockStartUp()
    {
        TTestEnvironment environment;
        TAppInstances instances(Identifier);
        LeaveStaleSocket(QDir::temp().filePath(instances.ServerName()));
        QVERIFY(QFile::exists(QDir::temp().filePath(instances.ServerName())));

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
