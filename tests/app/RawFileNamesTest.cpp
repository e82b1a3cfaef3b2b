/*
 * Tests how file names whose bytes are not valid UTF-8 are carried. TRawFileNames::Escape shows
 * each bad byte as \xHH, and FromArguments turns such command line arguments into markers that
 * Describe prints escaped. OpenFiles names such files in one question instead of opening them.
 */
#include "app/ManagerModule.h"
#include "app/RawFileNames.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace {
// Creates a file under a name given as raw bytes, as another program may.
void CreateRaw(const QString& directory, const QByteArray& name)
{
    // The path is built from bytes and passed to the POSIX open call, so the name reaches the file
    // system without conversion.
    const QByteArray path = QFile::encodeName(directory) + '/' + name;
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "x", 1), ssize_t(1));
    ::close(fd);
}
} // namespace

class TRawFileNamesTest : public QObject
{
    Q_OBJECT

private slots:
    // Valid UTF-8 sequences are decoded. Every byte outside one, including those of cut, overlong
    // and surrogate sequences, is written as a backslash, an x and two upper-case hex digits.
    void escape_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("windows-1252 e acute") << QByteArray("caf\xe9.txt") << "caf\\xE9.txt";
        QTest::newRow("valid UTF-8 kept") << QByteArray("caf\xc3\xa9\xff") << QString::fromUtf8("caf\u00e9\\xFF");
        QTest::newRow("cut sequence") << QByteArray("a\xe2\x82") << "a\\xE2\\x82";
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << "\\xC0\\xAF";
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << "\\xED\\xA0\\x80";
    }

    void escape()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, escaped);
        QCOMPARE(TRawFileNames::Escape(bytes), escaped);
    }

    void commandLineKeepsNamesItCannotHold()
    {
        QByteArray good("/tmp/caf\xc3\xa9.txt");
        QByteArray bad("/tmp/caf\xe9.txt");
        char* argv[] = {const_cast<char*>("TovelEditor"), good.data(), bad.data()};
        // argv[0] is kept, so three paths come back for three arguments.
        const QStringList paths = TRawFileNames::FromArguments(3, argv);
        QCOMPARE(paths.size(), 3);
        QCOMPARE(paths[1], QString::fromUtf8("/tmp/caf\u00e9.txt"));
        QVERIFY(!TRawFileNames::IsMarker(paths[1]));
        // The name that cannot be decoded becomes a marker, which Describe turns back into the
        // escaped path.
        QVERIFY(TRawFileNames::IsMarker(paths[2]));
        QCOMPARE(TRawFileNames::Describe(paths[2]), QString("/tmp/caf\\xE9.txt"));
    }

    // Qt's own listing leaves such files out without a word.
    void openingNamesWhatItCannotOpen()
    {
        TEditorFixture fixture;
        const QString folder = fixture.Environment().Home() + "/mixed";
        fixture.Environment().WriteFile("mixed/ok.txt", "fine\n");
        // The folder gets two undecodable names beside one that opens normally.
        CreateRaw(folder, "caf\xe9.txt");
        CreateRaw(folder, "na\xefve.txt");
        QByteArray bad("caf\xe9 argument.txt");
        char* argv[] = {const_cast<char*>("TovelEditor"), bad.data()};
        const QString argument = TRawFileNames::FromArguments(2, argv).at(1);
        fixture.Start();

        // Only ok.txt opens. The two folder entries and the relative argument, resolved against
        // the current directory, are all named in escaped form in a single question.
        fixture.Manager()->OpenFiles({folder, argument});
        QCOMPARE(fixture.Captions(), QStringList{"ok.txt"});
        const QStringList asked = fixture.Answers().Asked();
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].contains(folder + "/caf\\xE9.txt"), qPrintable(asked[0]));
        QVERIFY(asked[0].contains(folder + "/na\\xEFve.txt"));
        QVERIFY(asked[0].contains(QDir::currentPath() + "/caf\\xE9 argument.txt"));
    }
};

TOVEL_TEST(TRawFileNamesTest)
#include "RawFileNamesTest.moc"
