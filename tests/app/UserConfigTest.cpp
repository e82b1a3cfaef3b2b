/*
 * Drives the user configuration export and import dialogs against a started TEditorFixture. Its
 * Answers object scripts the file choosers and message boxes by their text and records what was
 * asked, in order. Import tests build a source archive with MakeArchive, sometimes altering its
 * bytes, then press the dialog's Go button. They check the questions asked, the Interface.ini on
 * disk and, for restarts, a stub program starter. cleanup clears suspended config writes after
 * each slot, since a restarting import leaves them suspended.
 */
#include "app/ConfigCommands.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/UserConfigExportForm.h"
#include "app/UserConfigImportForm.h"
#include "config/ConfigArchive.h"
#include "config/GeneralConfig.h"
#include "config/InterfaceConfig.h"
#include "options/OptionsForm.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// These texts must match the dialogs word for word, since prompts are answered and recorded by
// their text.
const QString ExportTitle = "Choose the Zip file destination directory path";
const QString ImportTitle = "Choose a previously exported Tovel Editor Zip file";
const QString RestartQuestion =
    "Operation completed! Do you want to restart the program now? Modified documents are asked about first.";

QByteArray ReadAll(const QString& path)
{
    // The open result is not checked, so a file that cannot be opened reads as empty.
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// An exported configuration whose Interface.ini differs from the running program's.
QString MakeArchive(TEditorFixture& fixture, const QByteArray& comment = TConfigArchive::ArchiveComment)
{
    // Writes eight bytes into other/Ini/Interface.ini under the home folder, then exports that
    // folder with a callback that answers true for every path.
    const QString source = fixture.Environment().Home() + "/other/";
    QDir().mkpath(source + "Ini");
    QFile file(source + "Ini/Interface.ini");
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray("\xff\xfe[\0G\0]\0", 8));
    file.close();
    const QString archivePath = fixture.Environment().Home() + "/other.zip";
    TConfigArchive::Export(source, archivePath, [](const QString&) { return true; });
    // To fake another program's archive, the stored comment bytes are swapped in place for the
    // given text, padded with dots to the original comment's length.
    if (comment != TConfigArchive::ArchiveComment) {
        QByteArray bytes = ReadAll(archivePath);
        // Same length, so the archive stays whole.
        bytes.replace(TConfigArchive::ArchiveComment, comment.leftJustified(TConfigArchive::ArchiveComment.size(), '.'));
        QFile out(archivePath);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
    }
    return archivePath;
}
} // namespace

class TUserConfigTest : public QObject
{
    Q_OBJECT

private slots:
    void exportEndsWithCompleted()
    {
        TEditorFixture fixture;
        fixture.Start();
        const QString folder = fixture.Environment().Home() + "/out";
        QDir().mkpath(folder);
        fixture.Answers().AnswerChooser(ExportTitle, {folder});
        fixture.Answers().Answer("Operation completed!", QMessageBox::Ok);
        TUserConfigExportForm form(fixture.Manager());
        // Unchecked so that the finished export opens no folder.
        form.OpenFolderCheck->setChecked(false);
        form.GoButton->click();
        QCOMPARE(fixture.Answers().Asked(), (QStringList{ExportTitle, "Operation completed!"}));
        QString error;
        // value_or("?") turns a failed read into a plain mismatch.
        QCOMPARE(TConfigArchive::ReadComment(folder + "/Tovel Editor User Config Exported File.zip", &error)
                     .value_or("?"),
                 TConfigArchive::ArchiveComment);
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    // Closing the window while the export runs stops it and closes the dialog.
    void closingDuringExportCancelsIt()
    {
        TEditorFixture fixture;
        fixture.Start();
        QDir().mkpath(TGeneralConfig::GetUserConfigDir() + "Big");
        // 40 files of 200,000 bytes make 8 MB in all, so the export is still running when the
        // zero-delay timer fires from inside the click.
        for (int i = 0; i < 40; ++i) {
            QFile file(TGeneralConfig::GetUserConfigDir() + QString("Big/%1.bin").arg(i));
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray(200'000, char('a' + i % 26)));
        }
        const QString folder = fixture.Environment().Home() + "/out";
        QDir().mkpath(folder);
        fixture.Answers().AnswerChooser(ExportTitle, {folder});
        TUserConfigExportForm form(fixture.Manager());
        form.show();
        bool closed = false;
        // The timer only fires if the export handles events while it runs. close() then only asks
        // the export to stop, so it returns false.
        QTimer::singleShot(0, &form, [&] {
            QVERIFY(form.Running());
            closed = form.close();
        });
        form.GoButton->click();
        QVERIFY(!closed); // the close only asked the work to stop
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Rejected));
        // No output file is left behind, hidden ones included.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void foreignArchiveAsksFirst_data()
    {
        QTest::addColumn<QByteArray>("comment");
        // The comment check is case-sensitive, so an upper-cased comment still counts as foreign.
        QTest::newRow("other case") << QByteArray("TOVEL EDITOR USER CONFIG EXPORTED FILE");
        QTest::newRow("other text") << QByteArray("Some other program's archive");
    }

    void foreignArchiveAsksFirst()
    {
        QFETCH(QByteArray, comment);
        TEditorFixture fixture;
        fixture.Start();
        const QString archivePath = MakeArchive(fixture, comment);
        const QString question =
            "The \"other.zip\" file did not appear as a valid Tovel Editor exported file. Do you want to continue?";
        // Answering No must stop the import before any file is written, so Interface.ini keeps its
        // bytes.
        fixture.Answers().AnswerChooser(ImportTitle, {archivePath}).Answer(question, QMessageBox::No);
        const QByteArray before = ReadAll(TInterfaceConfig::GetConfigPath());
        TUserConfigImportForm form(fixture.Manager());
        form.GoButton->click();
        QCOMPARE(fixture.Answers().Asked(), (QStringList{ImportTitle, question}));
        QCOMPARE(ReadAll(TInterfaceConfig::GetConfigPath()), before);
    }

    void hostileArchiveIsReported()
    {
        TEditorFixture fixture;
        fixture.Start();
        const QString archivePath = MakeArchive(fixture);
        QByteArray bytes = ReadAll(archivePath);
        // Both names are 17 bytes long, so the swap keeps every offset in the archive while the
        // new entry name climbs out of the target folder.
        bytes.replace("Ini/Interface.ini", "../xInterface.ini");
        QFile out(archivePath);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        out.close();
        const QString error = "Sorry, an error ocurr: \"The archive entry \"../xInterface.ini\" points outside the "
                              "configuration folder. Nothing was imported.\"";
        fixture.Answers().AnswerChooser(ImportTitle, {archivePath}).Answer(error, QMessageBox::Ok);
        TUserConfigImportForm form(fixture.Manager());
        form.GoButton->click();
        QCOMPARE(fixture.Answers().Asked(), (QStringList{ImportTitle, error}));
        // The import is refused as a whole, and nothing lands beside the configuration folder.
        QVERIFY(!QFile::exists(TGeneralConfig::GetUserBaseDir() + "xInterface.ini"));
    }

    void restartAsksAboutModifiedDocuments_data()
    {
        // Cancel at the save question keeps the program and its unsaved text. No discards the
        // text, closes the main form and starts the program once.
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("restarted");
        QTest::newRow("cancel keeps the program") << QMessageBox::Cancel << false;
        QTest::newRow("no closes and restarts") << QMessageBox::No << true;
    }

    void restartAsksAboutModifiedDocuments()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, restarted);
        TEditorFixture fixture;
        fixture.Start();
        fixture.Manager()->CurrentModule()->Editor()->setText("unsaved");
        const QString archivePath = MakeArchive(fixture);
        int starts = 0;
        // The starter only counts its calls and reports success, so no second process is started.
        fixture.Manager()->ConfigCommands()->SetProgramStarter([&] { return ++starts > 0; });
        fixture.Answers()
            .AnswerChooser(ImportTitle, {archivePath})
            .Answer(RestartQuestion, QMessageBox::Yes)
            .Answer("Save the \"New 1\" changes?", answer);

