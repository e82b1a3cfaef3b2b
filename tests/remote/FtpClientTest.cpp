/*
 * Tests TFtpClient against a local TFtpServer, which init starts anew for each test and cleanup
 * destroys. The tests cover listing and changing directories, byte-exact transfers, making and
 * removing folders and files, refused logins, the anonymous user's limits, a dropped connection,
 * the settings' connection test and cancelling. Every failure is checked through ErrorText, which
 * is expected to carry the host address, the server's reply code such as 550 or 530, or
 * "cancelled". Files are set up and checked directly under the server's root, apart from the
 * client.
 */
#include "remote/CurlTransfer.h"
#include "remote/FtpClient.h"
#include "remote/RemoteConnectionTest.h"
#include "tests/common/TestMain.h"
#include "tests/common/FtpServer.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

namespace {
// Keeps only the names of one entry type and sorts them, so checks do not depend on the server's
// listing order.
QStringList Names(const QList<TFtpEntry>& entries, TFtpEntry::TType type)
{
    QStringList names;
    for (const TFtpEntry& entry : entries)
        if (entry.Type == type)
            names.append(entry.Name);
    names.sort();
    return names;
}
} // namespace

class TFtpClientTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TFtpServer> FServer;

private slots:
    // A new server for each test keeps files and connections from one test out of the next.
    void init()
    {
        FServer = std::make_unique<TFtpServer>();
        // If the server cannot start, the test stops here with the server's own error text.
        QVERIFY2(FServer->Start(), qPrintable(FServer->ErrorText()));
    }

    void cleanup() { FServer.reset(); }

    void listsNamesWithBlanksAndAccents()
    {
        // The listing below shows "a folder" as a directory, so this one write yields both the
        // folder and its file.
        FServer->Write(QStringLiteral("a folder/inner.txt"), "x");
        FServer->Write(QString::fromUtf8("café notes.txt"), "hello");
        // An empty file is still listed.
        FServer->Write(QString::fromUtf8("日本 語.txt"), "");
        QDir(FServer->Root()).mkdir(QString::fromUtf8("Ñandú"));

        TFtpClient client;
        client.SetHost(FServer->UserHost());
        QVERIFY2(client.Connect(), qPrintable(client.ErrorText()));
        // After connecting, the client starts at the server's root.
        QCOMPARE(client.CurrentDir(), QStringLiteral("/"));
        const auto root = client.ChangeDirAndList(QStringLiteral("/"));
        QVERIFY2(root, qPrintable(client.ErrorText()));
        QCOMPARE(Names(*root, TFtpEntry::Directory), QStringList({"a folder", QString::fromUtf8("Ñandú")}));
        QCOMPARE(Names(*root, TFtpEntry::File),
                 QStringList({QString::fromUtf8("café notes.txt"), QString::fromUtf8("日本 語.txt")}));

        // Into the folder by its name, and back up.
        const auto inner = client.ChangeDirAndList(QStringLiteral("a folder"));
        QVERIFY2(inner, qPrintable(client.ErrorText()));
        // A relative name is joined onto the current directory: "/" and "a folder" give "/a
        // folder".
        QCOMPARE(client.CurrentDir(), QStringLiteral("/a folder"));
        QCOMPARE(Names(*inner, TFtpEntry::File), QStringList({"inner.txt"}));
        QVERIFY(client.ChangeDirAndList(QStringLiteral("..")));
        QCOMPARE(client.CurrentDir(), QStringLiteral("/"));

        // A folder that is not there: an error naming it, the current one kept.
        QVERIFY(!client.ChangeDirAndList(QStringLiteral("missing")));
        // The error names the full path built from the current directory, "/missing", not just the
        // name given.
        QVERIFY2(client.ErrorText().contains(QStringLiteral("/missing")), qPrintable(client.ErrorText()));
        QVERIFY2(client.ErrorText().contains(QStringLiteral("550")), qPrintable(client.ErrorText()));
        QCOMPARE(client.CurrentDir(), QStringLiteral("/"));
        // A failed change of directory does not drop the connection.
        QVERIFY(client.Connected());
    }

    void transfersBytesExactly()
    {
        QByteArray bytes;
        // Since 7 and 256 share no factor, i * 7 runs through all 256 byte values. The mixed line
        // breaks appended below would change if any transfer rewrote line ends.
        for (int i = 0; i < 300000; ++i)
            bytes.append(char(i * 7));
        bytes.append("\r\n\n\r");
        FServer->Write(QString::fromUtf8("dir with blank/ünï.bin"), bytes);

        TFtpClient client;
        client.SetHost(FServer->UserHost());
        // Every call connects when it must; the root's file path has two slashes.
        QCOMPARE(client.FileSize(QString::fromUtf8("/dir with blank/ünï.bin")), qint64(bytes.size()));
        QCOMPARE(client.Download(QString::fromUtf8("/dir with blank/ünï.bin")).value_or(QByteArray()), bytes);

        // The file lands at the root under its plain name despite the doubled leading slash.
        QVERIFY2(client.Upload(QStringLiteral("//uploaded file.txt"), "caf\xC3\xA9\r\n"), qPrintable(client.ErrorText()));
        QCOMPARE(FServer->Read(QStringLiteral("uploaded file.txt")), QByteArray("caf\xC3\xA9\r\n"));
        // Uploading again replaces the file rather than appending.
        QVERIFY(client.Upload(QStringLiteral("/uploaded file.txt"), "short"));
        QCOMPARE(FServer->Read(QStringLiteral("uploaded file.txt")), QByteArray("short"));
        // An upload of no bytes still creates an empty file.
        QVERIFY(client.Upload(QStringLiteral("/empty"), QByteArray()));
        QVERIFY(QFileInfo(FServer->Root() + QStringLiteral("/empty")).isFile());

        // A missing file gives no value rather than an empty array.
        QVERIFY(!client.Download(QStringLiteral("/not there.txt")));
        QVERIFY2(client.ErrorText().contains(QStringLiteral("550")), qPrintable(client.ErrorText()));
    }

    void createsAndDeletes()
    {
        TFtpClient client;
        client.SetHost(FServer->UserHost());
        QVERIFY(client.Connect());
        // PathInCurrentDir builds the path from the current directory, "/" right after connecting.
        QVERIFY2(client.MakeDir(client.PathInCurrentDir(QString::fromUtf8("new dir ñ"))), qPrintable(client.ErrorText()));
        QVERIFY(QFileInfo(FServer->Root() + QString::fromUtf8("/new dir ñ")).isDir());
        // Making a folder that already exists fails with the server's 550 reply.
        QVERIFY(!client.MakeDir(QString::fromUtf8("/new dir ñ")));
        QVERIFY2(client.ErrorText().contains(QStringLiteral("550")), qPrintable(client.ErrorText()));
        QVERIFY(client.RemoveDir(QString::fromUtf8("/new dir ñ")));
        QVERIFY(!QFileInfo::exists(FServer->Root() + QString::fromUtf8("/new dir ñ")));

        FServer->Write(QStringLiteral("old file.txt"), "x");
        // The file was written straight to disk, so the client deletes what it never uploaded.
        QVERIFY(client.DeleteFile(QStringLiteral("/old file.txt")));
        QVERIFY(!QFileInfo::exists(FServer->Root() + QStringLiteral("/old file.txt")));
    }

    void refusalsNameTheHostAndTheReply()
    {
        TRemoteData wrong = FServer->UserHost();
        // A wrong password makes Connect fail and leaves the client unconnected, with the address
        // and the 530 reply in the error.
        wrong.UserPass = QStringLiteral("not the password");
        TFtpClient client;
        client.SetHost(wrong);
        QVERIFY(!client.Connect());
        QVERIFY(!client.Connected());
        QVERIFY2(client.ErrorText().contains(QStringLiteral("127.0.0.1")), qPrintable(client.ErrorText()));
        QVERIFY2(client.ErrorText().contains(QStringLiteral("530")), qPrintable(client.ErrorText()));

        // Anonymous users may read but not write.
        FServer->Write(QStringLiteral("public.txt"), "pub");
        TFtpClient anonymous;
        anonymous.SetHost(FServer->AnonymousHost());
        // The anonymous login may download, but its upload is refused with 550 and leaves the file
        // as it was.
        QVERIFY2(anonymous.Connect(), qPrintable(anonymous.ErrorText()));
        QCOMPARE(anonymous.Download(QStringLiteral("/public.txt")).value_or(QByteArray()), QByteArray("pub"));
        QVERIFY(!anonymous.Upload(QStringLiteral("/public.txt"), "changed"));
        QVERIFY2(anonymous.ErrorText().contains(QStringLiteral("550")), qPrintable(anonymous.ErrorText()));
        QCOMPARE(FServer->Read(QStringLiteral("public.txt")), QByteArray("pub"));

        // Nobody listening.
        TRemoteData closed = FServer->UserHost();
        closed.HostPort = 1;
        TFtpClient nobody;
        nobody.SetHost(closed);
        QVERIFY(!nobody.Connect());
        // With no reply to quote, the error still names the host.
        QVERIFY2(nobody.ErrorText().contains(QStringLiteral("127.0.0.1")), qPrintable(nobody.ErrorText()));
    }

    void droppedConnectionFailsTheUpload()
    {
        TFtpClient client;
        client.SetHost(FServer->UserHost());
        QVERIFY(client.Connect());
        const QByteArray big(1024 * 1024, 'a');
        // This 1 MiB upload is expected to fail with the connection gone, leaving Connected false.
        QVERIFY(!client.Upload(QStringLiteral("/drop me.txt"), big));
        QVERIFY2(client.ErrorText().contains(QStringLiteral("127.0.0.1")), qPrintable(client.ErrorText()));
        QVERIFY(!client.Connected());
        // The next call connects again.
        QVERIFY2(client.Upload(QStringLiteral("/kept.txt"), "ok"), qPrintable(client.ErrorText()));
        QCOMPARE(FServer->Read(QStringLiteral("kept.txt")), QByteArray("ok"));
    }

    void connectionTestOfTheSettings()
    {
        QDir(FServer->Root()).mkdir(QStringLiteral("pub dir"));
        TRemoteData host = FServer->UserHost();
        // An initial directory of blanks only counts as none, so the root is used.
        host.InitDir = QStringLiteral("   ");
        QCOMPARE(TRemoteConnectionTest::InitialDirectory(host), QStringLiteral("/"));
        QString message;
        QVERIFY(TRemoteConnectionTest::Run(host, &message));
        // The success message is compared word for word.
        QCOMPARE(message, QStringLiteral("Congratulations! Connection successfull!"));
        // A relative initial directory is accepted as well.
        host.InitDir = QStringLiteral("pub dir");
        QVERIFY(TRemoteConnectionTest::Run(host, &message));

        host.InitDir = QStringLiteral("/not here");
        QVERIFY(!TRemoteConnectionTest::Run(host, &message));
        // The error message starts with this fixed text and an opening quote and carries the
        // server's 550 reply.
        QVERIFY2(message.startsWith(QStringLiteral("Sorry, an error ocurr: \"")) && message.contains(QStringLiteral("550")),
                 qPrintable(message));
        // A password with leading blanks is sent with them.
        host = FServer->UserHost();
        host.UserPass = QStringLiteral(" secret");
        QVERIFY(!TRemoteConnectionTest::Run(host, &message));
        QVERIFY2(message.contains(QStringLiteral("530")), qPrintable(message));
    }

    void cancelEndsTheTransfer()
    {
        // 16 MiB keeps the download running long enough for the zero-delay timer to fire while it
        // is in progress.
        FServer->Write(QStringLiteral("slow.bin"), QByteArray(16 * 1024 * 1024, 'b'));
        TFtpClient client;
        client.SetHost(FServer->UserHost());
        QVERIFY(client.Connect());
        // As a cancel button would: from the events that run during the transfer.
        QTimer::singleShot(0, this, [&] { client.Transfer()->Cancel(); });
        // The lambda holds client by reference; it runs during Download, while client is still
        // alive.
        QVERIFY(!client.Download(QStringLiteral("/slow.bin")));
        QVERIFY2(client.ErrorText().contains(QStringLiteral("cancelled")), qPrintable(client.ErrorText()));
    }
};

TOVEL_TEST(TFtpClientTest)
#include "FtpClientTest.moc"
