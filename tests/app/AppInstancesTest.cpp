/*
 * Checks how copies of the editor find each other: a TAppInstances built from an identifier and a
 * configuration folder either registers as owner of a local socket or forwards its command line to
 * the owner, whose ReceiveCmdLine signal then carries the list. ForwardOrRegister has to be called
 * before Active, ServerName's file or the signal tell anything. The helpers in the anonymous
 * namespace use raw Unix-domain sockets to stage a leftover socket file, a listener owned by
 * another user and a full listen queue. The last slots start the editor executable as a second
 * process next to a running TEditorFixture and check handed-over paths, working-directory
 * resolution, separation by home folder and the ReuseInstance switch.
 */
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

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {
// The same identifier goes to every TAppInstances here, so whether two copies meet depends only on
// the folder passed beside it.
const QString Identifier = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");

// What a crashed copy leaves behind: a socket file nobody listens on.
void LeaveStaleSocket(const QString& path)
{
    // Binding creates the socket file on disk. Closing it without listen leaves that path behind
    // with nobody accepting, so a later connect to it is refused.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The zero-initialised address keeps its last byte as the terminator because at most sizeof
    // sun_path - 1 bytes are copied. On Linux, where sun_path holds 108 bytes, a 120-byte path is
    // cut to its first 107.
    std::memcpy(address.sun_path, name.constData(), std::min<size_t>(name.size(), sizeof address.sun_path - 1));
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::close(fd);
}

// User and group id given to the foreign listener. Handing the socket file to it with chown needs
// the right to change ownership.
constexpr uid_t Stranger = 65534;

// Another local user listening under `path`; reports through `report` how
// many bytes anybody sent it.
pid_t ListenAsStranger(const QString& path, int report)
{
    const QByteArray name = QFile::encodeName(path);
    // The parent gets the child's pid back at once. Everything below runs only in the child, which
    // never returns: it exits early on failure or loops forever.
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    // Bound before the user changes, as the test's folders are closed to others;
    // the peer's credentials are those of the listening process.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), std::min<size_t>(name.size(), sizeof address.sun_path - 1));
    // Exit code 3 marks a failed bind, chown or chmod, and 2 a failed switch of ids or listen.
    // Either way the parent's read of the ready byte sees end of file instead of 'R'.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::chown(name.constData(), Stranger, Stranger) != 0 || ::chmod(name.constData(), 0777) != 0)
        ::_exit(3);
    // The group is changed first because once the user id is dropped the process could no longer
    // change its group.
    if (::setgid(Stranger) != 0 || ::setuid(Stranger) != 0 || ::listen(fd, 8) != 0)
        ::_exit(2);
    // The single 'R' lets the parent wait until the socket listens under the other user, so the
    // test does not race this setup.
    const char ready = 'R';
    (void)::write(report, &ready, 1);
    // The total runs over all connections. After each peer closes, the total so far is written as
    // a long, so the last value in the pipe is everything received. With no connection at all,
    // nothing is written.
    long received = 0;
    for (;;) {
        const int peer = ::accept(fd, nullptr, nullptr);
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(peer, buffer, sizeof buffer)) > 0)
            received += n;
        ::close(peer);
        (void)::write(report, &received, sizeof received);
    }
}

// Fills an address the same way as the helpers above. Whether connect blocks depends on the flags
// of `fd`, and true means it connected at once.
bool ConnectTo(int fd, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), std::min<size_t>(name.size(), sizeof address.sun_path - 1));
    return ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

// Fills the listening queue of `path` as a stopped or busy copy lets it fill.
std::vector<int> FillQueue(const QString& path)
{
    // Every connected descriptor stays open to hold its place in the backlog. The caller closes
    // them.
    std::vector<int> sockets;
    for (;;) {
        // Non-blocking, so a connect against a full backlog fails at once instead of waiting. The
        // first failure ends the loop, and its descriptor is closed.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (!ConnectTo(fd, path)) {
            ::close(fd);
            return sockets;
        }
        sockets.push_back(fd);
    }
}
} // namespace

