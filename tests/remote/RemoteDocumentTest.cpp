/*
 * Tests documents opened from an FTP host against a local TFtpServer. It covers opening through
 * the remote file dialog, decoding and re-encoding on save, and uploads that fail, are cancelled
 * or race with typing. It also covers Save As to a local path, the remote browser's create and
 * delete commands, and download progress and cancel. Each test starts the server, then the editor
 * fixture, then saves the server's login under Host. Most tests skip the dialog by calling
 * OpenDownloaded, and saves go through FileCommands and are checked by reading the server's files
 * back.
 */
#include "app/ActionList.h"
#include "app/ChangeMonitor.h"
#include "app/CommandGuard.h"
#include "app/DialogsModule.h"
#include "app/EditorModule.h"
#include "app/FileCommands.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "base/Encodings.h"
#include "config/RemoteConfig.h"
#include "remote/CurlTransfer.h"
#include "remote/FtpClient.h"
#include "remote/OpenRemoteFileForm.h"
#include "remote/RemoteCommands.h"
#include "remote/RemoteCopies.h"
#include "remote/RemoteUploader.h"
#include "remote/TransferForm.h"
#include "remote/TransferProgress.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "tests/common/FtpServer.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// The host ID under which init saves the test server's login.
const QString Host = QStringLiteral("Test host");
} // namespace

class TRemoteDocumentTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TEditorFixture> FFixture;
    std::unique_ptr<TFtpServer> FServer;

    TManagerModule* Manager() const { return FFixture->Manager(); }
    TScriptedAnswers& Answers() { return FFixture->Answers(); }

    // The dialog as the remote open command shows it, driven as the user would.
    void OpenThroughDialog(const std::function<void(TOpenRemoteFileForm*)>& steps, QAction* command)
    {
        bool ran = false;
        // The zero-delay timer runs inside the modal loop that trigger starts. A QVERIFY failing
        // in the lambda only leaves the lambda, so ran stays false and the check after trigger
        // fails instead.
        QTimer::singleShot(0, this, [&] {
            auto* form = qobject_cast<TOpenRemoteFileForm*>(QApplication::activeModalWidget());
            QVERIFY(form);
            ran = true;
            steps(form);
            // Cancels a dialog the steps left open, so trigger returns instead of blocking the
            // test.
            if (form->isVisible())
                form->CancelButton->click();
        });
        command->trigger();
        QVERIFY(ran);
    }

