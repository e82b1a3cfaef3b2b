/*
 * Tests TTaskBarProgressBar, which reports its state to a launcher as a map of progress,
 * progress-visible and urgent values. The in-process tests give it a launcher function that
 * records each update as text through Describe, and drive the bar with name=value steps. The D-Bus
 * tests start a private dbus-daemon through TPrivateBus and listen for the Update signals sent on
 * it. The bar's signals are checked first from a bar made in the test, then from the editor run as
 * its own process opening six files.
 */
#include "app/ProgramIdentity.h"
#include "config/BehaviourConfig.h"
#include "config/GeneralConfig.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"
#include "ui/TaskBarProgressBar.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

namespace {
// "10% hidden", "50% shown urgent": what one Update told the launcher.
QString Describe(const QVariantMap& properties)
{
    // progress is sent as a fraction: position 30 of max 60 is 0.5, written "50%".
    QString text = QString::number(qRound(properties.value("progress").toDouble() * 100)) + u'%'
                   + (properties.value("progress-visible").toBool() ? " shown" : " hidden");
    if (properties.value("urgent").toBool())
        text += " urgent";
    return text;
}

// Runs "name=value" steps such as "visible=1", "max=60", "style=4".
void Run(TTaskBarProgressBar& bar, const QStringList& steps)
{
    for (const QString& step : steps) {
        // section splits at the first '='; a step with no value gives toInt of an empty string,
        // which is 0.
        const QString name = step.section(u'=', 0, 0);
        const int value = step.section(u'=', 1).toInt();
        if (name == "min")
            bar.SetMin(value);
        else if (name == "max")
            bar.SetMax(value);
        else if (name == "progress")
            bar.SetProgress(value);
        else if (name == "marquee")
            bar.SetMarquee(value != 0);
        else if (name == "style")
            bar.SetStyle(TTaskBarProgressStyle(value));
        else if (name == "visible")
            bar.SetVisible(value != 0);
        else
            QFAIL(qPrintable("unknown step " + step));
    }
}

// A session bus of its own for as long as it lives.
class TPrivateBus
{
public:
    TPrivateBus()
    {
        const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
        if (daemon.isEmpty())
            return;
        // --print-address writes the bus address as the first line of output, and --nofork keeps
        // the daemon as this child process so that terminate stops it.
        FDaemon.start(daemon, {"--session", "--print-address", "--nofork"});
        // It waits up to ten seconds for that line; if the wait fails, the address stays empty.
        if (FDaemon.waitForStarted() && FDaemon.waitForReadyRead(10000))
            FAddress = QString::fromUtf8(FDaemon.readLine()).trimmed();
    }
    ~TPrivateBus()
    {
        // Stops the daemon and waits up to five seconds for it to exit.
        FDaemon.terminate();
        FDaemon.waitForFinished(5000);
    }

    // Empty when no daemon could be started.
    QString Address() const { return FAddress; }

private:
    QProcess FDaemon;
    QString FAddress;
};
} // namespace

class TUpdateReceiver : public QObject
{
    Q_OBJECT

public:
    // Every Update signal received, in the order it arrived.
    QList<QDBusMessage> Messages;

public slots:
    void Receive(const QDBusMessage& message) { Messages.append(message); }
};

