#include "tests/common/TestMain.h"
#include "ui/TaskBarProgressBar.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {
// "10% hidden", "50% shown urgent": what one Update told the launcher.
QString Describe(const QVariantMap& properties)
{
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
} // namespace

class TUpdateReceiver : public QObject
{
    Q_OBJECT

public:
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
        QTest::newRow("created hidden") << QStringList{} << QStringList{};
        QTest::newRow("shown, then a position")
            << QStringList{"visible=1", "progress=50"} << QStringList{"10% shown", "50% shown"};
        QTest::newRow("shown only once") << QStringList{"visible=1", "visible=1"} << QStringList{"10% shown"};
        QTest::newRow("hidden again") << QStringList{"visible=1", "visible=0"}
                                      << QStringList{"10% shown", "10% hidden"};
        QTest::newRow("max re-applies the position")
            << QStringList{"visible=1", "progress=30", "max=60"}
            << QStringList{"10% shown", "30% shown", "50% shown"};
        QTest::newRow("min is only recorded") << QStringList{"visible=1", "min=50"} << QStringList{"10% shown"};
        QTest::newRow("marquee remembers positions without sending")
            << QStringList{"visible=1", "marquee=1", "progress=70", "max=200", "marquee=0", "progress=80"}
            << QStringList{"10% shown", "10% hidden", "10% hidden", "10% shown", "40% shown"};
        QTest::newRow("marquee off while hidden")
            << QStringList{"marquee=1", "marquee=0"} << QStringList{"10% hidden", "10% hidden"};
        QTest::newRow("error is urgent") << QStringList{"visible=1", "style=4"}
                                         << QStringList{"10% shown", "10% shown urgent"};
        QTest::newRow("paused") << QStringList{"style=8"} << QStringList{"10% shown"};
        QTest::newRow("indeterminate hides") << QStringList{"style=2", "style=1"}
                                             << QStringList{"10% shown", "10% hidden"};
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
            TTaskBarProgressBar bar(&window, [&](const QVariantMap& properties) { updates.append(Describe(properties)); });
            QVERIFY(bar.HasLauncher());
            Run(bar, steps);
            QCOMPARE(updates.takeFirst(), QString("10% hidden"));
            QCOMPARE(updates, sent);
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
        TTaskBarProgressBar bar(withWindow ? &window : nullptr, launcher);
        QCOMPARE(bar.HasLauncher(), withWindow && withLauncher);
        QCOMPARE(bar.Min(), 0);
        QCOMPARE(bar.Max(), 100);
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
        const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
        if (daemon.isEmpty())
            QSKIP("dbus-daemon is not installed");
        QProcess bus;
        bus.start(daemon, {"--session", "--print-address", "--nofork"});
        QVERIFY(bus.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(bus.canReadLine(), 10000);
        const QString address = QString::fromUtf8(bus.readLine()).trimmed();
        QVERIFY(!address.isEmpty());

        {
            QDBusConnection sender = QDBusConnection::connectToBus(address, "tovel-test-sender");
            QDBusConnection listener = QDBusConnection::connectToBus(address, "tovel-test-listener");
            QVERIFY2(sender.isConnected(), qPrintable(sender.lastError().message()));
            QVERIFY(listener.isConnected());
            TUpdateReceiver receiver;
            QVERIFY(listener.connect(QString(), QString(), TTaskBarProgressBar::LauncherInterface, "Update",
                                     &receiver, SLOT(Receive(QDBusMessage))));

            QWidget window;
            {
                TTaskBarProgressBar bar(&window, TTaskBarProgressBar::BusLauncher(sender));
                bar.SetVisible(true);
                bar.SetProgress(25);
                QTRY_COMPARE(receiver.Messages.size(), 3);
                bar.SetStyle(TTaskBarProgressStyle::Error);
                QTRY_COMPARE(receiver.Messages.size(), 4);
            }
            QTRY_COMPARE(receiver.Messages.size(), 5);

            QStringList seen;
            for (const QDBusMessage& message : receiver.Messages) {
                QCOMPARE(message.type(), QDBusMessage::SignalMessage);
                QCOMPARE(message.path(), TTaskBarProgressBar::LauncherObjectPath());
                QVERIFY(message.path().startsWith("/com/canonical/unity/launcherentry/"));
                QCOMPARE(message.signature(), QString("sa{sv}"));
                QCOMPARE(message.arguments().at(0).toString(), QString("application://tovel-editor.desktop"));
                const auto properties = qdbus_cast<QVariantMap>(message.arguments().at(1));
                QCOMPARE(properties.value("progress").metaType(), QMetaType::fromType<double>());
                QCOMPARE(properties.value("progress-visible").metaType(), QMetaType::fromType<bool>());
                seen.append(Describe(properties));
            }
            QCOMPARE(seen, (QStringList{"10% hidden", "10% shown", "25% shown", "25% shown urgent", "25% hidden"}));
        }
        QDBusConnection::disconnectFromBus("tovel-test-sender");
        QDBusConnection::disconnectFromBus("tovel-test-listener");
        bus.terminate();
        QVERIFY(bus.waitForFinished(5000));
    }
};

TOVEL_TEST(TTaskBarProgressBarTest)
#include "TaskBarProgressBarTest.moc"
