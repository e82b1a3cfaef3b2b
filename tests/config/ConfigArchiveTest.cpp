/*
 * Tests exporting the user configuration folder to a zip archive and importing it back. A round
 * trip must reproduce the files byte for byte, and an import must merge over existing files and
 * write through a linked folder. An interrupted import must be mended when settings next load, and
 * cancelled, damaged or hostile archives must leave the disk as it was. Each test makes its own
 * TTestEnvironment so the configuration folder lies in a fresh home, and most compare folder
 * snapshots taken before and after.
 */
#include "config/ConfigArchive.h"
#include "config/GeneralConfig.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTest>

#include <sys/stat.h>
#include <zip.h>

namespace {
using TTree = QMap<QString, QByteArray>;

// Every file below `root` with its bytes; links by their target.
TTree Snapshot(const QString& root)
{
    TTree tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = base.relativeFilePath(path);
        // A link is recorded by its target text and not followed, so the tests see whether links
        // survive. A folder gets a trailing slash and empty bytes, so empty folders still show up
        // in comparisons.
        if (info.isSymLink())
            tree.insert(name, "-> " + info.symLinkTarget().toUtf8());
        else if (info.isDir())
            tree.insert(name + "/", {});
        else {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            tree.insert(name, file.readAll());
        }
    }
    return tree;
}

void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A small configuration: UTF-16 settings, a theme below two folders, an
// empty file and a name outside ASCII.
void FillConfig(const QString& config)
{
    Write(config + "Ini/Editor.ini", QByteArray("\xff\xfe[\0E\0]\0\r\0\n\0", 12));
    Write(config + "Ini/Remote.ini", QByteArray(3000, 'r'));
    Write(config + "Syntax/Themes/Dark/Python/Definition.ini", "[Style]\nComment=1\n");
    Write(config + "Correct/empty.txt", "");
    Write(config + QString::fromUtf8("Correct/Espa\xc3\xb1ol.txt"), "teh=the\n");
}

QString WithoutSlash(const QString& folder)
{
    // cleanPath drops the trailing slash that the configuration path carries, so QFile::link and
    // QFileInfo act on the folder's own name and not on what lies through it.
    return QDir::cleanPath(folder);
}

// A progress callback that never cancels.
const TConfigArchive::TProgress Continue = [](const QString&) { return true; };

enum class TEntryKind { File, Symlink };

// An archive with the given entries, written with libzip as any tool might.
void WriteArchive(const QString& path, const QList<std::pair<QByteArray, TEntryKind>>& entries)
{
    int code = 0;
    // ZIP_TRUNCATE replaces any earlier archive at the path.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    QVERIFY(archive);
    for (const auto& [name, kind] : entries) {
        static const char content[] = "evil";
        // Every entry holds the same four bytes. The last argument 0 tells libzip not to free the
        // static buffer.
        zip_source_t* source = zip_source_buffer(archive, content, 4, 0);
        const zip_int64_t index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8);
        QVERIFY(index >= 0);
        // Unix external attributes carry the file mode in their upper 16 bits, and S_IFLNK there
        // marks the entry as a symbolic link.
        if (kind == TEntryKind::Symlink)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    // The exporter's own comment is written, so the archive matches the program's archives in
    // every way except its entries.
    zip_set_archive_comment(archive, TConfigArchive::ArchiveComment.constData(),
                            zip_uint16_t(TConfigArchive::ArchiveComment.size()));
    QVERIFY(zip_close(archive) == 0);
}
} // namespace

