/*
 * Drives the update dialog against a local HTTP server that serves a version text and a setup
 * script. Scripted answers reply to the dialog's message boxes. Each test gets a fresh server and
 * editor fixture from init and builds a dialog through MakeForm that points at that server. It
 * then runs Go and checks the dialog result, the messages shown and the files on disk. The
 * release-date tests call the parsing functions directly and use no server.
 */
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/SysUtils.h"
#include "remote/RemoteCommands.h"
#include "remote/UpdateForm.h"
#include "remote/UpdateInfo.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "tests/remote/HttpServer.h"

#include <Qsci/qsciscintilla.h>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// The exact texts of the dialog's two questions. Scripted answers are registered under these
// texts, so the strings here must change whenever the dialog's wording changes.
const QString NewRelease = QStringLiteral("A new release of Tovel Editor is available, do you want to download now?");
const QString RunSetup = QStringLiteral("Do you want to execute the downloaded setup program? Tovel Editor closes "
                                        "first, asking about your modified documents.");
} // namespace

class TUpdateTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TEditorFixture> FFixture;
    // Created before the fixture in init and released after it in cleanup.
    std::unique_ptr<THttpServer> FServer;

    TManagerModule* Manager() const { return FFixture->Manager(); }
    TScriptedAnswers& Answers() { return FFixture->Answers(); }

    // Serves versionBody as /Version.txt and builds a dialog whose information and setup addresses
    // point at this server. It then wires the dialog to the remote commands. Only the version page
    // is served here, so a test that downloads must serve /setup.sh itself before calling Go.
    std::unique_ptr<TUpdateForm> MakeForm(const QByteArray& versionBody)
    {
        FServer->Serve(QStringLiteral("/Version.txt"), THttpServer::Response("200 OK", "Content-Type: text/plain\r\n", versionBody));
        auto form = std::make_unique<TUpdateForm>(Manager()->CommandGuard(), Manager()->MainForm(), Manager()->MainForm());
        form->InformationUrl = FServer->Url(QStringLiteral("/Version.txt"));
        form->SetupUrl = FServer->Url(QStringLiteral("/setup.sh"));
        Manager()->RemoteCommands()->WireUpdateForm(form.get());
        return form;
    }

    // Collects the text of every message request the fixture has recorded, in order. Tests call it
    // again after each step because the list grows as the dialog asks.
    QStringList Messages() const
    {
        QStringList texts;
        for (const TMessageRequest& request : FFixture->Answers().Messages())
            texts.append(request.Text);
        return texts;
    }

