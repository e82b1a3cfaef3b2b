/*
 * Tests the file rewriter on its own, using files in a temporary folder. Write puts exact bytes on
 * disk, and a TFileReplacer built from a query, a regular-expression flag and a replacement runs
 * Replace on one path. Read then returns the resulting bytes. Each outcome carries a kind, a
 * reason and a count of replacements. The rows of rewrite expect changed files, leftAlone and
 * permissions expect untouched ones, and unreadableFile expects a missing path to be reported.
 */
#include "search/FileReplacer.h"
#include "tests/common/TestMain.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Rewriting files on disk: every byte outside the matches stays, in the
// file's own encoding, mark and line breaks; files that cannot be rewritten
// safely are left alone with a reason.
class TFileReplacerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir FDir;

    // A short write aborts the whole run, because every later comparison would be meaningless.
    // Rows reuse the name "file", so each row overwrites the previous content.
    QString Write(const QString& name, const QByteArray& content)
    {
        const QString path = FDir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Returns a marker text instead of an empty array when the file cannot be opened, so a failed
    // read never matches empty expected content.
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    // Prepends the FF FE mark and then copies the text's 16-bit units up to the terminating zero,
    // two bytes each. For example, u"ab" gives 2 + 4 = 6 bytes.
    static QByteArray Utf16(const char16_t* text)
    {
        return QByteArray("\xFF\xFE", 2)
            + QByteArray(reinterpret_cast<const char*>(text), qsizetype(std::char_traits<char16_t>::length(text) * 2));
    }

private slots:
    // Each row gives the bytes before and after, the query, the regex flag, the replacement and
    // the expected count. A plain query is case-insensitive, so "qstring" replaces "QString". In
    // the regex row, "$2=$1" swaps the groups, so "a=1" becomes "1=a". In the marked UTF-8 row,
    // only "naïve" matches, so the plain "naive" stays and the count is 1.
    void rewrite_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("regExp");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("replacements");
        QTest::newRow("UTF-16 LE with its mark and CR LF")
            << Utf16(u"caf\u00E9 QString\r\nQString\r\nend") << "QString" << false << QString::fromUtf8("Größe")
            << Utf16(u"caf\u00E9 Gr\u00F6\u00DFe\r\nGr\u00F6\u00DFe\r\nend") << 2;
        QTest::newRow("ANSI keeps its other bytes and mixed breaks, no final break added")
            << QByteArray("caf\xE9 QString\r\nx\n\xA9 QString") << "qstring" << false << "QText"
            << QByteArray("caf\xE9 QText\r\nx\n\xA9 QText") << 2;
        QTest::newRow("ANSI takes a replacement the code page holds")
            << QByteArray("caf\xE9 $") << "$" << false << QString::fromUtf8("€")
            << QByteArray("caf\xE9 \x80") << 1;
        QTest::newRow("ASCII with CR breaks")
            << QByteArray("a=1\rb=2\r") << "(\\w)=(\\d)" << true << "$2=$1" << QByteArray("1=a\r2=b\r") << 2;
        QTest::newRow("ASCII takes a replacement beyond the code page as UTF-8")
            << QByteArray("x = 1;\r\n") << "x" << false << QString::fromUtf8("ж") << QByteArray("\xD0\xB6 = 1;\r\n")
            << 1;
        QTest::newRow("UTF-8 with its mark")
            << QByteArray("\xEF\xBB\xBFna\xC3\xAFve\nnaive\n") << QString::fromUtf8("naïve") << false << "plain"
            << QByteArray("\xEF\xBB\xBFplain\nnaive\n") << 1;
        QTest::newRow("UTF-8 with its mark keeps an ill-formed byte")
            << QByteArray("\xEF\xBB\xBF\xFF x") << "x" << false << "y" << QByteArray("\xEF\xBB\xBF\xFF y") << 1;
        QTest::newRow("UTF-8 without a mark, replacement beyond the code page")
            << QByteArray("\xC3\xA9t\xC3\xA9 x") << "x" << false << QString::fromUtf8("ж")
            << QByteArray("\xC3\xA9t\xC3\xA9 \xD0\xB6") << 1;
    }
    void rewrite()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, query);
        QFETCH(bool, regExp);
        QFETCH(QString, replacement);
        QFETCH(QByteArray, after);
        QFETCH(int, replacements);
        const QString path = Write("file", before);
        // The file gets owner read/write and group read before the rewrite, and the same bits must
        // be there afterwards.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        TFileReplacer replacer({query, regExp, {}}, replacement);
        const TReplaceOutcome outcome = replacer.Replace(path);
        // A successful rewrite has an empty reason.
        QCOMPARE(outcome.Reason, QString());
        QCOMPARE(outcome.Kind, TReplaceOutcome::Replaced);
        QCOMPARE(outcome.Replacements, replacements);
        QCOMPARE(Read(path), after);
        // The mask 0x7077 keeps Qt's owner, group and other bits and drops the user bits (0x0700),
        // which depend on the account running the test.
        QCOMPARE(QFile::permissions(path) & QFileDevice::Permissions(0x7077),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    }

    // Files that are left as they were, and why.
    void leftAlone_data()
    {
        // The query is always "x". A NUL after 20001 bytes must still mark the file as binary.
        // Five bytes of UTF-16 are a two-byte mark plus three bytes, an odd count. The bytes 00 D8
        // read as 0xD800, a high surrogate with nothing after it.
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<int>("kind");
        QTest::newRow("no match") << QByteArray("nothing here") << "y" << int(TReplaceOutcome::NoMatch);
        QTest::newRow("not text") << QByteArray("x\0x", 3) << "y" << int(TReplaceOutcome::Binary);
        QTest::newRow("a NUL far into the file")
            << QByteArray("x") + QByteArray(20000, ' ') + QByteArray("\0", 1) << "y" << int(TReplaceOutcome::Binary);
        QTest::newRow("UTF-16 cut in the middle of a character")
            << QByteArray("\xFF\xFEx\0y", 5) << "z" << int(TReplaceOutcome::Undecodable);
        QTest::newRow("UTF-16 with a lone surrogate")
            << QByteArray("\xFF\xFEx\0\x00\xD8", 6) << "z" << int(TReplaceOutcome::Undecodable);
        QTest::newRow("ANSI without room for the replacement")
            << QByteArray("caf\xE9 x") << QString::fromUtf8("ж") << int(TReplaceOutcome::Undecodable);
    }
    // The reason is empty exactly for the no-match kind, and the bytes on disk never change.
    void leftAlone()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, replacement);
        QFETCH(int, kind);
        const QString path = Write("file", before);
        TFileReplacer replacer({"x", false, {}}, replacement);
        const TReplaceOutcome outcome = replacer.Replace(path);
        QCOMPARE(int(outcome.Kind), kind);
        QCOMPARE(outcome.Kind == TReplaceOutcome::NoMatch, outcome.Reason.isEmpty());
        QCOMPARE(Read(path), before);
    }

    // A file its owner made read-only is left as it is, whoever runs the
    // program: also as root, who could write it. The others keep their mode.
    void permissions_data()
    {
        // The mode is applied with chmod. lockedFolder leaves the folder readable and searchable
        // only, so no new file can be created there. In 0464 the group may write but the owner may
        // not, and the file is still left alone.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("lockedFolder");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("0444") << 0444 << false << false;
        QTest::newRow("0400 in a folder that takes no new file") << 0400 << true << false;
        QTest::newRow("0464: the owner may not write") << 0464 << false << false;
        QTest::newRow("0640") << 0640 << false << true;
        QTest::newRow("0755") << 0755 << false << true;
        QTest::newRow("0600") << 0600 << false << true;
    }
    void permissions()
    {
        QFETCH(int, mode);
        QFETCH(bool, lockedFolder);
        QFETCH(bool, replaced);
        // mkpath succeeds when the folder already exists from an earlier row.
        QVERIFY(QDir(FDir.path()).mkpath("modes"));
        const QString folder = FDir.filePath("modes");
        const QString path = Write("modes/file", "x x");
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        if (lockedFolder)
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Restores write access to the folder and removes the file, so the next row and the
        // temporary folder's own removal can proceed even after a failed check.
        const auto cleanUp = qScopeGuard([&] {
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QFile::remove(path);
        });
        TFileReplacer replacer({"x", false, {}}, "y");
        const TReplaceOutcome outcome = replacer.Replace(path);
        QCOMPARE(outcome.Kind, replaced ? TReplaceOutcome::Replaced : TReplaceOutcome::ReadOnly);
        QCOMPARE(Read(path), replaced ? QByteArray("y y") : QByteArray("x x"));
        QCOMPARE(outcome.Reason.isEmpty(), replaced);
        struct stat status;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        // Compares the full mode bits, so a rewritten 0755 file must keep its execute bits.
        QCOMPARE(int(status.st_mode & 07777), mode);
    }

    void unreadableFile()
    {
        TFileReplacer replacer({"x", false, {}}, "y");
        // A path that was never created must be reported as unreadable, with a reason.
        const TReplaceOutcome outcome = replacer.Replace(FDir.filePath("missing"));
        QCOMPARE(outcome.Kind, TReplaceOutcome::Unreadable);
        QVERIFY(!outcome.Reason.isEmpty());
    }
};

TOVEL_TEST(TFileReplacerTest)
#include "FileReplacerTest.moc"
