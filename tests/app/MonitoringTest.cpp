/*
 * Tests the change monitor behind the manager: a timer that checks open files for changes made by
 * other programs and asks whether to reload, and an autosave timer that writes modified documents
 * that have a path. The tests call ExternalTimerTimer() and AutosaveTimerTimer() directly instead
 * of waiting for the timers. Answers prepared with Answers().Answer decide each reload question.
 * Outside changes are made through a shell or a separate QFile, so they do not pass through the
 * editor's own save.
 */
#include "app/EncodingCommands.h"
#include "app/ChangeMonitor.h"
#include "app/FileCommands.h"
#include "app/EditorModule.h"
#include "app/EncodingMenu.h"
#include "base/Encodings.h"
#include "app/ManagerModule.h"
#include "base/TextEncoding.h"
#include "config/BehaviourConfig.h"
#include "syntax/SyntaxModule.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/PermissionChecks.h"
#include "tests/common/TestMain.h"

#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace {
// The exact question text. Answers matches by string, so this must stay in step with the module's
// wording.
QString ReloadQuestion(const QString& fileName)
{
    return QStringLiteral("The file \"%1\" has externally changed. Do you want to reload this file now?")
        .arg(fileName);
}

// Another program writes to the file.
void AppendElsewhere(const QString& path, const QByteArray& text)
{
    // Text and path are passed as the positional arguments $1 and $2 rather than inside the
    // script, so their contents need no quoting; printf '%s' adds no newline. A failing QCOMPARE
    // here returns only from this helper.
    QCOMPARE(QProcess::execute("sh", {"-c", "printf '%s' \"$1\" >> \"$2\"", "sh", QString::fromUtf8(text), path}),
             0);
}