private slots:
    // The server must be listening before the dialog's addresses are built from it. A failed
    // Listen ends init before the fixture exists.
    void init()
    {
        FServer = std::make_unique<THttpServer>();
        QVERIFY(FServer->Listen());
        FFixture = std::make_unique<TEditorFixture>();
        FFixture->Start();
    }

    // FFixture is null when init stopped at Listen, so the check for message boxes without a
    // scripted answer is skipped then.
    void cleanup()
    {
        if (FFixture)
            QVERIFY2(Answers().Unexpected().isEmpty(), qPrintable(Answers().Unexpected().join(u'\n')));
        FFixture.reset();
        FServer.reset();
    }

    // The columns are the body, the expected date (an invalid QDate when none), whether an error
    // message appears, and whether the date is newer. For example, "(4/25/2017)" is read month
    // first as 25 April 2017, one day after the built-in 24 April 2017, so it counts as newer.
    // "(25/4/2017)" has month 25 and is an error. A body with no parentheses or only two pieces
    // gives neither a date nor an error.
    void releaseDates_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("newer");
        QTest::newRow("equal") << "Tovel Editor (04/24/2017)\r\n" << QDate(2017, 4, 24) << false << false;
        QTest::newRow("newer") << "(4/25/2017)" << QDate(2017, 4, 25) << false << true;
        QTest::newRow("day first") << "(25/4/2017)" << QDate() << true << false;
        QTest::newRow("no parentheses") << "4/25/2099" << QDate() << false << false;
        QTest::newRow("two pieces") << "(4/2099)" << QDate() << false << false;
        QTest::newRow("not a number") << "(4/x/2099)" << QDate() << true << false;
        QTest::newRow("no such day") << "(2/30/2099)" << QDate() << true << false;
        QTest::newRow("text after") << "(4/25/2099) soon" << QDate() << true << false;
        QTest::newRow("older") << "v(12/31/2016)" << QDate(2016, 12, 31) << false << false;
    }

    // The message stays empty unless parsing fails. The last check pins the built-in release date
    // that the "equal" and "newer" rows depend on.
    void releaseDates()
    {
        QFETCH(QString, body);
        QFETCH(bool, error);
        QString message;
        const QDate date = TUpdateInfo::ParseReleaseDate(body, &message);
        QTEST(date, "date");
        QCOMPARE(!message.isEmpty(), error);
        QTEST(TUpdateInfo::IsNewer(date), "newer");
        QCOMPARE(TUpdateInfo::ReleaseDate(), QDate(2017, 4, 24));
    }

    // The result is the dialog's exit code. An error row expects 0, the value of
    // QDialog::Rejected.
    void answersOfTheDialog_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("result");
        QTest::newRow("equal") << QByteArray("(04/24/2017)") << "Congrats! You have the latest Tovel Editor release!"
                               << int(QDialog::Accepted);
        QTest::newRow("no parentheses") << QByteArray("nothing new") << "Congrats! You have the latest Tovel Editor release!"
                                        << int(QDialog::Accepted);
        QTest::newRow("day first") << QByteArray("(25/4/2017)")
                                   << "Sorry, an error occur: \"\"25/4/2017\" is not a valid date\"" << 0;
    }

    // After its single message, the dialog must be ready for another try, with Go enabled and the
    // progress bar hidden again.
    void answersOfTheDialog()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, result);
        auto form = MakeForm(body);
        form->Go();
        QCOMPARE(form->result(), result);
        QCOMPARE(Messages().size(), 1);
        QTEST(Messages().constFirst(), "message");
        QVERIFY(form->GoButton->isEnabled());
        QVERIFY(form->ProgressBar->isHidden());
    }

    // The information address is replaced after MakeForm with a path the server does not serve.
    // The resulting HTTP status must appear inside the error text.
    void missingInformationIsAnError()
    {
        auto form = MakeForm("(4/25/2017)");
        form->InformationUrl = FServer->Url(QStringLiteral("/nothing"));
        form->Go();
        QCOMPARE(Messages().size(), 1);
        QVERIFY2(Messages().constFirst().startsWith(QStringLiteral("Sorry, an error occur: \"")), qPrintable(Messages().constFirst()));
        QVERIFY(Messages().constFirst().contains(QStringLiteral("404")));
    }

    // Yes to the download and No to running the setup leave the file on the desktop. It is named
    // after the last part of the setup address and holds exactly the served bytes.
    void declinedSetupStaysOnTheDesktop()
    {
        const QByteArray setup = "#!/bin/sh\nexit 0\n";
        FServer->Serve(QStringLiteral("/setup.sh"), THttpServer::Response("200 OK", "", setup));
        auto form = MakeForm("(4/25/2017)");
        Answers().Answer(NewRelease, QMessageBox::Yes).Answer(RunSetup, QMessageBox::No);
        form->Go();
        QCOMPARE(form->result(), int(QDialog::Rejected));
        QCOMPARE(Messages().constLast(), QStringLiteral("Ok! You can execute the downloaded Tovel Editor setup program later."));
        QCOMPARE(form->SetupFilePath(), TSysUtils::GetUserDesktopDirPath() + QStringLiteral("/setup.sh"));
        QFile file(form->SetupFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), setup);
    }

    // Declining the first question must not download anything, so the computed setup path must not
    // exist.
    void declinedDownload()
    {
        auto form = MakeForm("(4/25/2017)");
        Answers().Answer(NewRelease, QMessageBox::No);
        form->Go();
        QCOMPARE(Messages().constLast(), QStringLiteral("Ok! You can execute the Tovel Editor updater setup later."));
        QVERIFY(!QFile::exists(form->SetupFilePath()));
    }

    // The response declares 1000000 bytes but carries only 20000, so the download cannot finish on
    // its own before the timer clicks Cancel after 500 ms. Listing the desktop with hidden files
    // included also catches a leftover partial file.
    void cancelledDownloadLeavesNoFile()
    {
        FServer->Serve(QStringLiteral("/setup.sh"),
                       "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n" + QByteArray(20000, 's'), true);
        auto form = MakeForm("(4/25/2017)");
        Answers().Answer(NewRelease, QMessageBox::Yes);
        QTimer::singleShot(500, form->CancelButton, &QPushButton::click);
        form->Go();
        QCOMPARE(form->result(), int(QDialog::Rejected));
        QVERIFY(!QFile::exists(form->SetupFilePath()));
        QCOMPARE(QDir(TSysUtils::GetUserDesktopDirPath()).entryList(QDir::Files | QDir::Hidden), QStringList());
        // Only the question before the download; no error for a cancel.
        QCOMPARE(Messages(), QStringList({NewRelease}));
    }

    // The setup script only creates a marker file, so whether it ran can be seen on disk.
    void setupRunsOnlyAfterTheDocumentsClosed()
    {
        const QString marker = FFixture->Environment().Home() + QStringLiteral("/setup-ran");
        FServer->Serve(QStringLiteral("/setup.sh"),
                       THttpServer::Response("200 OK", "", "#!/bin/sh\ntouch '" + marker.toUtf8() + "'\n"));
        TEditorModule* module = Manager()->CurrentModule();
        module->Editor()->setText(QStringLiteral("unsaved work"));
        const QString question = QStringLiteral("Save the \"%1\" changes?").arg(module->Caption());

        // The user keeps the document: the program stays, the setup does not run.
        auto form = MakeForm("(4/25/2017)");
        // The Cancel answer to the save question keeps the modified document, which must stop the
        // setup from running.
        Answers().Answer(NewRelease, QMessageBox::Yes).Answer(RunSetup, QMessageBox::Yes).Answer(question, QMessageBox::Cancel);
        form->Go();
        QVERIFY(Answers().Asked().contains(question));
        QCOMPARE(Manager()->EditorModules().size(), 1);
        QVERIFY(Manager()->CurrentModule()->IsModified());
        // Gives a started setup process time to create the marker before the test checks that it
        // is absent.
        QTest::qWait(300);
        QVERIFY(!QFile::exists(marker));
        QVERIFY(Manager()->MainForm()->isVisible());

        // Closed without saving: now it runs, and the program ends.
        auto again = MakeForm("(4/25/2017)");
        // The answers to the two update questions registered above are still in place, so only the
        // save question gets a new answer.
        Answers().Answer(question, QMessageBox::No);
        again->Go();
        // The setup runs outside the test. Waiting up to ten seconds allows for its start-up.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
        // Manager() may already be gone once the program ends, so a null manager counts as closed.
        QTRY_VERIFY(!Manager() || !Manager()->MainForm()->isVisible());
    }
};

TOVEL_TEST(TUpdateTest)
#include "UpdateTest.moc"
