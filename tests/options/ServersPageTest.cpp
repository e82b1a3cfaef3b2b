/*
 * Tests the remote host options page against a fresh editor fixture for each test function. Each
 * test builds pages over the manager's command guard, drives their buttons and boxes, and scripts
 * replies to the page's prompts through the fixture's answers. It then checks both what the page
 * shows and what the remote host config holds on disk, including the file's permission bits. The
 * connection test cases run a local FTP server and watch, from inside the event loop, that the
 * page stays locked while a test is in progress.
 */
#include "options/ServersPage.h"
#include "app/CommandGuard.h"
#include "app/ManagerModule.h"
#include "config/IniFile.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/FtpServer.h"
#include "tests/common/TestMain.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

namespace {
// Text of the page's input prompt for a new host name; scripted answers are matched against it.
const QString Prompt = QStringLiteral("Write the new remote host name");

// Returns the permission bits, setuid, setgid and sticky included by the 07777 mask, or 0 when
// stat fails, so a missing file never matches an expected mode such as 0600.
mode_t ModeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// Copies every field of host into the page's edit boxes without saving; Save or ConnectionTest
// then reads them back from the boxes.
void Fill(TServersPage& page, const TRemoteData& host)
{
    page.HostNameEdit->setText(host.HostName);
    page.HostPortEdit->setValue(host.HostPort);
    page.UserNameEdit->setText(host.UserName);
    page.UserPassEdit->setText(host.UserPass);
    page.InitDirEdit->setText(host.InitDir);
}
} // namespace

class TServersPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TEditorFixture> FFixture;

    TScriptedAnswers& Answers() { return FFixture->Answers(); }
    // Each call builds a separate page over the same command guard, so a second page shows only
    // what an earlier one saved to the config.
    std::unique_ptr<TServersPage> NewPage() const
    {
        return std::make_unique<TServersPage>(FFixture->Manager()->CommandGuard());
    }