class TConfigArchiveTest : public QObject
{
    Q_OBJECT

private slots:
    void exportThenImportReproducesTheFiles()
    {
        TTestEnvironment environment;
        const QString config = TGeneralConfig::GetUserConfigDir();
        FillConfig(config);
        const TTree before = Snapshot(config);
        const QString archivePath = environment.Home() + "/out/config.zip";
        QDir().mkpath(environment.Home() + "/out");

        QStringList items;
        // Consecutive repeats of one item are folded into one; the test only needs at least one
        // item reported.
        const auto result = TConfigArchive::Export(config, archivePath, [&](const QString& item) {
            if (items.isEmpty() || items.last() != item)
                items.append(item);
            return true;
        });
        QCOMPARE(int(result.Outcome), int(TConfigArchive::TOutcome::Done));
        QVERIFY(!items.isEmpty());
        QString error;
        // value_or("?") turns a failed read into a string that cannot equal the comment.
        QCOMPARE(TConfigArchive::ReadComment(archivePath, &error).value_or("?"), TConfigArchive::ArchiveComment);

        int code = 0;
        zip_t* archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &code);
        QVERIFY(archive);
        QStringList names;
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
            zip_stat_t stat;
            zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
            names.append(QString::fromUtf8(stat.name));
            // Only entries with content must be deflated; the empty file is exempt.
            if (stat.size > 0)
                QCOMPARE(int(stat.comp_method), ZIP_CM_DEFLATE);
        }
        zip_discard(archive);
        // Folders end in "/" in the snapshot and are filtered out, since the archive holds files
        // only. Comparing against QMap's sorted keys also requires the entries to be in that
        // order.
        QCOMPARE(names, QStringList(before.keys()).filter(QRegularExpression("[^/]$")));

        // A fresh configuration takes the imported one.
        QVERIFY(QDir(config).removeRecursively());
        QCOMPARE(int(TConfigArchive::Import(archivePath, config, Continue).Outcome),
                 int(TConfigArchive::TOutcome::Done));
        QCOMPARE(Snapshot(config), before);
        // Nothing of the work is left beside the folder.
        QCOMPARE(QDir(config + "..").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Config"});
        // The restored file must grant no read permission to group or others.
        QCOMPARE(QFile(config + "Ini/Remote.ini").permissions() & (QFile::ReadOther | QFile::ReadGroup),
                 QFileDevice::Permissions());
    }

    void importKeepsFilesTheArchiveLacks()
    {
        TTestEnvironment environment;
        const QString config = TGeneralConfig::GetUserConfigDir();
        Write(config + "Ini/Editor.ini", "old");
        const QString archivePath = environment.Home() + "/a.zip";
        QCOMPARE(int(TConfigArchive::Export(config, archivePath, Continue).Outcome), int(TConfigArchive::TOutcome::Done));
        Write(config + "Ini/Editor.ini", "changed");
        Write(config + "Ini/Plugin.ini", "added later");
        QCOMPARE(int(TConfigArchive::Import(archivePath, config, Continue).Outcome), int(TConfigArchive::TOutcome::Done));
        // Editor.ini returns to the archived content, while Plugin.ini, which the archive lacks,
        // survives.
        QCOMPARE(Snapshot(config), (TTree{{"Ini/", {}}, {"Ini/Editor.ini", "old"}, {"Ini/Plugin.ini", "added later"}}));
    }

    // A Config folder that links to a dotfiles folder: the import writes into
    // the link's target, keeps the link, keeps what the archive lacks (a link
    // inside too), and touches nothing beside the target.
    void importIntoALinkedFolderWritesThrough()
    {
        TTestEnvironment environment;
        const QString config = TGeneralConfig::GetUserConfigDir();
        Write(config + "Ini/Editor.ini", "old");
        const QString archivePath = environment.Home() + "/a.zip";
        QCOMPARE(int(TConfigArchive::Export(config, archivePath, Continue).Outcome), int(TConfigArchive::TOutcome::Done));
        QVERIFY(QDir(config).removeRecursively());

        const QString dotfiles = environment.Home() + "/dotfiles";
        const QString target = dotfiles + "/tovel";
        Write(target + "/Ini/Editor.ini", "changed");
        Write(target + "/Ini/Plugin.ini", "not in the archive");
        Write(dotfiles + "/beside.txt", "someone else's");
        // A relative link up two levels to beside.txt. Snapshot records symLinkTarget, which is
        // absolute, and that is why the expected tree holds the full path.
        QVERIFY(QFile::link("../../beside.txt", target + "/Ini/Linked.ini"));
        // Config itself becomes a link to the dotfiles folder, created under the folder's own
        // name.
        QVERIFY(QFile::link(target, WithoutSlash(config)));

        QCOMPARE(int(TConfigArchive::Import(archivePath, config, Continue).Outcome), int(TConfigArchive::TOutcome::Done));
        QVERIFY(QFileInfo(WithoutSlash(config)).isSymLink());
        QCOMPARE(QFileInfo(WithoutSlash(config)).symLinkTarget(), target);
        QCOMPARE(Snapshot(target), (TTree{{"Ini/", {}},
                                          {"Ini/Editor.ini", "old"},
                                          {"Ini/Linked.ini", "-> " + (dotfiles + "/beside.txt").toUtf8()},
                                          {"Ini/Plugin.ini", "not in the archive"}}));
        QCOMPARE(Snapshot(dotfiles).value("beside.txt"), QByteArray("someone else's"));
        QCOMPARE(QDir(dotfiles).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"beside.txt", "tovel"}));
        // The folder that holds the Config link must contain only that link after the import.
        QCOMPARE(QDir(QFileInfo(WithoutSlash(config)).absolutePath())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Config"});
    }

    // What a kill in the middle of an import leaves beside the folder, and
    // what the next start makes of it.
    void interruptedImportIsMendedAtStart_data()
    {
        QTest::addColumn<bool>("folderLeft");    // the configuration folder is where it was
        QTest::addColumn<bool>("stagingLeft");   // the staged folder, complete or not
        QTest::addColumn<bool>("previousLeft");  // the old folder moved aside
        QTest::addColumn<QByteArray>("result");  // Editor.ini afterwards
        // Row 1 discards an unfinished staging folder. Row 2 moves the staged folder into place.
        // Row 3 removes the old folder, which is already aside. Row 4 brings the old folder back
        // when nothing staged is left.
        QTest::newRow("killed while extracting") << true << true << false << QByteArray("old");
        QTest::newRow("killed between the renames") << false << true << true << QByteArray("imported");
        QTest::newRow("killed before removing the old folder") << true << false << true << QByteArray("imported");
        QTest::newRow("staged folder lost") << false << false << true << QByteArray("old");
    }

    void interruptedImportIsMendedAtStart()
    {
        QFETCH(bool, folderLeft);
        QFETCH(bool, stagingLeft);
        QFETCH(bool, previousLeft);
        QFETCH(QByteArray, result);
        TTestEnvironment environment;
        const QString config = TGeneralConfig::GetUserConfigDir();
        // A hidden sibling of Config with an arbitrary suffix stands for the import's staging
        // folder. The same name with "-previous" appended stands for the old folder moved aside.
        const QString staging = QDir::cleanPath(config + "../.Config-import-AbC123");
        // When both Config and the moved-aside folder remain, the staged folder had already been
        // renamed into place, so Config holds the imported content.
        const QByteArray current = previousLeft && folderLeft ? "imported" : "old";
        if (folderLeft)
            Write(config + "Ini/Editor.ini", current);
        if (stagingLeft)
            Write(staging + "/Ini/Editor.ini", "imported");
        if (previousLeft)
            Write(staging + "-previous/Ini/Editor.ini", "old");

        // Loading the settings is what finds and mends the leftovers.
        TGeneralConfig::LoadConfig();
        QFile file(config + "Ini/Editor.ini");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), result);
        // In every row, only Config may remain in its parent afterwards.
        QCOMPARE(QDir(config + "..").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Config"});
    }

    // Exporting into the folder itself, twice: the archive never holds itself.
    void exportLeavesTheArchiveOutOfItself()
    {
        TTestEnvironment environment;
        const QString config = TGeneralConfig::GetUserConfigDir();
        Write(config + "Ini/Editor.ini", "editor");
        // The archive is written inside the very folder being exported.
        const QString archivePath = config + "config.zip";
        // On the second run the first archive already sits in the folder and must still be left
        // out.
        for (int run = 0; run < 2; ++run) {
            QCOMPARE(int(TConfigArchive::Export(config, archivePath, Continue).Outcome),
                     int(TConfigArchive::TOutcome::Done));
            int code = 0;
            zip_t* archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &code);
            QVERIFY(archive);
            QCOMPARE(zip_get_num_entries(archive, 0), zip_int64_t(1));
            QCOMPARE(QString::fromUtf8(zip_get_name(archive, 0, 0)), QString("Ini/Editor.ini"));
            zip_discard(archive);
        }
    }

    void emptyFolderGivesAnArchiveWithOnlyTheComment()
    {
        TTestEnvironment environment;
        const QString archivePath = environment.Home() + "/empty.zip";
        QCOMPARE(int(TConfigArchive::Export(TGeneralConfig::GetUserConfigDir(), archivePath, Continue).Outcome),
                 int(TConfigArchive::TOutcome::Done));
        QString error;
        QCOMPARE(TConfigArchive::ReadComment(archivePath, &error).value_or("?"), TConfigArchive::ArchiveComment);
        // Importing the archive that holds only the comment must also succeed.
        QCOMPARE(int(TConfigArchive::Import(archivePath, TGeneralConfig::GetUserConfigDir(), Continue).Outcome),
                 int(TConfigArchive::TOutcome::Done));
    }

    void cancelledExportLeavesNoArchive_data()
    {
        QTest::addColumn<bool>("earlierArchive");
        QTest::newRow("new") << false;
        QTest::newRow("replacing one") << true;
    }

    void cancelledExportLeavesNoArchive()
    {
        QFETCH(bool, earlierArchive);
        TTestEnvironment environment;
        const QString config = TGeneralConfig::GetUserConfigDir();
        FillConfig(config);
        const QString folder = environment.Home() + "/out";
        QDir().mkpath(folder);
        // An earlier archive at the destination must survive the cancelled export unchanged.
        if (earlierArchive)
            Write(folder + "/config.zip", "earlier");
        const TTree before = Snapshot(folder);
        // Progress returns false on its first call, which cancels the export.
        const auto result = TConfigArchive::Export(config, folder + "/config.zip", [](const QString&) { return false; });
        QCOMPARE(int(result.Outcome), int(TConfigArchive::TOutcome::Cancelled));
        // The output folder must be unchanged: no new archive, no temporary file, and any earlier
        // archive intact.
        QCOMPARE(Snapshot(folder), before);
    }

    void hostileEntriesWriteNothing_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<int>("kind");
        // These rows escape the folder through "..", backslash separators, an absolute path or a
        // drive name, or add a symbolic link entry.
        QTest::newRow("parent") << QByteArray("../evil") << int(TEntryKind::File);
        QTest::newRow("parent deeper") << QByteArray("Ini/../../evil") << int(TEntryKind::File);
        QTest::newRow("backslashes") << QByteArray("Ini\\..\\..\\evil") << int(TEntryKind::File);
        QTest::newRow("absolute") << QByteArray("/tmp/evil") << int(TEntryKind::File);
        QTest::newRow("drive") << QByteArray("C:/evil") << int(TEntryKind::File);
        QTest::newRow("symbolic link") << QByteArray("Ini/link") << int(TEntryKind::Symlink);
    }

    void hostileEntriesWriteNothing()
    {
        QFETCH(QByteArray, entry);
        QFETCH(int, kind);
        TTestEnvironment environment;
        const QString config = TGeneralConfig::GetUserConfigDir();
        Write(config + "Ini/Editor.ini", "mine");
        const QString archivePath = environment.Home() + "/hostile.zip";
        // A harmless entry first: nothing of it may be written either.
        WriteArchive(archivePath, {{"Ini/Editor.ini", TEntryKind::File}, {entry, TEntryKind(kind)}});
        // A snapshot of the whole home covers the configuration folder, the archive and anything
        // an escaping path could reach below the home.
        const TTree before = Snapshot(environment.Home());

        const auto result = TConfigArchive::Import(archivePath, config, Continue);
        QCOMPARE(int(result.Outcome), int(TConfigArchive::TOutcome::Failed));
        // The error text must name the offending entry.
        QVERIFY2(result.Error.contains(QString::fromUtf8(entry)), qPrintable(result.Error));
        // The home must be unchanged, so even the harmless first entry did not overwrite "mine".
        QCOMPARE(Snapshot(environment.Home()), before);
    }

    void cancelledOrDamagedImportLeavesTheFolder_data()
    {
        QTest::addColumn<bool>("damage");
        QTest::newRow("cancelled") << false;
        QTest::newRow("damaged") << true;
    }

    void cancelledOrDamagedImportLeavesTheFolder()
    {
        QFETCH(bool, damage);
        TTestEnvironment environment;
        const QString config = TGeneralConfig::GetUserConfigDir();
        FillConfig(config);
        const QString archivePath = environment.Home() + "/a.zip";
        QCOMPARE(int(TConfigArchive::Export(config, archivePath, Continue).Outcome), int(TConfigArchive::TOutcome::Done));
        // The import would change every file.
        for (const QString& name : Snapshot(config).keys())
            if (!name.endsWith('/'))
                Write(config + name, "current");
        if (damage) {
            // Flips bytes inside the last entry's compressed data; its check sum fails.
            QFile file(archivePath);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QByteArray bytes = file.readAll();
            // Searching backwards from the first central directory header finds the name
            // "Remote.ini" in that entry's local header. The ten bytes from 20 past the name are
            // then flipped with 0x5a.
            const qsizetype at = bytes.lastIndexOf("Remote.ini", bytes.indexOf("PK\x01\x02"));
            QVERIFY(at > 0);
            for (qsizetype i = at + 20; i < at + 30; ++i)
                bytes[i] = char(bytes[i] ^ 0x5a);
            file.seek(0);
            file.write(bytes);
        }
        const TTree before = Snapshot(environment.Home());
        int calls = 0;
        // Without damage, calls 1 and 2 return true and call 3 returns false, so the cancel comes
        // after work has begun. With damage, the callback never cancels, and the import must fail
        // on the entry.
        const auto result = TConfigArchive::Import(archivePath, config, [&](const QString&) { return damage || ++calls < 3; });
        QCOMPARE(int(result.Outcome), int(damage ? TConfigArchive::TOutcome::Failed : TConfigArchive::TOutcome::Cancelled));
        // In both cases the home must be unchanged: the files still hold "current" and no staging
        // folder remains.
        QCOMPARE(Snapshot(environment.Home()), before);
    }

    void notAnArchiveIsAnError()
    {
        TTestEnvironment environment;
        const QString path = environment.WriteFile("plain.zip", "not a zip at all");
        QString error;
        // ReadComment gives an empty optional and fills the error text.
        QVERIFY(!TConfigArchive::ReadComment(path, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(int(TConfigArchive::Import(path, TGeneralConfig::GetUserConfigDir(), Continue).Outcome),
                 int(TConfigArchive::TOutcome::Failed));
    }
};

// Registers the class with the suite's main, which runs it with every other class or alone when
// named as the first argument.
TOVEL_TEST(TConfigArchiveTest)
#include "ConfigArchiveTest.moc"
