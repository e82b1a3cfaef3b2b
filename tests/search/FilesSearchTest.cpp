/*
 * Checks the folder walk and the counting search on real files in a temporary folder. Before each
 * test, init empties that folder, and Write creates whatever files the test needs. Walk then runs
 * a TFolderWalker directly and keeps the paths in the order it hands them on, while Search runs a
 * whole TFilesSearch, waits for Finished and returns sorted "name:count" lines. Criteria builds
 * the criteria every test starts from, rooted at the temporary folder. Each data function feeds
 * rows to the test of the same name through QFETCH.
 */
#include "search/FileText.h"
#include "search/FilesSearch.h"
#include "search/FolderWalker.h"
#include "tests/common/PermissionChecks.h"
#include "tests/common/TestMain.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

// The folder walk and the match counting of search in files, on real folders.
class TFilesSearchTest : public QObject
{
    Q_OBJECT

    QTemporaryDir FDir;

    QString Write(const QString& name, const QByteArray& content)
    {
        const QString path = FDir.filePath(name);
        // Parent folders are made first, so names such as "sub/deeper/f.cpp" can be written in one
        // call.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // A failed open or a short write stops the whole run, so no test can pass on a file that
        // was never written.
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // The walk's files relative to the folder, in the order handed on.
    QStringList Walk(const TFileCriteria& criteria)
    {
        // Nothing sets the flag, so the walk always runs to its end.
        std::atomic<bool> abort = false;
        TFolderWalker walker(criteria, abort);
        QStringList found;
        // Paths are kept relative to the temporary folder and in arrival order, so the expected
        // lists check the walk's order as well as its files.
        walker.Walk({}, [&](TFoundFile file) { found.append(QDir(FDir.path()).relativeFilePath(file.Path)); });
        return found;
    }

    // Only the folders, masks and subfolders option are set; every other field keeps its default,
    // so there are no size or date bounds unless a test adds them.
    TFileCriteria Criteria(const QString& masks, bool subfolders) const
    {
        TFileCriteria criteria;
        criteria.Folders = {FDir.path()};
        criteria.Masks = TFileCriteria::SplitList(masks);
        criteria.Subfolders = subfolders;
        return criteria;
    }

    // Runs a search to its end; the files with matches as "name:count", sorted.
    static QStringList Search(TFilesSearch& search, const TFileCriteria& criteria, const TFilesQuery& query,
                              const QString& root)
    {
        // The spy is made before Start, so a Finished emitted at once is still caught.
        QSignalSpy finished(&search, &TFilesSearch::Finished);
        QString error;
        // A refused start comes back as a single "error: ..." line, so a failed comparison shows
        // the message.
        if (!search.Start(criteria, query, &error))
            return {QStringLiteral("error: ") + error};
        if (!finished.wait(20000))
            return {QStringLiteral("timeout")};
        QStringList lines;
        for (const TFileMatches& file : search.Results())
            lines.append(QStringLiteral("%1:%2").arg(QDir(root).relativeFilePath(file.Path)).arg(file.Matches));
        // Sorting keeps the comparison independent of the order Results() lists the files in.
        lines.sort();
        return lines;
    }

private slots:
    void init()
    {
        QVERIFY(FDir.isValid());
        // init runs before every test function and data row, and clearing the folder here keeps
        // files from an earlier row out of later walks.
        QDir(FDir.path()).removeRecursively();
        QDir().mkpath(FDir.path());
    }

    void splitList()
    {
        // Items are trimmed, empty items are dropped and a repeated "*.h" is kept only once, at
        // its first place.
        QCOMPARE(TFileCriteria::SplitList(" *.h ; *.cpp;;*.h; "), QStringList({"*.h", "*.cpp"}));
        // Only spaces gives no masks at all.
        QCOMPARE(TFileCriteria::SplitList("  "), QStringList());
    }

    // Masks and subfolders decide which files the walk hands on, each
    // folder's files before its subfolders.
    void masks_data()
    {
        QTest::addColumn<QString>("masks");
        QTest::addColumn<bool>("subfolders");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("two masks, this folder") << "*.h;*.cpp" << false << QStringList{"a.h", "b.cpp"};
        QTest::newRow("two masks, subfolders")
            << "*.h;*.cpp" << true << QStringList{"a.h", "b.cpp", "sub/d.h", "sub/deeper/f.cpp"};
        // The expected order puts "Makefile" before "a.h", so files within a folder are expected
        // in name order with capitals first.
        QTest::newRow("star dot star takes names without a dot")
            << "*.*" << false << QStringList{"Makefile", "a.h", "b.cpp", "c.txt", "e.hpp"};
        QTest::newRow("question mark") << "?.h" << true << QStringList{"a.h", "sub/d.h"};
        QTest::newRow("no mask matches") << "*.java" << true << QStringList{};
        // "e.hpp" is left out, so a mask has to match the whole name, not just its start.
        QTest::newRow("a mask is the whole name") << "*.h" << false << QStringList{"a.h"};
    }
    void masks()
    {
        QFETCH(QString, masks);
        QFETCH(bool, subfolders);
        QFETCH(QStringList, expected);
        // Every row writes the same set of files; only the masks and the subfolders option change.
        for (const char* name : {"a.h", "b.cpp", "c.txt", "e.hpp", "Makefile", "sub/d.h", "sub/deeper/f.cpp"})
            Write(name, "x");
        // A folder whose name matches is not a file.
        QDir().mkpath(FDir.filePath("folder.h"));
        QCOMPARE(Walk(Criteria(masks, subfolders)), expected);
    }

    // Size bounds are inclusive and 0 is no bound.
    void sizeBounds_data()
    {
        QTest::addColumn<qint64>("minSize");
        QTest::addColumn<qint64>("maxSize");
        QTest::addColumn<QStringList>("expected");
        // The expected names sort as strings, so "s3" comes after "s1025".
        QTest::newRow("none") << qint64(0) << qint64(0) << QStringList{"s1023", "s1024", "s1025", "s3"};
        QTest::newRow("at least 1 KB") << qint64(1024) << qint64(0) << QStringList{"s1024", "s1025"};
        QTest::newRow("at most 1 KB") << qint64(0) << qint64(1024) << QStringList{"s1023", "s1024", "s3"};
        QTest::newRow("exactly 1 KB") << qint64(1024) << qint64(1024) << QStringList{"s1024"};
    }
    void sizeBounds()
    {
        QFETCH(qint64, minSize);
        QFETCH(qint64, maxSize);
        QFETCH(QStringList, expected);
        for (const int size : {3, 1023, 1024, 1025})
            Write(QStringLiteral("s%1").arg(size), QByteArray(size, 'x'));
        TFileCriteria criteria = Criteria("*", false);
        criteria.MinSize = minSize;
        criteria.MaxSize = maxSize;
        QCOMPARE(Walk(criteria), expected);
    }

    // A date bound at a file's own time keeps the file; a second past it does not.
    void dateBounds_data()
    {
        QTest::addColumn<int>("afterOffset");
        QTest::addColumn<int>("beforeOffset");
        QTest::addColumn<QStringList>("expected");
        // Offsets are seconds from the old file's time; an after offset of -99 or a before offset
        // of 99 leaves that bound unset.
        QTest::newRow("after, at the old file") << 0 << 99 << QStringList{"new", "old"};
        QTest::newRow("after, a second later") << 1 << 99 << QStringList{"new"};
        QTest::newRow("before, at the old file") << -99 << 0 << QStringList{"old"};
        QTest::newRow("before, a second earlier") << -99 << -1 << QStringList{};
    }
    void dateBounds()
    {
        QFETCH(int, afterOffset);
        QFETCH(int, beforeOffset);
        QFETCH(QStringList, expected);
        const QDateTime old = QDateTime::currentDateTime().addDays(-10);
        // The time is cut to whole seconds, so the time set on the file and the bounds made from
        // it compare exactly.
        const QDateTime oldSecond = QDateTime::fromSecsSinceEpoch(old.toSecsSinceEpoch());
        // "new" is five days after "old", still in the past, so only the old file's time sits at
        // the bounds.
        for (const auto& [name, time] : {std::pair{"old", oldSecond}, std::pair{"new", oldSecond.addDays(5)}}) {
            QFile file(Write(name, "x"));
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The time is set after writing, because the write itself stamps the file with the
            // current time.
            QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
        }
        TFileCriteria criteria = Criteria("*", false);
        if (afterOffset != -99)
            criteria.ModifiedAfter = oldSecond.addSecs(afterOffset);
        if (beforeOffset != 99)
            criteria.ModifiedBefore = oldSecond.addSecs(beforeOffset);
        QCOMPARE(Walk(criteria), expected);
    }

    // A link back up the tree and a link to a folder walked already end;
    // a file reached by two paths is handed on once, under its own path;
    // links out of the searched folder are followed only when asked.
    void links_data()
    {
        QTest::addColumn<bool>("followLinksOut");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("inside only") << false << QStringList{"tree/a.txt", "tree/sub/b.txt"};
        QTest::newRow("out too") << true << QStringList{"tree/a.txt", "tree/secret.txt", "tree/sub/b.txt"};
    }
    void links()
    {
        QFETCH(bool, followLinksOut);
        QFETCH(QStringList, expected);
        Write("tree/a.txt", "x");
        Write("tree/sub/b.txt", "x");
        Write("outside/c.txt", "x");
        // "up" points back at the searched tree, so following it would loop.
        QVERIFY(QFile::link(FDir.filePath("tree"), FDir.filePath("tree/sub/up")));
        // "again" reaches tree/sub a second time, beside the real subfolder.
        QVERIFY(QFile::link(FDir.filePath("tree/sub"), FDir.filePath("tree/again")));
        QVERIFY(QFile::link(FDir.filePath("outside"), FDir.filePath("tree/sub/out")));
        // A link pointing at itself must not stop the walk.
        QVERIFY(QFile::link(FDir.filePath("tree/sub/self"), FDir.filePath("tree/sub/self")));
        // "0dup.txt" sorts before "a.txt" and names the same file, yet the expected list holds
        // only "tree/a.txt".
        QVERIFY(QFile::link(FDir.filePath("tree/a.txt"), FDir.filePath("tree/0dup.txt")));
        // With links out followed, outside/c.txt is reached both as tree/secret.txt and through
        // tree/sub/out; it comes once, as secret.txt, met first because a folder's files come
        // before its subfolders.
        QVERIFY(QFile::link(FDir.filePath("outside/c.txt"), FDir.filePath("tree/secret.txt")));
        TFileCriteria criteria = Criteria("*.txt", true);
        // Only "tree" is searched, so "outside" lies outside the search.
        criteria.Folders = {FDir.filePath("tree")};
        criteria.FollowLinksOut = followLinksOut;
        QCOMPARE(Walk(criteria), expected);
    }

    // A folder's prefix overrides the subfolders option (">" goes in, "<"
    // does not) and a depth before ">" bounds the levels whose files count.
    void folderPrefixes_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("subfolders");
        QTest::addColumn<QStringList>("expected");
        const QStringList all{"a.txt", "s1/b.txt", "s1/s2/c.txt", "s1/s2/s3/d.txt"};
        QTest::newRow("none, subfolders") << "" << true << all;
        QTest::newRow("none, this folder") << "" << false << QStringList{"a.txt"};
        QTest::newRow("> goes in") << ">" << false << all;
        QTest::newRow("< stays") << "<" << true << QStringList{"a.txt"};
        // "1>" keeps files at level 0, the folder itself, and at level 1.
        QTest::newRow("at most one level down") << "1>" << false << QStringList{"a.txt", "s1/b.txt"};
        // "1-2>" leaves out the folder's own files and those deeper than level 2.
        QTest::newRow("levels one to two") << "1-2>" << false << QStringList{"s1/b.txt", "s1/s2/c.txt"};
        // A range written high to low gives the same levels as "1-2>".
        QTest::newRow("range the other way") << "2-1>" << false << QStringList{"s1/b.txt", "s1/s2/c.txt"};
        // "0>" keeps only the folder's own files, even with subfolders on.
        QTest::newRow("level zero only") << "0>" << true << QStringList{"a.txt"};
    }
    void folderPrefixes()
    {
        QFETCH(QString, prefix);
        QFETCH(bool, subfolders);
        QFETCH(QStringList, expected);
        for (const char* name : {"a.txt", "s1/b.txt", "s1/s2/c.txt", "s1/s2/s3/d.txt"})
            Write(name, "x");
        TFileCriteria criteria = Criteria("*", subfolders);
        // The prefix is written straight in front of the folder path.
        criteria.Folders = {prefix + FDir.path()};
        QCOMPARE(Walk(criteria), expected);
    }