QByteArray Contents(const QString& path)
{
    // Returns empty bytes when the file cannot be opened, so the comparisons that follow fail
    // instead of reading nothing silently.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TMonitoringTest : public QObject
{
    Q_OBJECT

private slots:
    void changedFileIsOffered_data()
    {
        // Yes replaces the edit with the file on disk, including the appended line, and clears
        // modified. No and Cancel both keep the unsaved edit.
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("modified");
        QTest::newRow("Yes reloads") << QMessageBox::Yes << "alpha\nmore\n" << false;
        QTest::newRow("No keeps the edit") << QMessageBox::No << "edited" << true;
        QTest::newRow("Cancel keeps the edit") << QMessageBox::Cancel << "edited" << true;
    }

    void changedFileIsOffered()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QString, text);
        QFETCH(bool, modified);
        TEditorFixture fixture;
        const QString a = fixture.Environment().WriteFile("a.txt", "alpha\n");
        const QString b = fixture.Environment().WriteFile("b.txt", "beta\n");
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->OpenFiles({a});
        manager->CurrentModule()->Editor()->setText("edited");
        // Opening b leaves a.txt not current, so the check must switch back to a.txt before it
        // asks.
        manager->OpenFiles({b});
        fixture.Answers().Answer(ReloadQuestion("a.txt"), answer);

        AppendElsewhere(a, "more\n");
        manager->ExternalTimerTimer();
        QCOMPARE(fixture.Answers().Asked(), QStringList{ReloadQuestion("a.txt")});
        QCOMPARE(fixture.CurrentCaption(), QString("a.txt"));
        QCOMPARE(manager->CurrentModule()->Editor()->text(), text);
        QCOMPARE(manager->CurrentModule()->Editor()->isModified(), modified);
        // After the answer the question is no longer shown, and the external timer keeps running.
        QVERIFY(!manager->ChangeMonitor()->ConfirmReloadFileVisible());
        QVERIFY(manager->ChangeMonitor()->ExternalTimer->isActive());

        // The same change is reported once, the next one again.
        manager->ExternalTimerTimer();
        QCOMPARE(fixture.Answers().Asked().size(), 1);
        AppendElsewhere(a, "again\n");
        manager->ExternalTimerTimer();
        QCOMPARE(fixture.Answers().Asked().size(), 2);
    }

    // Changes by others are reported, even one that keeps the size (that
    // one would otherwise also stop the autosave of the document for good);
    // our own saves are not.
    void changesByOthersAreReported()
    {
        TEditorFixture fixture;
        const QString a = fixture.Environment().WriteFile("a.txt", "alpha\n");
        const QString b = fixture.Environment().WriteFile("b.txt", "beta\n");
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->OpenFiles({a});

        // "omega\n" and "alpha\n" are both 6 bytes, so the size is unchanged. Setting the
        // modification time 5 s ahead ensures the time differs, even if the write lands within the
        // same clock tick.
        fixture.Environment().WriteFile("a.txt", "omega\n");
        QFile written(a);
        QVERIFY(written.open(QIODevice::ReadWrite));
        QVERIFY(written.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        written.close();
        fixture.Answers().Answer(ReloadQuestion("a.txt"), QMessageBox::No);
        manager->ExternalTimerTimer();
        QCOMPARE(fixture.Answers().Asked(), QStringList{ReloadQuestion("a.txt")});
        manager->ExternalTimerTimer();
        QCOMPARE(fixture.Answers().Asked().size(), 1);
        // Our own save, which also makes the file longer, must not be reported.
        manager->CurrentModule()->Editor()->setText("saved by us, longer");
        manager->FileCommands()->SaveAction->trigger();
        manager->ExternalTimerTimer();
        QCOMPARE(fixture.Answers().Asked().size(), 1);

        // Opened while monitoring was off: its size is unknown, so never compared.
        TBehaviourConfig::Values.MonitoringExternal = false;
        manager->OpenFiles({b});
        TBehaviourConfig::Values.MonitoringExternal = true;
        AppendElsewhere(b, "more\n");
        manager->ExternalTimerTimer();
        QCOMPARE(fixture.Answers().Asked().size(), 1);
    }

    // The reload decodes the file as its text was read (or last written);
    // the encoding chosen for the next save stays, and so does the highlighter.
    void reloadKeepsEncodingAndHighlighter_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("readWith"); // forced encoding's tag, 0 to detect
        QTest::addColumn<int>("saveEncoding");
        QTest::addColumn<bool>("savedFirst");
        QTest::addColumn<QByteArray>("appended");
        QTest::addColumn<QString>("text");
        // Turns a string into raw UTF-16 bytes in the host's byte order, for the rows whose file
        // or appended text is UTF-16.
        const auto utf16 = [](QStringView text) {
            return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        };
        QTest::newRow("ANSI file switched to Unicode")
            << QByteArray("caf\xE9\n") << 0 << int(TEncodings::UnicodeTag) << false << QByteArray("cr\xE8me\n")
            << QString::fromUtf8("café\ncrème\n");
        QTest::newRow("opened as UTF-7, switched to UTF-8")
            << QByteArray("int a;\n") << int(TEncodings::UTF7Tag) << int(TEncodings::UTF8Tag) << false
            << QByteArray("// caf+AOk-\n") << QString::fromUtf8("int a;\n// café\n");
        // "+AOk-" is UTF-7 for é, but this file is not UTF-7.
        QTest::newRow("ASCII file switched to UTF-7")
            << QByteArray("int a;\n") << 0 << int(TEncodings::UTF7Tag) << false << QByteArray("// caf+AOk-\n")
            << QString("int a;\n// caf+AOk-\n");
        QTest::newRow("UTF-16 with its mark switched to ANSI")
            << QByteArray("\xFF\xFE") + utf16(u"a\n") << 0 << int(TEncodings::ANSITag) << false << utf16(u"\u00e9\n")
            << QString::fromUtf8("a\né\n");
        // Once written in the new encoding, the file's text is in it.
        QTest::newRow("ANSI file saved as Unicode") << QByteArray("caf\xE9\n") << 0 << int(TEncodings::UnicodeTag)
                                                    << true << utf16(u"cr\u00e8me\n")
                                                    << QString::fromUtf8("café\ncrème\n");
    }

    // Opens the file with the forced or detected encoding, switches the save encoding through the
    // first encoding menu, and saves if the row says so. It then appends the row's bytes and
    // reloads with Yes. The text must match the row, and the encoding and highlighter object must
    // stay the same.
    void reloadKeepsEncodingAndHighlighter()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, readWith);
        QFETCH(int, saveEncoding);
        QFETCH(bool, savedFirst);
        QFETCH(QByteArray, appended);
        QFETCH(QString, text);
        TEditorFixture fixture;
        const QString file = fixture.Environment().WriteFile("a.cpp", content);
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        // readWith 0 passes nullptr, so the encoding is detected from the content.
        manager->OpenFiles({file}, readWith ? TEncodings::FromTag(readWith) : nullptr);
        TEditorModule* module = manager->CurrentModule();
        manager->EncodingCommands()->EncodingMenus.first()->Item(saveEncoding)->trigger();
        const TTextEncoding* encoding = TEncodings::FromTag(saveEncoding);
        QCOMPARE(module->Encoding(), encoding);
        if (savedFirst)
            manager->FileCommands()->SaveAction->trigger();
        THighlighter* highlighter = TSyntaxModule::HighlighterOf(module->Editor());
        QVERIFY(highlighter);

        // Any bytes, NUL included, so not through AppendElsewhere's shell.
        QFile other(file);
        QVERIFY(other.open(QIODevice::Append));
        other.write(appended);
        other.close();
        fixture.Answers().Answer(ReloadQuestion("a.cpp"), QMessageBox::Yes);
        manager->ExternalTimerTimer();
        QCOMPARE(fixture.Answers().Asked(), QStringList{ReloadQuestion("a.cpp")});
        QCOMPARE(module->Editor()->text(), text);
        QCOMPARE(module->Encoding(), encoding);
        QCOMPARE(TSyntaxModule::HighlighterOf(module->Editor()), highlighter);

        // Saved now, the file holds that text in the chosen encoding.
        module->SetModified(true);
        manager->FileCommands()->SaveAction->trigger();
        // The file must hold exactly encoding->Encode(text), which shows the reload did not change
        // which encoding is used for saving.
        QCOMPARE(Contents(file), encoding->Encode(text));
    }

    // Only the document with a path is written; the new unnamed one stays modified. Both timers
    // stay active, and the external check after the write asks nothing.
    void autosaveWritesModifiedNamedDocuments()
    {
        TEditorFixture fixture;
        TBehaviourConfig::Values.AutoSaveEnable = true;
        const QString file = fixture.Environment().WriteFile("a.txt", "alpha\n");
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->OpenFiles({file});
        TEditorModule* named = manager->CurrentModule();
        named->Editor()->setText("autosaved\n");
        TEditorModule* unnamed = manager->CreateNewEditor();
        unnamed->Editor()->setText("nowhere to go");

        manager->AutosaveTimerTimer();
        QCOMPARE(Contents(file), QByteArray("autosaved\n"));
        QVERIFY(!named->Editor()->isModified());
        QVERIFY(unnamed->Editor()->isModified());
        QVERIFY(manager->ChangeMonitor()->AutosaveTimer->isActive());
        QVERIFY(manager->ChangeMonitor()->ExternalTimer->isActive());
        // Its own write is not an external change.
        manager->ExternalTimerTimer();
        QVERIFY(fixture.Answers().Asked().isEmpty());
    }

    void autosaveLeavesFilesChangedElsewhere_data()
    {
        QTest::addColumn<bool>("monitoring");
        QTest::newRow("monitoring off") << false;
        QTest::newRow("monitoring on, before the check") << true;
    }

    // The other program's append is not overwritten, and the document stays modified. In the
    // monitoring-off row the test ends there. With monitoring on, once No has been answered, the
    // next autosave writes the edit over the file.
    void autosaveLeavesFilesChangedElsewhere()
    {
        QFETCH(bool, monitoring);
        TEditorFixture fixture;
        TBehaviourConfig::Values.AutoSaveEnable = true;
        TBehaviourConfig::Values.MonitoringExternal = monitoring;
        const QString file = fixture.Environment().WriteFile("a.txt", "alpha\n");
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        TEditorModule* module = fixture.Open(file);
        module->Editor()->setText("mine\n");
        AppendElsewhere(file, "theirs\n");

        manager->AutosaveTimerTimer();
        QCOMPARE(Contents(file), QByteArray("alpha\ntheirs\n"));
        QVERIFY(module->IsModified());
        if (!monitoring)
            return;
        // Told of the change, the user kept the edit: from now on it may be saved over it.
        fixture.Answers().Answer(ReloadQuestion("a.txt"), QMessageBox::No);
        manager->ExternalTimerTimer();
        manager->AutosaveTimerTimer();
        QCOMPARE(Contents(file), QByteArray("mine\n"));
    }

    // WhileAsking runs an autosave while the reload question is showing. That autosave must not
    // write, and the Yes answer then loads the file with the other program's line.
    void autosaveWaitsWhileReloadQuestionIsUp()
    {
        TEditorFixture fixture;
        TBehaviourConfig::Values.AutoSaveEnable = true;
        const QString file = fixture.Environment().WriteFile("a.txt", "alpha\n");
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        TEditorModule* module = fixture.Open(file);
        module->Editor()->setText("mine\n");
        AppendElsewhere(file, "theirs\n");

        fixture.Answers()
            .Answer(ReloadQuestion("a.txt"), QMessageBox::Yes)
            .WhileAsking(ReloadQuestion("a.txt"), [&] { manager->AutosaveTimerTimer(); });
        manager->ExternalTimerTimer();
        QCOMPARE(Contents(file), QByteArray("alpha\ntheirs\n"));
        QCOMPARE(module->Editor()->text(), QString("alpha\ntheirs\n"));
    }

    // The autosave interval is 1 s. The external timer's remaining time is read after 300 ms, and
    // the autosave tick must not restart that timer, so its remaining time can only shrink.
    void autosaveDoesNotPostponeTheChangeCheck()
    {
        TEditorFixture fixture;
        TBehaviourConfig::Values.AutoSaveEnable = true;
        TBehaviourConfig::Values.AutoSaveInterval = 1;
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        QVERIFY(manager->ChangeMonitor()->ExternalTimer->isActive());
        QTest::qWait(300);
        const int remaining = manager->ChangeMonitor()->ExternalTimer->remainingTime();
        manager->AutosaveTimerTimer();
        QVERIFY(manager->ChangeMonitor()->ExternalTimer->isActive());
        QVERIFY(manager->ChangeMonitor()->ExternalTimer->remainingTime() <= remaining);
    }

    void failedAutosaveIsSilent()
    {
        TEditorFixture fixture;
        const QString file = fixture.Environment().WriteFile("locked/a.txt", "alpha\n");
        const QString folder = fixture.Environment().Home() + "/locked";
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->OpenFiles({file});
        manager->CurrentModule()->Editor()->setText("changed\n");

        // The file and its folder are made read-only so the autosave write fails. The guard
        // restores write permission whichever way the test ends.
        const TPermissionChecks checks;
        const auto readOnly = QFile::ReadOwner | QFile::ExeOwner;
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
        QVERIFY(QFile::setPermissions(folder, readOnly));
        const auto unlock = qScopeGuard([&] {
            QFile::setPermissions(folder, readOnly | QFile::WriteOwner);
            QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        });
        // If the file still opens for appending (for example as root), the permissions have no
        // effect and the test is skipped.
        if (QFile probe(file); probe.open(QIODevice::Append))
            QSKIP("Permissions do not hold for this user (root)");

        // The failed autosave leaves the file unchanged, keeps the document modified and shows no
        // message.
        manager->AutosaveTimerTimer();
        QCOMPARE(Contents(file), QByteArray("alpha\n"));
        QVERIFY(manager->CurrentModule()->Editor()->isModified());
        QVERIFY(fixture.Answers().Messages().isEmpty());
    }

    void timersFollowBehaviourSettings_data()
    {
        // The autosave interval is in seconds and becomes milliseconds: 60 gives 60000 and 5 gives
        // 5000. An interval of 0 gives 1000. The external interval is 5000 in every row, whether
        // that timer is active or not.
        QTest::addColumn<bool>("autosave");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("monitoring");
        QTest::addColumn<int>("autosaveMs");
        QTest::newRow("defaults") << false << 60 << true << 60000;
        QTest::newRow("autosave every 5 s, no monitoring") << true << 5 << false << 5000;
        QTest::newRow("interval 0") << true << 0 << true << 1000;
    }

    void timersFollowBehaviourSettings()
    {
        QFETCH(bool, autosave);
        QFETCH(int, interval);
        QFETCH(bool, monitoring);
        QFETCH(int, autosaveMs);
        TEditorFixture fixture;
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        TBehaviourConfig::Values.AutoSaveEnable = autosave;
        TBehaviourConfig::Values.AutoSaveInterval = interval;
        TBehaviourConfig::Values.MonitoringExternal = monitoring;

        // The settings are changed after Start, so they take effect only through
        // ApplyBehaviourSettings.
        manager->ApplyBehaviourSettings();
        QCOMPARE(manager->ChangeMonitor()->AutosaveTimer->isActive(), autosave);
        QCOMPARE(manager->ChangeMonitor()->AutosaveTimer->interval(), autosaveMs);
        QCOMPARE(manager->ChangeMonitor()->ExternalTimer->isActive(), monitoring);
        QCOMPARE(manager->ChangeMonitor()->ExternalTimer->interval(), 5000);
        // A tick leaves them as the settings say.
        manager->AutosaveTimerTimer();
        QCOMPARE(manager->ChangeMonitor()->AutosaveTimer->isActive(), autosave);
        QCOMPARE(manager->ChangeMonitor()->ExternalTimer->isActive(), monitoring);
    }
};

TOVEL_TEST(TMonitoringTest)
#include "MonitoringTest.moc"
