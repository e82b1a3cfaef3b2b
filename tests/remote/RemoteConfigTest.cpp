/*
 * Tests the FTP host store in TRemoteConfig against a fresh TTestEnvironment per test. It covers
 * what reading gives when no file exists and how saved hosts round-trip with their key order and
 * defaults. It also checks that saving keeps the file and its folders readable by the owner only.
 */
#include "config/GeneralConfig.h"
#include "config/IniFile.h"
#include "config/RemoteConfig.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

namespace {
// Returns the path's permission bits, including the set-id and sticky bits, or 0 when stat fails,
// so a missing file never matches an expected mode.
mode_t ModeOf(const QString& path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & 07777) : 0;
}
} // namespace

class TRemoteConfigTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestEnvironment> FEnvironment;

private slots:
    void init() { FEnvironment = std::make_unique<TTestEnvironment>(); }
    void cleanup() { FEnvironment.reset(); }

    void noFileMeansNoHosts()
    {
        QVERIFY(!QFileInfo::exists(TRemoteConfig::GetConfigPath()));
        QVERIFY(!TRemoteConfig::ExistsSomeHost());
        QVERIFY(TRemoteConfig::GetAllHostIDs().isEmpty());
        // An unknown host reads as a default TRemoteData, whose port is 21.
        QCOMPARE(TRemoteConfig::GetDataByHostID(QStringLiteral("gone")), TRemoteData());
        QCOMPARE(TRemoteConfig::GetDataByHostID(QStringLiteral("gone")).HostPort, 21);
    }

    void hostsKeepTheirKeysAndOrder()
    {
        TRemoteData first;
        first.HostName = QStringLiteral("ftp.example.org");
        first.HostPort = 2121;
        first.UserName = QStringLiteral("ana");
        // Leading blanks in the password survive the round trip, while an initial directory of
        // blanks reads back as "/", as the expected value below sets.
        first.UserPass = QStringLiteral("  two leading blanks");
        first.InitDir = QStringLiteral("   ");
        QVERIFY(TRemoteConfig::SaveHostData(QStringLiteral("Work"), first));
        TRemoteData second;
        second.HostName = QStringLiteral("10.0.0.2");
        second.UserName = QStringLiteral("bo");
        second.InitDir = QStringLiteral("pub/site");
        QVERIFY(TRemoteConfig::SaveHostData(QStringLiteral("Home"), second));

        QVERIFY(TRemoteConfig::ExistsSomeHost());
        // Host IDs come back in the order they were saved.
        QCOMPARE(TRemoteConfig::GetAllHostIDs(), QStringList({"Work", "Home"}));
        TRemoteData expected = first;
        expected.InitDir = QStringLiteral("/");
        QCOMPARE(TRemoteConfig::GetDataByHostID(QStringLiteral("Work")), expected);
        QCOMPARE(TRemoteConfig::GetDataByHostID(QStringLiteral("Home")), second);
        // The keys of a section are written in this fixed order.
        QCOMPARE(TIniFile(TRemoteConfig::GetConfigPath()).ReadSection(QStringLiteral("Work")),
                 QStringList({"InitDir", "HostName", "UserName", "HostPort", "UserPass"}));

        // A section without a port connects to 21.
        TIniFile ini(TRemoteConfig::GetConfigPath());
        ini.DeleteKey(QStringLiteral("Home"), QStringLiteral("HostPort"));
        QVERIFY(ini.UpdateFile());
        QCOMPARE(TRemoteConfig::GetDataByHostID(QStringLiteral("Home")).HostPort, 21);

        // Deleting a host removes it from the ID list, and reading it again gives the defaults.
        QVERIFY(TRemoteConfig::DeleteHostByID(QStringLiteral("Work")));
        QCOMPARE(TRemoteConfig::GetAllHostIDs(), QStringList({"Home"}));
        QCOMPARE(TRemoteConfig::GetDataByHostID(QStringLiteral("Work")), TRemoteData());
    }

    void passwordsAreTheUsersAlone()
    {
        // A umask that would leave a new file open to everyone.
        const mode_t previous = ::umask(0);
        TRemoteData host;
        host.HostName = QStringLiteral("h");
        host.UserPass = QStringLiteral("secret");
        const bool saved = TRemoteConfig::SaveHostData(QStringLiteral("H"), host);
        ::umask(previous);
        QVERIFY(saved);
        // Despite the open umask, the file is 0600 and both config folders are 0700.
        QCOMPARE(ModeOf(TRemoteConfig::GetConfigPath()), mode_t(0600));
        QCOMPARE(ModeOf(TGeneralConfig::GetUserConfigIniDir()), mode_t(0700));
        QCOMPARE(ModeOf(TGeneralConfig::GetUserConfigDir()), mode_t(0700));

        // A file someone opened up is closed again by the next save.
        QFile::setPermissions(TRemoteConfig::GetConfigPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                  | QFileDevice::ReadOther);
        QVERIFY(TRemoteConfig::SaveHostData(QStringLiteral("H"), host));
        QCOMPARE(ModeOf(TRemoteConfig::GetConfigPath()), mode_t(0600));
        // Still the plain settings format.
        QCOMPARE(TIniFile(TRemoteConfig::GetConfigPath()).ReadString("H", "UserPass", {}), QStringLiteral("secret"));
    }
};

TOVEL_TEST(TRemoteConfigTest)
#include "RemoteConfigTest.moc"