private slots:
    void init()
    {
        FServer = std::make_unique<TFtpServer>();
        QVERIFY2(FServer->Start(), qPrintable(FServer->ErrorText()));
        FFixture = std::make_unique<TEditorFixture>();
        FFixture->Start();
        // Saves the server's own login under Host so every test can connect by that ID.
        QVERIFY(TRemoteConfig::SaveHostData(Host, FServer->UserHost()));
    }

    void cleanup()
    {
        // FFixture is null when init failed before creating it, and Answers goes through the
        // fixture.
        if (FFixture)
            QVERIFY2(Answers().Unexpected().isEmpty(), qPrintable(Answers().Unexpected().join(u'\n')));
        FFixture.reset();
        FServer.reset();
    }

    void openEditSaveUploads()
    {
        // UTF-8 without a mark, with CRLF breaks.
        const QByteArray original = "caf\xC3\xA9\r\nsecond line\r\n";
        FServer->Write(QStringLiteral("notes.txt"), original);

        OpenThroughDialog(
            [&](TOpenRemoteFileForm* form) {
                form->ConnectHost(Host);
                // Connecting lists the root, which holds only the file written above.
                QCOMPARE(form->FileNames(), QStringList({"notes.txt"}));
                form->SelectFile(QStringLiteral("notes.txt"));
                // At the root the path starts with two slashes.
                QCOMPARE(form->RemoteFilePath(), QStringLiteral("//notes.txt"));
                form->Go();
            },
            Manager()->RemoteCommands()->RemoteFileAction);

        TEditorModule* module = Manager()->CurrentModule();
        QVERIFY(module);
        QCOMPARE(Manager()->EditorModules().size(), 1); // the blank one went
        QVERIFY(module->IsRemoteFile());
        QCOMPARE(module->RemoteHostId(), Host);
        QCOMPARE(module->FilePath(), QStringLiteral("//notes.txt"));
        QCOMPARE(module->Caption(), QStringLiteral("notes.txt"));
        QCOMPARE(TEncodings::Name(module->Encoding()), QStringLiteral("UTF-8 (NB)"));
        QCOMPARE(module->Editor()->text(), QString::fromUtf8("café\r\nsecond line\r\n"));
        // Loading does not count as a change.
        QVERIFY(!module->IsModified());

        // Saved unchanged in content, it goes back byte for byte.
        module->SetModified(true);
        QVERIFY(Manager()->FileCommands()->SaveDocument(module));
        QCOMPARE(FServer->Read(QStringLiteral("notes.txt")), original);

        module->Editor()->setText(QString::fromUtf8("édité\r\n"));
        // Editing marks the document modified. The save action uploads the new text in the same
        // encoding and clears the flag.
        QVERIFY(module->IsModified());
        Manager()->FileCommands()->SaveAction->trigger();
        QVERIFY(!module->IsModified());
        QCOMPARE(FServer->Read(QStringLiteral("notes.txt")), QByteArray("\xC3\xA9" "dit\xC3\xA9\r\n"));
        // Nothing local is watched for a remote document, and no copy is left behind.
        QCOMPARE(module->LastFileSize(), qint64(-1));
        QVERIFY(!QFile::exists(TRemoteCopies::PathFor(Host, module->FilePath())));
    }

    void remotePathIsNoLocalFile()
    {
        const QString local = FFixture->Environment().WriteFile(QStringLiteral("same.txt"), "local");
        // The remote path given here is a real local file's path, yet the document belongs to
        // Host.
        TEditorModule* remote = Manager()->RemoteCommands()->OpenDownloaded(Host, local, QStringLiteral("same.txt"), "remote", nullptr);
        QVERIFY(remote);
        TEditorModule* opened = FFixture->Open(local);
        // Opening the local path must not reuse the remote document that shares it, so a separate
        // local document is opened with the file's own text.
        QVERIFY(opened != remote);
        QCOMPARE(opened->Editor()->text(), QStringLiteral("local"));
        QVERIFY(!opened->IsRemoteFile());
    }

    void chosenEncodingDecidesTheBytes()
    {
        const QByteArray latin = "caf\xE9\r\n";
        TEditorModule* module = Manager()->RemoteCommands()->OpenDownloaded(
            Host, QStringLiteral("/dir/latin.txt"), QStringLiteral("latin.txt"), latin, TEncodings::FromTag(TEncodings::ANSITag));
        QVERIFY(module);
        QCOMPARE(module->Editor()->text(), QString::fromUtf8("café\r\n"));
        // Creates the folder on the server so the upload to /dir/latin.txt can succeed. The bytes
        // written must equal the ones downloaded.
        QDir(FServer->Root()).mkdir(QStringLiteral("dir"));
        module->SetModified(true);
        QVERIFY(Manager()->FileCommands()->SaveDocument(module));
        QCOMPARE(FServer->Read(QStringLiteral("dir/latin.txt")), latin);

        TEditorModule* nb = Manager()->RemoteCommands()->OpenDownloaded(
            Host, QStringLiteral("/nb.txt"), QStringLiteral("nb.txt"), "\xEF\xBB\xBFx", TEncodings::FromTag(TEncodings::UTF8NoBOMTag));
        QVERIFY(nb);
        QCOMPARE(TEncodings::Name(nb->Encoding()), QStringLiteral("UTF-8 (NB)"));
        nb->Editor()->setText(QStringLiteral("y"));
        QVERIFY(Manager()->FileCommands()->SaveDocument(nb));
        QCOMPARE(FServer->Read(QStringLiteral("nb.txt")), QByteArray("y"));
    }

    void failedUploadKeepsTheDocumentModified_data()
    {
        QTest::addColumn<QString>("remotePath");
        QTest::addColumn<bool>("hostDeleted");
        QTest::addColumn<QString>("reasonPart");
        // Each row names a way for the upload to fail and a piece the message must contain: the
        // server's address, the 550 reply, or a note that the host is gone.
        QTest::newRow("dropped mid-upload") << QStringLiteral("/drop.txt") << false << QStringLiteral("127.0.0.1");
        QTest::newRow("no such folder") << QStringLiteral("/missing/file.txt") << false << QStringLiteral("550");
        QTest::newRow("host deleted") << QStringLiteral("/file.txt") << true << QStringLiteral("no longer configured");
    }

    void failedUploadKeepsTheDocumentModified()
    {
        QFETCH(QString, remotePath);
        QFETCH(bool, hostDeleted);
        QFETCH(QString, reasonPart);
        // Only the missing-folder row leaves the server without the file, so that row's folder
        // does not exist.
        if (!remotePath.startsWith(QStringLiteral("/missing/")))
            FServer->Write(remotePath.mid(1), "old");
        TEditorModule* module = Manager()->RemoteCommands()->OpenDownloaded(Host, remotePath, QStringLiteral("f"), "old", nullptr);
        QVERIFY(module);
        if (hostDeleted)
            QVERIFY(TRemoteConfig::DeleteHostByID(Host));
        // Big enough for the server to drop it on the way.
        const QString text = QString(300000, u'n') + QStringLiteral("\r\n");
        module->Editor()->setText(text);
        Manager()->FileCommands()->SaveAction->trigger();

        // After any of the failures, the document stays modified and exactly one error message is
        // shown.
        QVERIFY(module->IsModified());
        QCOMPARE(Answers().Messages().size(), 1);
        const TMessageRequest message = Answers().Messages().constFirst();
        QCOMPARE(message.Kind, TMessageKind::Error);
        QVERIFY2(message.Text.startsWith(QStringLiteral("Sorry, an error ocurr: \"")), qPrintable(message.Text));
        QVERIFY2(message.Text.contains(reasonPart), qPrintable(message.Text));
        // The text is safe in the local copy the message names.
        const QString copy = TRemoteCopies::PathFor(Host, remotePath);
        QVERIFY2(message.Text.contains(copy), qPrintable(message.Text));
        QFile local(copy);
        QVERIFY(local.open(QIODevice::ReadOnly));
        QCOMPARE(local.readAll(), text.toUtf8());
        if (!hostDeleted)
            QVERIFY(FServer->Read(remotePath.mid(1)) != text.toUtf8());
        // Only a transfer that broke off may have left part of the text there.
        QCOMPARE(message.Text.contains(QStringLiteral("cut short")), QTest::currentDataTag() == QByteArray("dropped mid-upload"));

        // The autosave tries again without a word.
        Manager()->ChangeMonitor()->AutosaveTimerTimer();
        QVERIFY(module->IsModified());
        // The autosave retry fails again but adds no message.
        QCOMPARE(Answers().Messages().size(), 1);
    }

    void autosaveUploadsRemoteDocuments()
    {
        TEditorModule* module = Manager()->RemoteCommands()->OpenDownloaded(
            Host, QStringLiteral("/auto.txt"), QStringLiteral("auto.txt"), "a", nullptr);
        QVERIFY(module);
        module->Editor()->setText(QStringLiteral("autosaved"));
        // Calls the autosave handler directly instead of waiting for its timer. The remote
        // document is uploaded and is no longer modified afterwards.
        Manager()->ChangeMonitor()->AutosaveTimerTimer();
        QVERIFY(!module->IsModified());
        QCOMPARE(FServer->Read(QStringLiteral("auto.txt")), QByteArray("autosaved"));
    }

    // Keys typed while a save uploads never reached the server: the document
    // stays modified, closing it asks, and the next save sends them.
    void typingDuringAnUploadKeepsTheDocumentModified()
    {
        TEditorModule* module = Manager()->RemoteCommands()->OpenDownloaded(
            Host, QStringLiteral("/typed.txt"), QStringLiteral("typed.txt"), "a", nullptr);
        QVERIFY(module);
        TRemoteUploader* uploader = Manager()->RemoteCommands()->Uploader();
        // With no delay, the transfer form shows at once, and FormShown fires while the upload is
        // in progress.
        uploader->ShowDelay = 0;
        bool typed = false;
        connect(uploader, &TRemoteUploader::FormShown, this, [&] {
            typed = true;
            // Moves the caret to the end and types there while the upload runs, so the keys are
            // not part of what is sent.
            module->Editor()->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
            QTest::keyClicks(module->Editor(), QStringLiteral("late"));
        });
        // A megabyte of text keeps the upload running long enough for the typing.
        const QString text(1024 * 1024, u'b');
        module->Editor()->setText(text);
        Manager()->FileCommands()->SaveAction->trigger();
        QVERIFY(typed);
        // The server got the text as it was when the save began, while the editor also has the
        // late keys.
        QCOMPARE(FServer->Read(QStringLiteral("typed.txt")), text.toUtf8());
        QCOMPARE(module->Editor()->text(), text + QStringLiteral("late"));
        QVERIFY(module->IsModified());
        // NeedsQuestion being true means closing would ask to save.
        QVERIFY(TFileCommands::NeedsQuestion(module));

        // Disconnected so the second save runs without typing and sends everything.
        disconnect(uploader, &TRemoteUploader::FormShown, this, nullptr);
        Manager()->FileCommands()->SaveAction->trigger();
        QVERIFY(!module->IsModified());
        QCOMPARE(FServer->Read(QStringLiteral("typed.txt")), (text + QStringLiteral("late")).toUtf8());
        QCOMPARE(Answers().Messages().size(), 0);
    }

    // Save as names a local file: that file is written, the server's is left
    // alone, and the document is a local one from then on.
    void saveAsToALocalPathWritesTheLocalFile()
    {
        FServer->Write(QStringLiteral("orig.txt"), "on the server");
        TEditorModule* module = Manager()->RemoteCommands()->OpenDownloaded(
            Host, QStringLiteral("/orig.txt"), QStringLiteral("orig.txt"), "on the server", nullptr);
        QVERIFY(module);
        module->Editor()->setText(QStringLiteral("edited"));
        const QString local = FFixture->Environment().Home() + QStringLiteral("/local.txt");
        // Scripts the save dialog to return the local path.
        Answers().AnswerChooser(TDialogsModule::SaveDialogTitle(), {local});
        Manager()->FileCommands()->SaveAsAction->trigger();

        QFile file(local);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("edited"));
        QCOMPARE(FServer->Read(QStringLiteral("orig.txt")), QByteArray("on the server"));
        // The document loses its host and takes the local path and its file name.
        QVERIFY(!module->IsRemoteFile());
        QVERIFY(module->RemoteHostId().isEmpty());
        QCOMPARE(module->FilePath(), local);
        QCOMPARE(module->Caption(), QStringLiteral("local.txt"));
        QVERIFY(!module->IsModified());
        QCOMPARE(Answers().Messages().size(), 0);
    }

    void uploadShowsProgressAndCanBeCancelled()
    {
        TEditorModule* module = Manager()->RemoteCommands()->OpenDownloaded(
            Host, QStringLiteral("/big.txt"), QStringLiteral("big.txt"), "a", nullptr);
        QVERIFY(module);
        TRemoteUploader* uploader = Manager()->RemoteCommands()->Uploader();
        uploader->ShowDelay = 0;
        bool shown = false;
        // FormShown passes the transfer form, whose cancel button is clicked at once.
        connect(uploader, &TRemoteUploader::FormShown, this, [&](TTransferForm* form) {
            shown = true;
            // The user's commands are refused while the transfer lets events run.
            QVERIFY(Manager()->CommandGuard()->LettingEventsRun());
            form->CancelButton->click();
        });
        module->Editor()->setText(QString(1024 * 1024, u'b'));
        Manager()->FileCommands()->SaveAction->trigger();
        QVERIFY(shown);
        // A cancelled upload keeps the document modified and shows one message mentioning the
        // cancel.
        QVERIFY(module->IsModified());
        QCOMPARE(Answers().Messages().size(), 1);
        QVERIFY2(Answers().Messages().constFirst().Text.contains(QStringLiteral("cancelled")),
                 qPrintable(Answers().Messages().constFirst().Text));
        // The guard is released once the transfer ends.
        QVERIFY(!Manager()->CommandGuard()->LettingEventsRun());
    }

    void browserNavigatesCreatesAndDeletes()
    {
        FServer->Write(QStringLiteral("Sub Dir/inner.txt"), "in");
        FServer->Write(QStringLiteral("top.txt"), "top");
        TOpenRemoteFileForm form(Manager()->CommandGuard(), Manager()->DialogsModule(), Manager()->MainForm());
        // Only the host saved in init is listed.
        QCOMPARE(form.HostsList->count(), 1);
        form.ConnectHost(Host);
        // Row 0 is the parent entry, ahead of the folder names that DirectoryNames returns.
        QCOMPARE(form.DirectoriesList->item(0)->text(), TOpenRemoteFileForm::ParentEntry());
        QCOMPARE(form.DirectoryNames(), QStringList({"Sub Dir"}));

        form.ListDirectory(QStringLiteral("Sub Dir"));
        QCOMPARE(form.FileNames(), QStringList({"inner.txt"}));
        form.SelectFile(QStringLiteral("inner.txt"));
        // A path below the root starts with one slash, unlike a file at the root.
        QCOMPARE(form.RemoteFilePath(), QStringLiteral("/Sub Dir/inner.txt"));
        form.DirectoriesList->setCurrentRow(0);
        // Clicking the parent entry goes back to the root and clears the chosen file.
        emit form.DirectoriesList->itemClicked(form.DirectoriesList->item(0));
        QCOMPARE(form.FileNames(), QStringList({"top.txt"}));
        QVERIFY(form.RemoteFilePath().isEmpty());

        // A name already listed, in another case, creates nothing and asks nothing more.
        Answers().AnswerInput(QStringLiteral("Please, write the name for the new directory"), QStringLiteral("sub dir"));
        form.CreateDirectory();
        QCOMPARE(form.DirectoryNames(), QStringList({"Sub Dir"}));
        Answers().AnswerInput(QStringLiteral("Please, write the name for the new directory"), QStringLiteral("New Ñ"));
        form.CreateDirectory();
        // The new name is listed before "Sub Dir".
        QCOMPARE(form.DirectoryNames(), QStringList({"New Ñ", "Sub Dir"}));
        Answers().Answer(QStringLiteral("Do you want to delete the \"New Ñ\" directory?"), QMessageBox::Yes);
        form.DeleteDirectory(QStringLiteral("New Ñ"));
        QCOMPARE(form.DirectoryNames(), QStringList({"Sub Dir"}));

        Answers().AnswerInput(QStringLiteral("Please, write the name for the new file"), QStringLiteral("top.txt"));
        // Creating a file with an existing name asks to overwrite. Answered No, the server copy
        // keeps its content.
        Answers().Answer(QStringLiteral("Do you want to overwrite the existing \"top.txt\" file?"), QMessageBox::No);
        form.CreateFile();
        QCOMPARE(FServer->Read(QStringLiteral("top.txt")), QByteArray("top"));
        Answers().AnswerInput(QStringLiteral("Please, write the name for the new file"), QStringLiteral("empty one.txt"));
        form.CreateFile();
        QVERIFY(form.FileNames().contains(QStringLiteral("empty one.txt")));
        Answers().Answer(QStringLiteral("Do you want to delete the \"top.txt\" file?"), QMessageBox::Yes);
        form.DeleteFile(QStringLiteral("top.txt"));
        QCOMPARE(form.FileNames(), QStringList({"empty one.txt"}));
        // The file is gone from the server's folder too.
        QVERIFY(!QFile::exists(FServer->Root() + QStringLiteral("/top.txt")));

        // A file the server refuses to send: the error, and the dialog stays.
        form.SelectFile(QStringLiteral("vanished.txt"));
        // vanished.txt is not on the server, so the download fails with a 550 reply, and the
        // dialog stays open and usable.
        form.Go();
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(!form.IsBusy());
        QVERIFY(Answers().Messages().constLast().Text.startsWith(QStringLiteral("Sorry, an error ocurr: \"")));
        QVERIFY(Answers().Messages().constLast().Text.contains(QStringLiteral("550")));
        QVERIFY(form.GoButton->isEnabled());
    }

    void downloadShowsProgressAndCancels()
    {
        // Sent slowly by the server, so the cancel comes mid-transfer.
        FServer->Write(QStringLiteral("slow.bin"), QByteArray(16 * 1024 * 1024, 'g'));
        TOpenRemoteFileForm form(Manager()->CommandGuard(), Manager()->DialogsModule(), Manager()->MainForm());
        form.ConnectHost(Host);
        form.SelectFile(QStringLiteral("slow.bin"));
        bool sawProgress = false;
        bool refused = false;
        // Progress reports the bytes done. The first nonzero report checks the busy state
        // mid-download and then cancels, and later reports return early.
        connect(form.Client()->Transfer(), &TCurlTransfer::Progress, this, [&](qint64 done, qint64) {
            if (done == 0 || sawProgress)
                return;
            sawProgress = true;
            QVERIFY(form.IsBusy());
            QVERIFY(form.Progress()->TaskBarVisible());
            QVERIFY(!form.GoButton->isEnabled());
            QVERIFY(!form.FilesList->isEnabled());
            // Records whether the command guard is refusing user commands at this moment.
            refused = Manager()->CommandGuard()->LettingEventsRun();
            form.CancelButton->click();
        });
        form.Go();
        QVERIFY(sawProgress);
        QVERIFY(refused);
        QCOMPARE(form.result(), int(QDialog::Rejected));
        // After the cancel, the status shows " Cancelling...", nothing is kept, the task bar
        // progress is hidden and no message appears.
        QCOMPARE(form.StatusText(), QStringLiteral(" Cancelling..."));
        QVERIFY(form.DownloadedBytes().isEmpty());
        QVERIFY(!form.Progress()->TaskBarVisible());
        QVERIFY(!form.IsBusy());
        QVERIFY(Answers().Messages().isEmpty());
    }

    void refusedLoginNamesHostAndReply()
    {
        // Same server and user as Host but with a wrong password, saved under a second ID.
        TRemoteData wrong = FServer->UserHost();
        wrong.UserPass = QStringLiteral("wrong");
        QVERIFY(TRemoteConfig::SaveHostData(QStringLiteral("Wrong"), wrong));
        TOpenRemoteFileForm form(Manager()->CommandGuard(), Manager()->DialogsModule(), Manager()->MainForm());
        form.ConnectHost(QStringLiteral("Wrong"));
        QCOMPARE(Answers().Messages().size(), 1);
        const QString text = Answers().Messages().constFirst().Text;
        QVERIFY2(text.startsWith(QStringLiteral("Sorry, an error ocurr: \"")), qPrintable(text));
        // The message names the server's address and the 530 reply. Nothing is listed, and the
        // host list is usable again.
        QVERIFY2(text.contains(QStringLiteral("127.0.0.1")) && text.contains(QStringLiteral("530")), qPrintable(text));
        QVERIFY(form.DirectoryNames().isEmpty());
        QVERIFY(form.HostsList->isEnabled());
        QVERIFY(!form.IsBusy());
    }

    void noHostsAsksToConfigure()
    {
        // Deletes the only host, so the remote file command has nothing to connect to.
        QVERIFY(TRemoteConfig::DeleteHostByID(Host));
        Answers().Answer(QStringLiteral("You have no configured remote hosts, do you want to configure someone right now?"),
                         QMessageBox::No);
        Manager()->RemoteCommands()->RemoteFileAction->trigger();
        QCOMPARE(Answers().Asked(),
                 QStringList({"You have no configured remote hosts, do you want to configure someone right now?"}));
        // Answered No, no dialog is left open.
        QVERIFY(!QApplication::activeModalWidget());
    }
};

TOVEL_TEST(TRemoteDocumentTest)
#include "RemoteDocumentTest.moc"