    // A folder that cannot be read is counted and the walk goes on past it.
    void unreadableFolder()
    {
        Write("a/x.txt", "x");
        Write("b/locked/y.txt", "x");
        Write("c/z.txt", "x");
        // With no permissions at all, the folder's contents cannot be listed.
        QVERIFY(QFile::setPermissions(FDir.filePath("b/locked"), QFileDevice::Permissions()));
        const TPermissionChecks checks;
        std::atomic<bool> abort = false;
        TFolderWalker walker(Criteria("*", true), abort);
        QStringList found;
        walker.Walk({}, [&](TFoundFile file) { found.append(QFileInfo(file.Path).fileName()); });
        // Permissions are put back before any QCOMPARE, because a failed comparison returns at
        // once and init could not remove a locked folder.
        QFile::setPermissions(FDir.filePath("b/locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                              | QFileDevice::ExeOwner);
        QCOMPARE(found, QStringList({"x.txt", "z.txt"}));
        // The one locked folder is counted and its file is missing from the list, while the
        // folders after it are still walked.
        QCOMPARE(walker.UnreadableFolders(), 1);
    }

    void binaryProbe_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        QTest::newRow("text") << QByteArray("QString a;\n") << int(TFileText::Text);
        QTest::newRow("NUL at the start") << QByteArray("\0QString", 8) << int(TFileText::Binary);
        // A NUL after 100000 other bytes still makes the file binary.
        QTest::newRow("NUL far into the file")
            << QByteArray(100000, 'a') + QByteArray(1, '\0') + "a" << int(TFileText::Binary);
        // UTF-16 text holds NUL bytes, but its leading mark keeps it text.
        QTest::newRow("UTF-16 with its mark") << QByteArray("\xFF\xFEQ\0S\0", 6) << int(TFileText::Text);
        // An empty file counts as text.
        QTest::newRow("empty") << QByteArray() << int(TFileText::Text);
    }
    void binaryProbe()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QByteArray buffer;
        // Kind is compared as an int because the data column stores the enum as int.
        QCOMPARE(int(TFileText::Read(Write("f", bytes), buffer).Kind()), kind);
    }

