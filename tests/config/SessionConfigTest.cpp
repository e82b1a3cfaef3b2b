/*
 * Tests TSessionConfig, which records open documents as numbered FileN sections of a files
 * settings file and the current document's path as LastPath in a separate session file. SaveConfig
 * numbers each recorded section by the document's index in the list it gets, skipping unsaved,
 * remote and deleted files, and replaces the previous records; ReadSession and
 * TGeneralConfig::LoadConfig read them back, skipping records whose file is gone and renumbering
 * bookmarks from 1. Static state is cleared around a fresh test home in init and cleanup.
 */
#include "config/GeneralConfig.h"
#include "config/IniFile.h"
#include "config/SessionConfig.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"

#include <QFile>
#include <QTest>

#include <memory>

using TDocument = TSessionConfig::TDocument;
using TMark = TSessionConfig::TMark;

namespace {
// Only path and flags are set; the other fields keep TDocument's defaults.
TDocument Document(const QString& path, bool current = false, bool remote = false)
{
    TDocument document;
    document.FilePath = path;
    document.Current = current;
    document.Remote = remote;
    return document;
}
} // namespace

class TSessionConfigTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestEnvironment> FEnvironment;

    QString File(const QString& name) const { return FEnvironment->WriteFile(name, "text"); }

    // Replaces the files settings file with raw text written as UTF-8, creating the settings
    // folder first.
    static void WriteFiles(const QString& text)
    {
        TGeneralConfig::EnsureIniDirectory();
        QFile file(TSessionConfig::GetFilesPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

private slots:
    void init()
    {
        FEnvironment = std::make_unique<TTestEnvironment>();
        TSessionConfig::Clear();
    }

    void cleanup()
    {
        TSessionConfig::Clear();
        FEnvironment.reset();
    }

    void threeDocumentsRoundTrip()
    {
        const QString a = File("a.txt");
        const QString b = File("dir/b.cpp");
        const QString c = File("c.txt");
        // Fields in TDocument's declaration order; the last is Current, as the checks on read[1]
        // show, and marks are {number, column, line}, matching MarkCn and MarkLn.
        const QList<TDocument> saved{
            {a, 5, 9, 0, false, {}, false, false},
            {b, 120, 40, 2, true, {{3, 200, 10}, {7, 15, 1}}, false, true},
            {c, 0, 0, 1, false, {}, false, false},
        };
        QVERIFY(TSessionConfig::SaveConfig(saved));

        const TIniFile files(TSessionConfig::GetFilesPath());
        QCOMPARE(files.ReadSections(), (QStringList{"File0", "File1", "File2"}));
        QCOMPARE(files.ReadSection("File1"), (QStringList{"FilePath", "SelStart", "SelEnd", "SelMode", "WordWrap",
                                                          "MarkC1", "MarkL1", "MarkC2", "MarkL2"}));
        QCOMPARE(files.ReadString("File1", "WordWrap", {}), QString("1"));
        QCOMPARE(TIniFile(TSessionConfig::GetSessionPath()).ReadString("Files", "LastPath", {}), b);

        TGeneralConfig::LoadConfig();
        QCOMPARE(TSessionConfig::LastPath, b);
        const QList<TDocument>& read = TSessionConfig::Documents;
        QCOMPARE(read.size(), 3);
        // Saved order: opening them in it yields the tabs reversed.
        QCOMPARE(read[0], saved[0]);
        QCOMPARE(read[2], saved[2]);
        QCOMPARE(read[1].FilePath, b);
        QCOMPARE(read[1].SelStart, 120);
        QCOMPARE(read[1].SelEnd, 40);
        QCOMPARE(read[1].SelMode, 2);
        QVERIFY(read[1].WordWrap);
        QVERIFY(read[1].Current);
        // Bookmarks 3 and 7 come back as 1 and 2 at the same places.
        QCOMPARE(read[1].Marks, (QList<TMark>{{1, 200, 10}, {2, 15, 1}}));
    }

    void onlyExistingLocalFilesAreRecorded()
    {
        const QString a = File("a.txt");
        const QString d = File("d.txt");
        // x.txt from this first save must be gone after the second, since a save replaces all
        // records.
        QVERIFY(TSessionConfig::SaveConfig({Document(a), Document(File("x.txt")), Document(d)}));
        QVERIFY(TSessionConfig::SaveConfig({Document(a), Document("New 1", true),
                                            Document(File("remote.txt"), false, true),
                                            Document(FEnvironment->Home() + "/deleted.txt"), Document(d)}));
        // Unsaved "New 1", the remote file and the deleted file are skipped, yet d keeps its index
        // 4 as File4.
        QCOMPARE(TIniFile(TSessionConfig::GetFilesPath()).ReadSections(), (QStringList{"File0", "File4"}));
        QCOMPARE(TSessionConfig::ReadSession().size(), 2);
        QCOMPARE(TSessionConfig::ReadSession()[1].FilePath, d);
    }

    // The unsaved current "New 2" is not recorded, so LastPath keeps a from the first save, and
    // reading marks the record matching LastPath as current.
    void lastPathChangesOnlyWhenTheCurrentIsRecorded()
    {
        const QString a = File("a.txt");
        QVERIFY(TSessionConfig::SaveConfig({Document(a, true)}));
        QVERIFY(TSessionConfig::SaveConfig({Document(a), Document("New 2", true)}));
        QString lastPath;
        const QList<TDocument> read = TSessionConfig::ReadSession(&lastPath);
        QCOMPARE(lastPath, a);
        QVERIFY(read[0].Current);
    }

    // File0 without a FilePath and File1 for a gone file are dropped; an invalid SelStart or
    // WordWrap falls back to 0 or false; of ten bookmarks only MaxReadMarks are read, the last
    // being {9, 90, 9}. In File7 MarkC1 without MarkL1 and the negative MarkC4 are skipped, so
    // mark 3 becomes {1, 8, 2}; File8 repeats b without becoming current.
    void loadingSkipsWhatCannotComeBack()
    {
        const QString a = File("a.txt");
        const QString b = File("b.txt");
        QString marks;
        for (int n = 1; n <= 10; ++n)
            marks += QString("MarkC%1=%2\nMarkL%1=%1\n").arg(n).arg(n * 10);
        WriteFiles("[File0]\nSelStart=3\n"
                   "[File1]\nFilePath=" + FEnvironment->Home() + "/gone.txt\n"
                   "[File3]\nFilePath=" + a + "\nSelStart=x\nWordWrap=maybe\n" + marks +
                   "[File7]\nFilePath=" + b + "\nMarkC1=5\nMarkC3=8\nMarkL3=2\nMarkC4=-1\nMarkL4=4\n"
                   "[File8]\nFilePath=" + b + "\n");
        // "LastPath" picks the first record with that path.
        TIniFile session(TSessionConfig::GetSessionPath());
        session.WriteString("Files", "LastPath", b);
        QVERIFY(session.UpdateFile());

        const QList<TDocument> read = TSessionConfig::ReadSession();
        QCOMPARE(read.size(), 3);
        QCOMPARE(read[0].FilePath, a);
        QCOMPARE(read[0].SelStart, 0);
        QVERIFY(!read[0].WordWrap);
        QCOMPARE(read[0].Marks.size(), TSessionConfig::MaxReadMarks);
        QCOMPARE(read[0].Marks.last(), (TMark{9, 90, 9}));
        QCOMPARE(read[1].Marks, QList<TMark>{(TMark{1, 8, 2})});
        QVERIFY(read[1].Current);
        QVERIFY(!read[2].Current);
    }
};

TOVEL_TEST(TSessionConfigTest)
#include "SessionConfigTest.moc"