class TAppInstancesTest : public QObject
{
    Q_OBJECT

private slots:
    // The first copy registers and stays active, and a second copy with the same identifier and
    // folder forwards and stays inactive. The list must arrive unchanged, including the program
    // name, a blank inside a path, a non-ASCII name and an empty last argument.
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
        // Delivery happens through the first copy's event loop, which QTRY_COMPARE spins while it
        // waits.
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toStringList(), commandLine);
    }

    void copiesMeetOnlyWithTheSameConfiguration_data()
    {
        QTest::addColumn<QString>("secondConfig"); // relative to the home folder
        QTest::addColumn<bool>("forwarded");
        QTest::newRow("same folder") << "Config/" << true;
        QTest::newRow("without the trailing separator") << "Config" << true;
        // "Link" is a symbolic link to Config made below. The rows expect folders compared after
        // resolving links and trailing separators, while a folder inside Config counts as another
        // configuration.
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
        // A copy that does not forward registers under its own name instead, and the first copy
        // stays active either way.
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
        // The socket path is known before registering, and its file appears only after
        // ForwardOrRegister.
        QCOMPARE(QFileInfo(instances.ServerName()).absolutePath(), runtime);
        QVERIFY(!instances.ForwardOrRegister({"TovelEditor"}));
        QVERIFY(QFileInfo::exists(instances.ServerName()));
    }

    // Without XDG_RUNTIME_DIR the socket goes into a folder directly under the temporary path.
    // That folder must be mode 0700 and owned by the effective user, and forwarding must still
    // work through it.
    void withoutRuntimeFolderSocketIsPrivate()
    {
        TTestEnvironment environment;
        qunsetenv("XDG_RUNTIME_DIR");
        TAppInstances first(Identifier, environment.Home());
        QVERIFY(!first.ForwardOrRegister({"first"}));
        QVERIFY(first.Active());
        const QString folder = QFileInfo(first.ServerName()).absolutePath();
        QCOMPARE(QFileInfo(folder).absolutePath(), QDir::tempPath());
        struct stat status {};
        // lstat, so a link at that place is reported as the link itself, not its target.
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, 0700u);
        QCOMPARE(status.st_uid, ::geteuid());

        QSignalSpy received(&first, &TAppInstances::ReceiveCmdLine);
        TAppInstances second(Identifier, environment.Home());
        QVERIFY(second.ForwardOrRegister({"second"}));
        QTRY_COMPARE(received.size(), 1);
    }

    void unsafeTemporaryFolderIsNotUsed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("made by another user") << "stranger";
        QTest::newRow("open to everybody") << "open";
        QTest::newRow("a link") << "link";
    }

    // The folder name the program would use, tovel-<euid>, is made unsafe in advance in one of
    // three ways. The copy must then report an empty ServerName, neither forward nor become
    // active, and write nothing into the folder.
    void unsafeTemporaryFolderIsNotUsed()
    {
        QFETCH(QString, kind);
        TTestEnvironment environment;
        qunsetenv("XDG_RUNTIME_DIR");
        const QString folder = QDir(QDir::tempPath()).filePath(QStringLiteral("tovel-%1").arg(::geteuid()));
        const QByteArray path = QFile::encodeName(folder);
        if (kind == "link") {
            QVERIFY(QDir().mkpath(environment.Home() + "/elsewhere"));
            // The link target is private, so only the link itself can be the reason for refusing
            // it.
            QVERIFY(::chmod(QFile::encodeName(environment.Home() + "/elsewhere").constData(), 0700) == 0);
            QVERIFY(QFile::link(environment.Home() + "/elsewhere", folder));
        } else {
            QCOMPARE(::mkdir(path.constData(), 0700), 0);
            // mkdir's mode is reduced by the umask, so chmod sets the open mode exactly.
            QCOMPARE(::chmod(path.constData(), 0777), 0);
            if (kind == "stranger")
                QCOMPARE(::chown(path.constData(), Stranger, Stranger), 0);
        }

        TAppInstances instances(Identifier, environment.Home());
        QCOMPARE(instances.ServerName(), QString());
        QVERIFY(!instances.ForwardOrRegister({"TovelEditor", "secret-plan.txt"}));
        QVERIFY(!instances.Active());
        QVERIFY(QDir(folder).isEmpty());
    }

    // Another user listens at this copy's socket path. The copy must neither forward nor take over
    // the name, the file must stay the stranger's, and the stranger must have received no bytes.
    void nothingGoesToAnotherUsersSocket()
    {
        TTestEnvironment environment;
        TAppInstances instances(Identifier, environment.Home());
        int report[2];
        QCOMPARE(::pipe(report), 0);
        const pid_t stranger = ListenAsStranger(instances.ServerName(), report[1]);
        ::close(report[1]);
        // The guard kills and reaps the child even when a check below returns early, because the
        // child loops forever.
        const auto stop = qScopeGuard([&] {
            ::kill(stranger, SIGKILL);
            ::waitpid(stranger, nullptr, 0);
            ::close(report[0]);
        });
        char ready = 0;
        // Blocks until the child listens. If the child exited on a setup failure, read returns 0
        // and the comparison fails.
        QCOMPARE(::read(report[0], &ready, 1), ssize_t(1));

        QVERIFY(!instances.ForwardOrRegister({"TovelEditor", environment.Home() + "/secret-plan.txt"}));
        QVERIFY(!instances.Active());
        QVERIFY(QFileInfo::exists(instances.ServerName()));
        QCOMPARE(QFileInfo(instances.ServerName()).ownerId(), Stranger);

        // Whatever reached the stranger was counted by now.
        ::fcntl(report[0], F_SETFL, O_NONBLOCK);
        long received = 0;
        long bytes = 0;
        // The pipe is non-blocking, so this stops once it is drained. Each report carries a
        // running total, so the last value read is the whole count.
        while (::read(report[0], &bytes, sizeof bytes) == ssize_t(sizeof bytes))
            received = bytes;
        QCOMPARE(received, 0L);
    }

    // While the owner is alive but not accepting, a second copy gives up without taking the name.
    // ForwardOrRegister returns true with OwnerUnreachable set, so the copy neither runs on its
    // own nor reaches the owner.
    void liveCopyThatDoesNotAnswerKeepsItsSocket()
    {
        TTestEnvironment environment;
        TAppInstances first(Identifier, environment.Home());
        QVERIFY(!first.ForwardOrRegister({"first"}));
        QSignalSpy received(&first, &TAppInstances::ReceiveCmdLine);
        // No event loop runs here, as in a stopped copy.
        std::vector<int> queued = FillQueue(first.ServerName());
        QVERIFY(!queued.empty());

        TAppInstances second(Identifier, environment.Home());
        QVERIFY(second.ForwardOrRegister({"second"}));
        QVERIFY(second.OwnerUnreachable());
        QVERIFY(!second.Active());
        for (int fd : queued)
            ::close(fd);

        // The first copy still owns the name: once it has caught up, a later copy reaches it.
        QVERIFY(first.Active());
        // QTRY_VERIFY spins the event loop so the first copy can accept what was queued. A fresh
        // non-blocking connect succeeding shows the backlog has room again.
        QTRY_VERIFY([&] {
            const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            const bool accepted = ConnectTo(probe, first.ServerName());
            ::close(probe);
            return accepted;
        }());
        TAppInstances third(Identifier, environment.Home());
        QVERIFY(third.ForwardOrRegister({"third"}));
        QVERIFY(!third.OwnerUnreachable());
        // Only "third" arrives, because the second copy's connect never got into the full queue
        // and the probes sent nothing.
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toStringList(), QStringList{"third"});
    }

    // SetActive(false) gives up the name so a second copy can register. Turning it back on
    // afterwards leaves the first copy inactive while the second holds the name.
    void inactiveCopyLetsOthersRun()
    {
        TTestEnvironment environment;
        TAppInstances first(Identifier, environment.Home());
        // The result is not checked here: the test cares about the state after SetActive.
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
        // The socket file exists with no listener, as after a crash. Connecting fails, and the
        // copy must still register and become active.
        LeaveStaleSocket(instances.ServerName());
        QVERIFY(QFile::exists(instances.ServerName()));

        QVERIFY(!instances.ForwardOrRegister({"TovelEditor"}));
        QVERIFY(instances.Active());
    }

    // The real executable, started with two paths while a copy runs, must exit with code 0 and
    // print nothing. The running copy opens both files, showing captions b.txt then a.txt, with
    // a.txt as the current module.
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

        // Opening goes through the running copy's event loop, so the check retries until the
        // captions match.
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
        // The running copy works in the folder holding the wrong file. The guard restores the
        // test's own working directory afterwards.
        QVERIFY(QDir::setCurrent(QFileInfo(wrong).absolutePath()));
        const auto restore = qScopeGuard([&] { QDir::setCurrent(saved); });
        fixture.Start();

        QProcess second;
        // The relative "rel.txt" must be resolved against this folder, the second process's
        // working directory.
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
        // Finishing within 2 s would mean the copy handed its file over. A copy still running is
        // killed so it does not outlive the test, and the fixture must still show only its own new
        // document.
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
        // Reuse is switched off before Start, so the running copy starts with it off. A second
        // process must then keep running instead of exiting.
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
