#include "app/DialogsModule.h"
#include "app/EditorModule.h"
#include "app/Encodings.h"
#include "app/ManagerModule.h"
#include "app/MainForm.h"
#include "config/BehaviourConfig.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "app/EncodingMenu.h"
#include "ui/ManagerForm.h"
#include "ui/PageControl.h"

#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString SaveTitle()
{
    return TDialogsModule::SaveDialogTitle();
}

// Limits the size of files this process may write, as a full disk would.
class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &FSaved);
        FHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = FSaved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &FSaved);
        std::signal(SIGXFSZ, FHandler);
    }

private:
    rlimit FSaved{};
    void (*FHandler)(int) = nullptr;
};
} // namespace

class TSavingTest : public QObject
{
    Q_OBJECT

private slots:
    void encodingsWriteTheirBytes_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("UTF-8 (NB)") << int(TEncodings::UTF8NoBOMTag) << QByteArray("\xC3\xA9\r\nx");
        QTest::newRow("UTF-8") << int(TEncodings::UTF8Tag) << QByteArray("\xEF\xBB\xBF\xC3\xA9\r\nx");
        QTest::newRow("ASCII") << int(TEncodings::ASCIITag) << QByteArray("?\r\nx");
        QTest::newRow("ANSI") << int(TEncodings::ANSITag) << QByteArray("\xE9\r\nx");
        QTest::newRow("Unicode") << int(TEncodings::UnicodeTag) << QByteArray("\xFF\xFE\xE9\x00\r\x00\n\x00x\x00", 10);
    }

    void encodingsWriteTheirBytes()
    {
        QFETCH(int, tag);
        QFETCH(QByteArray, bytes);
        TEditorFixture fixture;
        const QString path = fixture.Environment().Home() + "/out.txt";
        fixture.Answers().AnswerChooser(SaveTitle(), {path});
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->CurrentModule()->Editor()->setText(QString::fromUtf8("é\r\nx"));
        manager->EncodingMenus.first()->Menu()->actions().at(tag - 1)->trigger();
        QCOMPARE(manager->EncodingCaption(), u' ' + TEncodings::Name(TEncodings::FromTag(tag)) + u' ');

        manager->SaveAction->trigger();
        QCOMPARE(ReadAll(path), bytes);
        QCOMPARE(fixture.CurrentCaption(), QString("out.txt"));
        QVERIFY(!manager->CurrentModule()->IsModified());
    }

    void choosingTheSameEncodingChangesNothing()
    {
        TEditorFixture fixture;
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        QVERIFY(!manager->CurrentModule()->IsModified());
        manager->EncodingMenus.at(1)->Menu()->actions().at(TEncodings::UTF8NoBOMTag - 1)->trigger();
        QVERIFY(!manager->CurrentModule()->IsModified());
        manager->EncodingMenus.at(2)->Menu()->actions().at(TEncodings::ANSITag - 1)->trigger();
        QVERIFY(manager->CurrentModule()->IsModified());
        // All three menus follow.
        for (int menu = 0; menu < 3; ++menu)
            QCOMPARE(manager->CheckedEncodingName(menu), QString("ANSI"));
        QCOMPARE(manager->EncodingCaption(), QString(" ANSI "));
    }

    void bigEndianAndLineBreaksRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("UTF-16 BE, CR LF") << QByteArray("\xFE\xFF\x00\xE9\x00\r\x00\n\x00z", 10);
        QTest::newRow("UTF-8, LF") << QByteArray("a\nb\n\xC3\xA9");
        QTest::newRow("ANSI, CR") << QByteArray("a\rb\r\xE9");
        QTest::newRow("mixed breaks become CR LF") << QByteArray("a\r\nb\nc");
        // U+2028 is a character like any other, whatever the encoding.
        QTest::newRow("UTF-8, U+2028 inside a line") << QByteArray("a\nb\xE2\x80\xA8" "c\n");
        QTest::newRow("Unicode, U+2028 inside a line") << QByteArray("\xFF\xFE" "a\0\r\0\n\0\x28\x20z\0", 12);
        QTest::newRow("ANSI holding the bytes E2 80 A8") << QByteArray("caf\xE9\r\n\xE2\x80\xA8\r\n");
    }

    void bigEndianAndLineBreaksRoundTrip()
    {
        QFETCH(QByteArray, bytes);
        TEditorFixture fixture;
        const QString path = fixture.Environment().WriteFile("round.txt", bytes);
        fixture.Start();
        fixture.Manager()->OpenFiles({path});
        fixture.Manager()->CurrentModule()->SetModified(true);
        fixture.Manager()->SaveAction->trigger();
        QByteArray expected = bytes;
        if (QTest::currentDataTag() == QByteArray("mixed breaks become CR LF"))
            expected = "a\r\nb\r\nc";
        QCOMPARE(ReadAll(path), expected);
    }

    void failedSavesKeepTheDocumentAndTheFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("target is a folder") << "folder";
        QTest::newRow("write-protected file") << "protected";
        QTest::newRow("disk full") << "full";
    }

    void failedSavesKeepTheDocumentAndTheFile()
    {
        QFETCH(QString, kind);
        TEditorFixture fixture;
        QString path = fixture.Environment().WriteFile("kept.txt", "old contents");
        if (kind == "folder") {
            path = fixture.Environment().Home() + "/folder.txt";
            QDir().mkpath(path);
        }
        fixture.Start();
        fixture.Manager()->OpenFiles({kind == "folder" ? fixture.Environment().WriteFile("other.txt", "x") : path});
        TEditorModule* module = fixture.Manager()->CurrentModule();
        module->SetFilePath(path);
        module->Editor()->setText(QString(5000, u'n'));

        bool saved = false;
        if (kind == "full") {
            TFileSizeLimit limit(1000);
            saved = module->SaveToFile(path).Kind == TSaveResult::Saved;
            fixture.Manager()->SaveAction->trigger();
        } else if (kind == "protected") {
            QFile::setPermissions(path, QFileDevice::ReadOwner);
            QFile::setPermissions(fixture.Environment().Home(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            fixture.Manager()->SaveAction->trigger();
            saved = ReadAll(path) != "old contents";
            QFile::setPermissions(fixture.Environment().Home(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            if (saved)
                QSKIP("running with permission to write anywhere");
        } else {
            fixture.Manager()->SaveAction->trigger();
        }
        QVERIFY(!saved);
        QCOMPARE(fixture.Answers().Messages().size(), 1);
        QVERIFY(fixture.Answers().Messages().first().Text.contains(path));
        QVERIFY(module->IsModified());
        if (kind != "folder")
            QCOMPARE(ReadAll(path), QByteArray("old contents"));
        // No temporary file is left behind.
        QCOMPARE(QDir(fixture.Environment().Home()).entryList(QDir::Files | QDir::Hidden).size(),
                 kind == "folder" ? 2 : 1);
    }

    void saveKeepsPermissions()
    {
        TEditorFixture fixture;
        const QString path = fixture.Environment().WriteFile("script.sh", "echo old\n");
        const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        QFile::setPermissions(path, permissions);
        fixture.Start();
        fixture.Manager()->OpenFiles({path});
        fixture.Manager()->CurrentModule()->Editor()->setText("echo new\n");
        fixture.Manager()->SaveAction->trigger();
        QCOMPARE(ReadAll(path), QByteArray("echo new\n"));
        QCOMPARE(QFile::permissions(path) & 0x7777, permissions | QFileDevice::ReadUser | QFileDevice::WriteUser
                                                       | QFileDevice::ExeUser);
    }

    void saveAllAsksForUnnamedDocumentsLastFirst()
    {
        TEditorFixture fixture;
        const QString first = fixture.Environment().Home() + "/first.txt";
        const QString second = fixture.Environment().Home() + "/second.txt";
        fixture.Answers().AnswerChooserOnce(SaveTitle(), {second}).AnswerChooserOnce(SaveTitle(), {first});
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->CurrentModule()->Editor()->setText("one");
        manager->CreateNewEditor()->Editor()->setText("two");
        manager->ManagerForm()->EditorTabs->setCurrentIndex(0);

        manager->SaveAllAction->trigger();
        QCOMPARE(fixture.Answers().Asked(), (QStringList{SaveTitle(), SaveTitle()}));
        QCOMPARE(ReadAll(second), QByteArray("two"));
        QCOMPARE(ReadAll(first), QByteArray("one"));
        QCOMPARE(fixture.CurrentCaption(), QString("first.txt"));
    }

    void closeAllAnswers_data()
    {
        QTest::addColumn<QList<int>>("answers"); // for New 3, New 2, New 1
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("remaining");
        QTest::newRow("cancel keeps the rest") << QList<int>{QMessageBox::No, QMessageBox::Cancel} << false
                                               << QStringList{"New 1", "New 2"};
        QTest::newRow("no to all") << QList<int>{QMessageBox::NoToAll} << true << QStringList{"New 1"};
        QTest::newRow("no each") << QList<int>{QMessageBox::No, QMessageBox::No, QMessageBox::No} << true
                                 << QStringList{"New 1"};
    }

    void closeAllAnswers()
    {
        QFETCH(QList<int>, answers);
        QFETCH(bool, result);
        QFETCH(QStringList, remaining);
        TEditorFixture fixture;
        for (int i = 0; i < answers.size(); ++i)
            fixture.Answers().Answer(QString("Save the \"New %1\" changes?").arg(3 - i),
                                     QMessageBox::StandardButton(answers[i]));
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->CurrentModule()->Editor()->setText("1");
        manager->CreateNewEditor()->Editor()->setText("2");
        manager->CreateNewEditor()->Editor()->setText("3");

        QCOMPARE(manager->CloseAll(), result);
        QCOMPARE(fixture.Captions(), remaining);
        QCOMPARE(fixture.Answers().Asked().size(), answers.size());
    }

    void closingTheProgramCanBeCancelled()
    {
        TEditorFixture fixture;
        fixture.Answers().Answer("Save the \"New 2\" changes?", QMessageBox::No);
        fixture.Answers().Answer("Save the \"New 1\" changes?", QMessageBox::Cancel);
        fixture.Start();
        fixture.Manager()->CurrentModule()->Editor()->setText("1");
        fixture.Manager()->CreateNewEditor()->Editor()->setText("2");
        QVERIFY(!fixture.Form()->close());
        QVERIFY(fixture.Manager());
        QVERIFY(!fixture.Manager()->ClosingProgram());
        QCOMPARE(fixture.Captions(), QStringList{"New 1"});
    }

    void closeYesSavesThenCloses()
    {
        TEditorFixture fixture;
        const QString path = fixture.Environment().Home() + "/named.txt";
        fixture.Answers().Answer("Save the \"New 2\" changes?", QMessageBox::Yes);
        fixture.Answers().AnswerChooser(SaveTitle(), {path});
        fixture.Start();
        fixture.Manager()->CreateNewEditor()->Editor()->setText("content");
        fixture.Manager()->CloseAction->trigger();
        QCOMPARE(ReadAll(path), QByteArray("content"));
        QCOMPARE(fixture.Captions(), QStringList{"New 1"});
    }

    void blankUnnamedDocumentsCloseWithoutQuestion()
    {
        TEditorFixture fixture;
        fixture.Start();
        fixture.Manager()->CreateNewEditor()->Editor()->setText(" \r\n ");
        fixture.Manager()->CloseAction->trigger();
        QCOMPARE(fixture.Captions(), QStringList{"New 1"});
        QVERIFY(fixture.Answers().Asked().isEmpty());
    }

    void closeOthersKeepsTheCurrentDocument()
    {
        TEditorFixture fixture;
        fixture.Answers().Answer("Save the \"New 3\" changes?", QMessageBox::No);
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->CreateNewEditor();
        manager->CreateNewEditor()->Editor()->setText("changed");
        manager->ManagerForm()->EditorTabs->setCurrentIndex(1);
        manager->CloseOthersAction->trigger();
        QCOMPARE(fixture.Captions(), QStringList{"New 2"});
        QCOMPARE(fixture.CurrentCaption(), QString("New 2"));
    }
};

TOVEL_TEST(TSavingTest)
#include "SavingTest.moc"