class TTaskBarProgressBarTest : public QObject
{
    Q_OBJECT

private slots:
    void launcherUpdates_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("sent"); // after the one made at creation
        // A new bar is at position 10 of 0 to 100 and hidden, which is the "10% hidden" sent at
        // creation.
        QTest::newRow("created hidden") << QStringList{} << QStringList{};
        QTest::newRow("shown, then a position")
            << QStringList{"visible=1", "progress=50"} << QStringList{"10% shown", "50% shown"};
        // Showing a bar that is already shown sends nothing.
        QTest::newRow("shown only once") << QStringList{"visible=1", "visible=1"} << QStringList{"10% shown"};
        QTest::newRow("hidden again") << QStringList{"visible=1", "visible=0"}
                                      << QStringList{"10% shown", "10% hidden"};
        // A new max resends the position against the new range: 30 of 60 is 50%.
        QTest::newRow("max re-applies the position")
            << QStringList{"visible=1", "progress=30", "max=60"}
            << QStringList{"10% shown", "30% shown", "50% shown"};
        // Nothing is sent after min=50, and the bar still reads 10%.
        QTest::newRow("min is only recorded") << QStringList{"visible=1", "min=50"} << QStringList{"10% shown"};
        // While marquee is on, the bar is reported hidden at the last sent position. The 70 and
        // the max of 200 are kept, and the next position after marquee goes off, 80 of 200, is
        // sent as 40%.
        QTest::newRow("marquee remembers positions without sending")
            << QStringList{"visible=1", "marquee=1", "progress=70", "max=200", "marquee=0", "progress=80"}
            << QStringList{"10% shown", "10% hidden", "10% hidden", "10% shown", "40% shown"};
        // Turning marquee off while the bar is hidden still sends an update, but the bar stays
        // hidden.
        QTest::newRow("marquee off while hidden")
            << QStringList{"marquee=1", "marquee=0"} << QStringList{"10% hidden", "10% hidden"};
        // style=4 is TTaskBarProgressStyle::Error, as recordsValues checks, and it marks the
        // update urgent.
        QTest::newRow("error is urgent") << QStringList{"visible=1", "style=4"}
                                         << QStringList{"10% shown", "10% shown urgent"};
        // style=8 shows the bar without a visible step.
        QTest::newRow("paused") << QStringList{"style=8"} << QStringList{"10% shown"};
        // style=2 shows the bar and style=1 hides it again.
        QTest::newRow("indeterminate hides") << QStringList{"style=2", "style=1"}
                                             << QStringList{"10% shown", "10% hidden"};
        // Position 150 past a max of 100 is sent as 100%, and a max of 0 sends 0%.
        QTest::newRow("beyond max") << QStringList{"visible=1", "progress=150", "max=0"}
                                    << QStringList{"10% shown", "100% shown", "0% shown"};
    }

    void launcherUpdates()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, sent);
        QWidget window;
        QStringList updates;
        {
            // The inner scope ends the bar's life so that the update sent by its destructor can be
            // checked.
            TTaskBarProgressBar bar(&window, [&](const QVariantMap& properties) { updates.append(Describe(properties)); });
            QVERIFY(bar.HasLauncher());
            Run(bar, steps);
            // The first update is the one sent at creation.
            QCOMPARE(updates.takeFirst(), QString("10% hidden"));
            QCOMPARE(updates, sent);
            // Cleared so that after the scope only the destructor's update is left.
            updates.clear();
        }
        QCOMPARE(updates.size(), 1);
        QVERIFY2(updates.first().endsWith(" hidden"), "destruction hides the bar");
    }

    void recordsValues_data()
    {
        QTest::addColumn<bool>("withWindow");
        QTest::addColumn<bool>("withLauncher");
        QTest::newRow("no window") << false << true;
        QTest::newRow("no launcher") << true << false;
        QTest::newRow("both") << true << true;
    }

    void recordsValues()
    {
        QFETCH(bool, withWindow);
        QFETCH(bool, withLauncher);
        QWidget window;
        int updates = 0;
        TTaskBarProgressBar::TLauncher launcher;
        if (withLauncher)
            launcher = [&](const QVariantMap&) { ++updates; };
        // With no window or no launcher, HasLauncher is false, yet the bar still records every
        // value; no updates are counted then.
        TTaskBarProgressBar bar(withWindow ? &window : nullptr, launcher);
        QCOMPARE(bar.HasLauncher(), withWindow && withLauncher);
        QCOMPARE(bar.Min(), 0);
        QCOMPARE(bar.Max(), 100);
        // Defaults: a range of 0 to 100, position 10, and hidden.
        QCOMPARE(bar.Progress(), 10);
        QVERIFY(!bar.Visible());

        Run(bar, {"max=40", "min=5", "progress=20", "visible=1", "marquee=1", "progress=25", "style=4"});
        QCOMPARE(bar.Max(), 40);
        QCOMPARE(bar.Min(), 5);
        QCOMPARE(bar.Progress(), 25);
        QVERIFY(bar.Visible());
        QVERIFY(bar.Marquee());
        QCOMPARE(bar.Style(), TTaskBarProgressStyle::Error);
        QCOMPARE(updates > 0, bar.HasLauncher());
    }

    void updateSignalOnADBusSessionBus()
    {
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
            QSKIP("dbus-daemon is not installed");
        TPrivateBus bus;
        const QString address = bus.Address();
        QVERIFY(!address.isEmpty());

        {
            // Two named connections to the private bus, one sending and one listening, removed by
            // name at the end.
            QDBusConnection sender = QDBusConnection::connectToBus(address, "tovel-test-sender");
            QDBusConnection listener = QDBusConnection::connectToBus(address, "tovel-test-listener");
            QVERIFY2(sender.isConnected(), qPrintable(sender.lastError().message()));
            QVERIFY(listener.isConnected());
            TUpdateReceiver receiver;
            // An empty service and path match Update signals from any sender on any object path.
            QVERIFY(listener.connect(QString(), QString(), TTaskBarProgressBar::LauncherInterface, "Update",
                                     &receiver, SLOT(Receive(QDBusMessage))));

            QWidget window;
            {
                TTaskBarProgressBar bar(&window, TTaskBarProgressBar::BusLauncher(sender));
                bar.SetVisible(true);
                bar.SetProgress(25);
                // Creation, showing and the new position give three signals; QTRY waits because
                // delivery goes through the daemon.
                QTRY_COMPARE(receiver.Messages.size(), 3);
                bar.SetStyle(TTaskBarProgressStyle::Error);
                QTRY_COMPARE(receiver.Messages.size(), 4);
            }
            // The fifth signal comes from the bar's destructor.
            QTRY_COMPARE(receiver.Messages.size(), 5);

            QStringList seen;
            for (const QDBusMessage& message : receiver.Messages) {
                QCOMPARE(message.type(), QDBusMessage::SignalMessage);
                QCOMPARE(message.path(), TTaskBarProgressBar::LauncherObjectPath());
                QVERIFY(message.path().startsWith("/com/canonical/unity/launcherentry/"));
                QCOMPARE(message.signature(), QString("sa{sv}"));
                // The first argument names the application by its desktop file.
                QCOMPARE(message.arguments().at(0).toString(), "application://" + TProgramIdentity::DesktopFileName());
                const auto properties = qdbus_cast<QVariantMap>(message.arguments().at(1));
                // progress must arrive as a double and progress-visible as a bool.
                QCOMPARE(properties.value("progress").metaType(), QMetaType::fromType<double>());
                QCOMPARE(properties.value("progress-visible").metaType(), QMetaType::fromType<bool>());
                seen.append(Describe(properties));
            }
            QCOMPARE(seen, (QStringList{"10% hidden", "10% shown", "25% shown", "25% shown urgent", "25% hidden"}));
        }
        // Named connections stay registered until disconnectFromBus, so they are removed after the
        // QDBusConnection objects have left scope.
        QDBusConnection::disconnectFromBus("tovel-test-sender");
        QDBusConnection::disconnectFromBus("tovel-test-listener");
    }

    // The program as a dock sees it: opening enough files for the progress
    // window shows the bar empty and counts it up to full, one step a file.
    void openingRunCountsUpFromEmpty()
    {
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
            QSKIP("dbus-daemon is not installed");
        TPrivateBus bus;
        QVERIFY(!bus.Address().isEmpty());
        TUpdateReceiver receiver;
        {
            QDBusConnection listener = QDBusConnection::connectToBus(bus.Address(), "tovel-test-dock");
            QVERIFY(listener.isConnected());
            QVERIFY(listener.connect(QString(), QString(), TTaskBarProgressBar::LauncherInterface, "Update",
                                     &receiver, SLOT(Receive(QDBusMessage))));

            TTestEnvironment environment;
            // A first run shows its welcome page instead of the files it is given.
            TBehaviourConfig::ResetToDefaults();
            TBehaviourConfig::Values.FirstRun = false;
            // Saved to disk so that the editor started below finds FirstRun off; the values in
            // memory are then reset again.
            QVERIFY(TGeneralConfig::EnsureIniDirectory() && TBehaviourConfig::SaveConfig());
            TBehaviourConfig::ResetToDefaults();
            // Fewer files than the bar's starting position of 10.
            QStringList files;
            // With six files, each step adds 100/6, so the shown positions round to 0, 17, 33, 50,
            // 67, 83 and 100.
            for (int i = 1; i <= 6; ++i)
                files.append(environment.WriteFile(QString("file%1.txt").arg(i), "text"));
            QProcess program;
            QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
            variables.insert("DBUS_SESSION_BUS_ADDRESS", bus.Address());
            // DBUS_SESSION_BUS_ADDRESS points the editor at the private bus, and the offscreen
            // platform lets it run without a display.
            variables.insert("QT_QPA_PLATFORM", "offscreen");
            program.setProcessEnvironment(variables);
            program.start(TOVEL_EDITOR_EXE, files);
            QVERIFY(program.waitForStarted());
            // Kills the editor on every way out of this scope, a failed check included.
            const auto stop = qScopeGuard([&] {
                program.kill();
                program.waitForFinished(5000);
            });

            // The run ends by hiding the bar it showed.
            const auto described = [&] {
                QStringList updates;
                for (const QDBusMessage& message : receiver.Messages)
                    updates.append(Describe(qdbus_cast<QVariantMap>(message.arguments().at(1))));
                return updates;
            };
            // Waits up to 20 seconds for at least one shown update and a last update that is
            // hidden.
            QTRY_VERIFY_WITH_TIMEOUT(
                !described().filter(" shown").isEmpty() && described().last().endsWith(" hidden"), 20000);
            // Joined, so that a failure shows the whole run.
            QCOMPARE(described().filter(" shown").join(", "),
                     QString("0% shown, 17% shown, 33% shown, 50% shown, 67% shown, 83% shown, 100% shown"));
            // Every signal from the editor must carry ApplicationUri as its first argument.
            for (const QDBusMessage& message : receiver.Messages)
                QCOMPARE(message.arguments().at(0).toString(), TTaskBarProgressBar::ApplicationUri);
        }
        // Removed only after the listener connection has left the scope above.
        QDBusConnection::disconnectFromBus("tovel-test-dock");
    }
};

TOVEL_TEST(TTaskBarProgressBarTest)
#include "TaskBarProgressBarTest.moc"