        TUserConfigImportForm form(fixture.Manager());
        form.GoButton->click();
        QVERIFY(form.RestartRequested());
        // The imported file already holds MakeArchive's bytes before any restart.
        const QByteArray imported = ReadAll(TInterfaceConfig::GetConfigPath());
        QCOMPARE(imported, QByteArray("\xff\xfe[\0G\0]\0", 8));
        fixture.Manager()->ConfigCommands()->RestartAfterImport();
        // The save question comes from the closing path, so the test waits for it and then gives
        // the close 50 ms to finish.
        QTRY_VERIFY(fixture.Answers().Asked().contains("Save the \"New 1\" changes?"));
        QTest::qWait(50);

        QCOMPARE(starts, restarted ? 1 : 0);
        QCOMPARE(fixture.Form()->Manager() == nullptr, restarted);
        // The closing program wrote nothing over the imported settings.
        QCOMPARE(ReadAll(TInterfaceConfig::GetConfigPath()), imported);
        // A program that stays open writes its settings again.
        QCOMPARE(TGeneralConfig::WritesSuspended(), restarted);
    }

    // Imported from the options dialog: its closing writes nothing over the
    // imported files, and the program restarts once it has closed.
    void importFromTheOptionsDialog()
    {
        TEditorFixture fixture;
        fixture.Start();
        const QString archivePath = MakeArchive(fixture);
        int starts = 0;
        fixture.Manager()->ConfigCommands()->SetProgramStarter([&] { return ++starts > 0; });
        fixture.Answers().AnswerChooser(ImportTitle, {archivePath}).Answer(RestartQuestion, QMessageBox::Yes);
        // The outer timer fires once the options dialog runs modally. It queues the inner timer
        // before clicking Import, and the import dialog's own modal loop then lets the inner timer
        // press Go.
        QTimer::singleShot(0, [] {
            auto* options = qobject_cast<TOptionsForm*>(QApplication::activeModalWidget());
            QVERIFY(options);
            QTimer::singleShot(0, [] {
                auto* import = qobject_cast<TUserConfigImportForm*>(QApplication::activeModalWidget());
                QVERIFY(import);
                import->GoButton->click();
            });
            options->ImportButton->click();
        });
        // trigger() returns only after the options dialog has closed.
        fixture.Manager()->OptionsAction->trigger();
        const QByteArray imported("\xff\xfe[\0G\0]\0", 8);
        QCOMPARE(ReadAll(TInterfaceConfig::GetConfigPath()), imported);
        // The restart follows the options dialog's closing, so the test waits for it. The final
        // read confirms that closing wrote nothing back.
        QTRY_COMPARE(starts, 1);
        QCOMPARE(ReadAll(TInterfaceConfig::GetConfigPath()), imported);
    }

    void cleanup()
    {
        // The "no closes and restarts" row leaves writes suspended, which would otherwise carry
        // into the next slot.
        TGeneralConfig::SetWritesSuspended(false);
    }
};

TOVEL_TEST(TUserConfigTest)
#include "UserConfigTest.moc"