private slots:
    // A new fixture for each test function, so hosts saved by one test never reach the next.
    void init()
    {
        FFixture = std::make_unique<TEditorFixture>();
        FFixture->Start();
    }

    void cleanup()
    {
        // Checked before the fixture is dropped, since the scripted answers live in it; any
        // question with no scripted reply fails the test and prints its text.
        QVERIFY2(Answers().Unexpected().isEmpty(), qPrintable(Answers().Unexpected().join(u'\n')));
        FFixture.reset();
    }

    void hostIsWrittenOnSaveWithEveryField()
    {
        auto page = NewPage();
        QVERIFY(page->IDs().isEmpty());
        // A new page with no hosts starts its port box at 21.
        QCOMPARE(page->HostPortEdit->value(), 21);
        QCOMPARE(page->UserPassEdit->echoMode(), QLineEdit::Password);

        // The reply has blanks around it; the ID checked next shows the page trims them.
        Answers().AnswerInput(Prompt, QStringLiteral(" Home box "));
        page->NewButton->click();
        QCOMPARE(page->SelectedID(), QStringLiteral("Home box"));
        // Naming a host writes no config file; only Save does.
        QVERIFY(!QFileInfo::exists(TRemoteConfig::GetConfigPath()));
        TRemoteData host;
        host.HostName = "ftp.example.org";
        host.HostPort = 2121;
        host.UserName = "ann";
        // Leading blanks in the password are kept exactly, unlike in the host name.
        host.UserPass = "  spaced secret";
        host.InitDir = "   ";
        Fill(*page, host);
        page->SaveButton->click();

        // Blanks for the directory are stored as the root; the rest as typed.
        host.InitDir = "/";
        QCOMPARE(TRemoteConfig::GetAllHostIDs(), QStringList({"Home box"}));
        QCOMPARE(TRemoteConfig::GetDataByHostID("Home box"), host);
        // The file holds the password, so after the write it must be readable and writable by its
        // owner only.
        QCOMPARE(ModeOf(TRemoteConfig::GetConfigPath()), mode_t(0600));
        // Reads the raw INI key, showing the password is stored as typed, blanks included.
        QCOMPARE(TIniFile(TRemoteConfig::GetConfigPath()).ReadString("Home box", "UserPass", {}), host.UserPass);

        auto again = NewPage();
        QCOMPARE(again->SelectedID(), QStringLiteral("Home box"));
        QCOMPARE(again->Boxes(), host);
        QCOMPARE(again->UserPassEdit->echoMode(), QLineEdit::Password);
        // The check box switches the echo mode both ways, back to Password when cleared.
        again->ShowPassCheckBox->setChecked(true);
        QCOMPARE(again->UserPassEdit->echoMode(), QLineEdit::Normal);
        again->ShowPassCheckBox->setChecked(false);
        QCOMPARE(again->UserPassEdit->echoMode(), QLineEdit::Password);
    }

    void selectingShowsEachHost()
    {
        TRemoteData first;
        first.HostName = "one";
        first.UserName = "u1";
        TRemoteData second;
        second.HostName = "two";
        second.UserName = "u2";
        second.HostPort = 990;
        second.InitDir = "/pub";
        // Saved straight through the config; the page selects the first row when built.
        QVERIFY(TRemoteConfig::SaveHostData("First", first));
        QVERIFY(TRemoteConfig::SaveHostData("Second", second));
        auto page = NewPage();
        QCOMPARE(page->Boxes(), first);
        page->RecordsList->setCurrentRow(1);
        QCOMPARE(page->Boxes(), second);
        // Edits that were not saved are gone when the host is shown again.
        page->HostNameEdit->setText("changed");
        page->RecordsList->setCurrentRow(0);
        // Moving away and back reloads the host from the config, dropping the unsaved host name.
        page->RecordsList->setCurrentRow(1);
        QCOMPARE(page->Boxes(), second);
    }

    void existingNameIsRefused()
    {
        TRemoteData host;
        host.HostName = "h";
        host.UserName = "u";
        QVERIFY(TRemoteConfig::SaveHostData("Work", host));
        auto page = NewPage();
        // "WORK" differs from the saved "Work" only in case, and the refusal message still names
        // it, so the name check ignores case.
        Answers().AnswerInput(Prompt, QStringLiteral("WORK"));
        // The page asks for a name again after the refusal; that second prompt is answered with no
        // value, which cancels it, and without this reply it would be an unexpected question.
        Answers().WhileAsking("A remote host with the name", [this] { Answers().AnswerInput(Prompt, std::nullopt); });
        page->NewAction->trigger();
        QVERIFY(Answers().Asked().contains("A remote host with the name \"WORK\" already exists"));
        QCOMPARE(page->IDs(), QStringList({"Work"}));
    }

    void deleteRemovesTheSection()
    {
        TRemoteData host;
        host.HostName = "h";
        host.UserName = "u";
        QVERIFY(TRemoteConfig::SaveHostData("A", host));
        host.HostName = "b";
        QVERIFY(TRemoteConfig::SaveHostData("B", host));
        auto page = NewPage();
        // The confirmation names the selected host, which is the first row, "A".
        Answers().Answer("Confirm you want to delete the \"A\" remote host?", QMessageBox::Yes);
        page->DeleteButton->click();
        QCOMPARE(TRemoteConfig::GetAllHostIDs(), QStringList({"B"}));
        QCOMPARE(page->IDs(), QStringList({"B"}));
        // After the delete the page shows the host that is left.
        QCOMPARE(page->HostNameEdit->text(), QStringLiteral("b"));
        // Rewriting the file after a delete keeps it at 0600.
        QCOMPARE(ModeOf(TRemoteConfig::GetConfigPath()), mode_t(0600));
    }

    void saveAndTestNeedHostAndUser_data()
    {
        QTest::addColumn<QString>("hostName");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("both") << "h" << "u" << true;
        // Whitespace alone counts as blank, for the host and the user alike.
        QTest::newRow("blank host") << "  " << "u" << false;
        QTest::newRow("blank user") << "h" << " " << false;
    }

    void saveAndTestNeedHostAndUser()
    {
        QFETCH(QString, hostName);
        QFETCH(QString, userName);
        QFETCH(bool, enabled);
        auto page = NewPage();
        page->HostNameEdit->setText(hostName);
        page->UserNameEdit->setText(userName);
        // Nothing selected yet.
        QVERIFY(!page->SaveButton->isEnabled());
        QVERIFY(!page->ConnectionTestButton->isEnabled());
        Answers().AnswerInput(Prompt, QStringLiteral("New one"));
        // After New a host is selected and the boxes keep the text typed above, so enabling
        // depends only on that text.
        page->New();
        QCOMPARE(page->SaveButton->isEnabled(), enabled);
        QCOMPARE(page->SaveAction->isEnabled(), enabled);
        QCOMPARE(page->ConnectionTestButton->isEnabled(), enabled);
        // Save is called even when its button is disabled, and must still write nothing for a
        // blank host or user.
        page->Save();
        QCOMPARE(TRemoteConfig::ExistsSomeHost(), enabled);
    }

    void connectionTestUsesTheBoxes_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("connects");
        QTest::newRow("good password") << "secret" << true;
        QTest::newRow("bad password") << "wrong" << false;
        // A leading blank makes the login fail, so the password goes to the server untrimmed.
        QTest::newRow("good password after blanks") << " secret" << false;
    }

    void connectionTestUsesTheBoxes()
    {
        QFETCH(QString, password);
        QFETCH(bool, connects);
        TFtpServer server;
        // ErrorText explains a server that could not start.
        QVERIFY2(server.Start(), qPrintable(server.ErrorText()));
        // Saved with a bad port: the test takes the boxes as they stand.
        TRemoteData saved = server.UserHost();
        saved.HostPort = 1;
        QVERIFY(TRemoteConfig::SaveHostData("Local", saved));
        auto page = NewPage();
        TRemoteData host = server.UserHost();
        host.UserPass = password;
        host.InitDir = "  ";
        Fill(*page, host);

        TCommandGuard* guard = FFixture->Manager()->CommandGuard();
        bool busyMeanwhile = false;
        bool refusedMeanwhile = false;
        // A zero timer runs only once the event loop turns, which happens while the click below is
        // still inside the connection test; it records the page and guard state at that moment.
        QTimer::singleShot(0, page.get(), [&] {
            busyMeanwhile = page->Testing() && !page->isEnabled();
            // Records whether the guard reports it is letting events run at that point.
            refusedMeanwhile = guard->LettingEventsRun();
            // A second test while one runs does nothing.
            page->ConnectionTest();
        });
        // The click returns only when the test has ended, by which time the timer's lambda has
        // run.
        page->ConnectionTestButton->click();
        QVERIFY(busyMeanwhile);
        QVERIFY(refusedMeanwhile);
        // Afterwards the page is enabled again and the guard no longer lets events run.
        QVERIFY(page->isEnabled());
        QVERIFY(!guard->LettingEventsRun());
        // Blanks in the directory box become "/" after a test, as they do on save.
        QCOMPARE(page->InitDirEdit->text(), QStringLiteral("/"));

        // Exactly one message, so the nested ConnectionTest call showed nothing.
        QCOMPARE(Answers().Messages().size(), 1);
        const TMessageRequest message = Answers().Messages().constFirst();
        if (connects) {
            QCOMPARE(message.Kind, TMessageKind::Information);
            QCOMPARE(message.Text, QStringLiteral("Congratulations! Connection successfull!"));
        } else {
            QCOMPARE(message.Kind, TMessageKind::Error);
            // 530 is the FTP reply for a refused login; the rest of the text comes from the
            // server, so only the prefix and code are checked.
            QVERIFY2(message.Text.startsWith("Sorry, an error ocurr: \"") && message.Text.contains("530"),
                     qPrintable(message.Text));
        }
        // Testing saves nothing.
        QCOMPARE(TRemoteConfig::GetDataByHostID("Local"), saved);
    }
};

TOVEL_TEST(TServersPageTest)
#include "ServersPageTest.moc"