    // Counting finds the query in each file's own encoding, skips files that
    // are not text, and takes case and whole words from the options.
    void counts_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("regExp");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<QStringList>("expected");
        // sub/b.cpp gives 3 here: "QString", the start of "QStringList" and "QSTRING".
        QTest::newRow("plain, any case") << "qstring" << false << false << false
                                         << QStringList{"ansi.txt:1", "sub/b.cpp:3", "utf16.txt:2", "utf8.txt:2"};
        // With case on, "QSTRING" drops out, so sub/b.cpp falls to 2 and each file with a
        // lowercase "qstring" loses 1.
        QTest::newRow("plain, case") << "QString" << false << true << false
                                     << QStringList{"ansi.txt:1", "sub/b.cpp:2", "utf16.txt:1", "utf8.txt:1"};
        // Whole words drops "QStringList", so sub/b.cpp falls to 1.
        QTest::newRow("whole words") << "QString" << false << true << true
                                     << QStringList{"ansi.txt:1", "sub/b.cpp:1", "utf16.txt:1", "utf8.txt:1"};
        // ansi.txt stores é as the single byte 0xE9 and still matches, so the one-byte file is
        // read with é at that byte.
        QTest::newRow("non-ASCII in every encoding")
            << QString::fromUtf8("café") << false << false << false
            << QStringList{"ansi.txt:1", "utf16.txt:1", "utf8.txt:1"};
        // "Q\w+g" matches "QString" and the "QString" inside "QStringList", so sub/b.cpp gives 2,
        // and the lowercase "qstring" lines do not match.
        QTest::newRow("regular expression, per line") << "Q\\w+g" << true << true << false
                                                      << QStringList{"ansi.txt:1", "sub/b.cpp:2", "utf16.txt:1",
                                                                     "utf8.txt:1"};
        // The pattern would match "l;\nQSTRING" in sub/b.cpp if lines were joined, so no match
        // proves each line is matched alone.
        QTest::newRow("a regular expression does not cross lines")
            << "l;\\s*QSTRING" << true << false << false << QStringList{};
    }
    void counts()
    {
        QFETCH(QString, query);
        QFETCH(bool, regExp);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, wholeWords);
        QFETCH(QStringList, expected);
        Write("utf8.txt", QString::fromUtf8("QString café;\nqstring x;\n").toUtf8());
        Write("ansi.txt", "QString caf\xE9;\n");
        // 50 bytes is the 25 UTF-16 units of the text, leaving out the terminator.
        Write("utf16.txt", QByteArray("\xFF\xFE", 2)
                               + QByteArray(reinterpret_cast<const char*>(u"QString café;\r\nqstring;\r\n"), 50));
        Write("sub/b.cpp", "QString s; QStringList l;\nQSTRING;\n");
        // The length of 15 keeps the embedded NUL and the bytes after it.
        Write("binary.bin", QByteArray("QString\0QString", 15));
        TFilesSearch search;
        TFilesQuery filesQuery{query, regExp, {.CaseSensitive = caseSensitive, .WholeWords = wholeWords}};
        QCOMPARE(Search(search, Criteria("*", true), filesQuery, FDir.path()), expected);
        const TFilesSearchProgress progress = search.Progress();
        // All five files are examined, the binary one included, across the two folders: the root
        // and "sub".
        QCOMPARE(progress.FilesExamined, 5);
        QCOMPARE(progress.BinaryFiles, 1);
        QCOMPARE(progress.Folders, 2);
        qint64 total = 0;
        for (const TFileMatches& file : search.Results())
            total += file.Matches;
        // The progress total must equal the sum of the per-file counts.
        QCOMPARE(progress.Matches, total);
    }

    void invalidRegularExpression()
    {
        Write("a.txt", "x");
        TFilesSearch search;
        QString error;
        // "a(" leaves a group open, so Start fails at once with an error message, and the search
        // never becomes busy.
        QVERIFY(!search.Start(Criteria("*", false), {"a(", true, {}}, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!search.Busy());
    }

    // Cancelling stops the walk and the pool early; the search reports it
    // was aborted and can run again.
    void cancel()
    {
        // 40 folders of 100 files with two matches each gives 4000 files and 8000 matches for a
        // full run.
        for (int folder = 0; folder < 40; ++folder)
            for (int file = 0; file < 100; ++file)
                Write(QStringLiteral("d%1/f%2.txt").arg(folder).arg(file), "match match\n");
        TFilesSearch search;
        QSignalSpy finished(&search, &TFilesSearch::Finished);
        // The first batch of results aborts the search, well before all 4000 files can be
        // examined.
        connect(&search, &TFilesSearch::ResultsAdded, &search, [&search] { search.Abort(); });
        QVERIFY(search.Start(Criteria("*", true), {"match", false, {}}));
        QVERIFY(finished.wait(20000));
        // Finished's first argument is true when the search was aborted.
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(search.Progress().FilesExamined < 4000);
        QVERIFY(!search.Busy());

        // This removes the aborting lambda, which has the search as its receiver, so the second
        // run goes to its end.
        search.disconnect(&search);
        // Clearing the spy makes first() the second run's signal.
        finished.clear();
        QVERIFY(search.Start(Criteria("*", true), {"match", false, {}}));
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), false);
        // Every file holds matches, so a full run lists all 4000.
        QCOMPARE(search.Results().size(), 4000);
        QCOMPARE(search.Progress().Matches, 8000);
    }

    // Destroying a running search stops and joins its threads.
    void destroyWhileRunning()
    {
        for (int file = 0; file < 500; ++file)
            Write(QStringLiteral("f%1.txt").arg(file), "match\n");
        auto* search = new TFilesSearch;
        QVERIFY(search->Start(Criteria("*", true), {"match", false, {}}));
        // The search is deleted right after Start, before Finished; the test passes if this
        // returns without hanging or crashing.
        delete search;
    }
};

TOVEL_TEST(TFilesSearchTest)
#include "FilesSearchTest.moc"
