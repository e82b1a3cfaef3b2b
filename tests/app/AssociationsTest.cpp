/*
 * Checks file associations end to end: the options page, TAssociationsConfig::Apply and
 * TFileAssociations write a desktop entry, mime globs and mimeapps.list entries, and the effect is
 * checked by asking xdg-mime and xdg-open the way other programs would. initTestCase must run
 * first: it requires xdg-mime and builds a TPrivateDesktop so that editors installed on the
 * machine do not answer, and cleanupTestCase tears that down. TypeOf gives the MIME type the
 * program assigns to an extension, and QueryDefault the desktop entry xdg-mime reports for that
 * type. The cases cover the kept state on the page, other programs' and users' entries, Exec
 * quoting, refused types, shared extensions and a failed write.
 */
#include "options/AssociationsPage.h"
#include "app/ManagerModule.h"
#include "app/ProgramIdentity.h"
#include "config/AssociationsConfig.h"
#include "config/FileAssociations.h"
#include "config/GeneralConfig.h"
#include "config/IniFile.h"
#include "config/MimeAppsList.h"
#include "syntax/SyntaxModule.h"
#include "syntax/SyntaxUtils.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/PrivateDesktop.h"
#include "tests/common/TestMain.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

#include <optional>

namespace {
// Name of the language as listed on the associations page. Its extension "cs" is expected to map
// to text/x-csharp.
const QString CSharp = "C# Files";

// What the desktop's own tool answers, as any program would ask it.
QString QueryDefault(const QString& type)
{
    QProcess process;
    // Removing the desktop-identifying variables makes xdg-mime take its generic path through
    // mimeapps.list instead of a desktop's own tool. An empty string means there is no default.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
        environment.remove(name);
    process.setProcessEnvironment(environment);
    process.start("xdg-mime", {"query", "default", type});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString ReadText(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    // A file that cannot be opened reads as an empty string.
    return QString::fromUtf8(file.readAll());
}

void WriteText(const QString& path, const QString& text)
{
    // Parent folders are created first, so entries can be written into a fresh data or config
    // home.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

QString TypeOf(const QString& extension)
{
    // The program's file and description are left empty because only the extension-to-type lookup
    // is used. An extension with no type gives an empty string, as for "tovelz" below.
    return TFileAssociations(TProgramIdentity::DesktopId(), QString(), QString()).MimeTypeOf(extension);
}

QString DataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// File name of the program's desktop entry, which is what xdg-mime answers with when the program
// is the default.
const QString Ours = TProgramIdentity::DesktopId() + ".desktop";

QString Validate(const QString& entry)
{
    QProcess validator;
    // Channels are merged so any warning or error counts. A valid entry yields an empty string.
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start("desktop-file-validate", {entry});
    validator.waitForFinished();
    return QString::fromUtf8(validator.readAll()).trimmed();
}

// The languages offered on the associations page, with their extensions.
QList<TAssociationsConfig::TLanguage> Languages()
{
    // Names and extensions come from the syntax module the same way the page gets them, so the
    // data-driven test covers each language on offer.
    const TSyntaxModule syntax;
    QStringList names;
    TSyntaxUtils::GetAvailableHighlightersNamesForAssociations(syntax, names);
    QList<TAssociationsConfig::TLanguage> languages;
    for (const QString& name : std::as_const(names))
        languages.append({name, TSyntaxUtils::GetExtensionsFromAssociationLanguage(syntax, name)});
    return languages;
}
} // namespace

class TAssociationsTest : public QObject
{
    Q_OBJECT

    // Other editors installed on the machine must not answer for the program.
    std::optional<TPrivateDesktop> FDesktop;

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("xdg-mime").isEmpty())
            QFAIL("xdg-mime is missing (Debian package xdg-utils)");
        FDesktop.emplace();
        // Without the system MIME database, types like text/x-csharp could not be resolved.
        QVERIFY2(!FDesktop->SystemMimeDatabase().isEmpty(), "no shared-mime-info database (Debian package shared-mime-info)");
    }

    void cleanupTestCase() { FDesktop.reset(); }

    void languageAndCustomExtensionOpenWithTheProgram()
    {
        TEditorFixture fixture;
        fixture.Start();
        TAssociationsPage page(*fixture.Manager()->SyntaxModule());
        page.SetChecked(CSharp, true);
        // A leading dot, capitals and a double blank. The stored value expected below drops the
        // dot, lowers the case and keeps the inner spacing.
        page.CustomExtensionsEdit->setText(" .TOVELX  tovely");
        page.Update();
        // Update must ask the user nothing. On failure the questions asked are printed.
        QVERIFY2(fixture.Answers().Asked().isEmpty(), qPrintable(fixture.Answers().Asked().join('\n')));

        const QString languageType = TypeOf("cs");
        QCOMPARE(languageType, QString("text/x-csharp"));
        QCOMPARE(QueryDefault(languageType), Ours);
        // The system knows no type for these: the program's package gives them one.
        const QString customType = TypeOf("tovelx");
        // An extension with no system type gets a type of its own: OwnTypePrefix followed by the
        // extension.
        QCOMPARE(customType, TFileAssociations::OwnTypePrefix() + "tovelx");
        QCOMPARE(QueryDefault(customType), Ours);
        QCOMPARE(QueryDefault(TypeOf("tovely")), Ours);
        QVERIFY(ReadText(DataHome() + "/mime/globs2").contains("*.tovelx"));
        const QString entry = ReadText(DataHome() + "/applications/" + Ours);
        QVERIFY(entry.contains("MimeType=" + languageType + ";"));
        // The entry starts the running executable with the %F field code for the files.
        QVERIFY(entry.contains("Exec=" + QCoreApplication::applicationFilePath() + " %F"));

        const TIniFile ini(TAssociationsConfig::GetConfigPath());
        QCOMPARE(ini.ReadSection("Defaults"), QStringList{CSharp});
        QCOMPARE(ini.ReadString("Customs", "Extensions", ""), QString("tovelx  tovely"));
        QCOMPARE(page.CustomExtensionsEdit->text(), QString("tovelx  tovely"));

        // A custom extension dropped from the box is taken off by the next Update.
        page.CustomExtensionsEdit->setText("tovely");
        page.Update();
        // "tovelx" was dropped from the box, so its type loses the default and its glob. "tovely"
        // stays the program's.
        QCOMPARE(QueryDefault(customType), QString());
        QCOMPARE(QueryDefault(TypeOf("tovely")), Ours);
        QVERIFY(!ReadText(DataHome() + "/mime/globs2").contains("*.tovelx"));

        // A new page shows what is stored.
        TAssociationsPage again(*fixture.Manager()->SyntaxModule());
        QCOMPARE(again.CustomExtensionsEdit->text(), QString("tovely"));
        const QList<QTreeWidgetItem*> checked = again.LanguagesList->findItems(CSharp, Qt::MatchExactly);
        QCOMPARE(checked.size(), 1);
        QCOMPARE(checked.first()->checkState(0), Qt::Checked);

        // With the last own type gone, so is what the desktop's tool made for it.
        again.CheckAll(Qt::Unchecked);
        again.CustomExtensionsEdit->clear();
        again.Update();
        QCOMPARE(QueryDefault(languageType), QString());
        // With no language and no custom extension left, the whole mime folder in the data home is
        // gone, not just its globs.
        QVERIFY(!QFileInfo::exists(DataHome() + "/mime"));
    }

    // Another program's default and added association come back after the program's own
    // association is undone. The list file and that program's entry must stay byte for byte as
    // they were, and the program's own entry and stored defaults must be removed.
    void unassociatingKeepsAnotherProgramsAssociation()
    {
        TEditorFixture fixture;
        fixture.Start();
        const QString languageType = TypeOf("cs");
        const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        // xdg-mime passes over entries whose program it cannot find.
        const QString other = "[Desktop Entry]\nType=Application\nName=Other\nExec=true %F\nMimeType=" + languageType + ";\n";
        WriteText(DataHome() + "/applications/other.desktop", other);
        const QString list = "[Default Applications]\n" + languageType + "=other.desktop;\ntext/html=browser.desktop;\n"
                             "\n[Added Associations]\n" + languageType + "=other.desktop;\n";
        WriteText(configHome + "/mimeapps.list", list);
        QCOMPARE(QueryDefault(languageType), QString("other.desktop"));

        TAssociationsPage page(*fixture.Manager()->SyntaxModule());
        page.SetChecked(CSharp, true);
        page.Update();
        QCOMPARE(QueryDefault(languageType), Ours);

        page.CheckAll(Qt::Unchecked);
        page.Update();
        QCOMPARE(QueryDefault(languageType), QString("other.desktop"));
        // The unrelated text/html default and the added-associations section must survive
        // untouched.
        QCOMPARE(ReadText(configHome + "/mimeapps.list"), list);
        QCOMPARE(ReadText(DataHome() + "/applications/other.desktop"), other);
        // Nothing is associated any more: the program's entry goes too.
        QVERIFY(!QFile::exists(DataHome() + "/applications/" + Ours));
        QCOMPARE(TIniFile(TAssociationsConfig::GetConfigPath()).ReadSection("Defaults"), QStringList());
    }

    // The Exec line as the desktop-entry spec and xdg-utils both read it.
    void execLineOfTheWrittenEntry_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("exec");
        // Expected Exec values: a plain path is unquoted, a path with a blank is quoted, a percent
        // sign is doubled, and a dollar sign is both escaped and quoted.
        QTest::newRow("plain path, unquoted") << "opt/tovel" << "%1/TovelEditor %F";
        QTest::newRow("blank, quoted") << "my programs" << "\"%1/TovelEditor\" %F";
        QTest::newRow("percent doubled") << "100%" << "%1/TovelEditor %F";
        QTest::newRow("dollar escaped in quotes") << "a$b" << "\"%1/TovelEditor\" %F";
    }

    void execLineOfTheWrittenEntry()
    {
        QFETCH(QString, folder);
        QFETCH(QString, exec);
        TTestEnvironment environment;
        const QString program = environment.WriteFile(folder + "/TovelEditor", "");
        TFileAssociations associations(TProgramIdentity::DesktopId(), program, "Tovel Editor File");
        associations.SetAssociations({"tovelx"}, {});
        QCOMPARE(associations.Commit(), QStringList());
        // Builds what each row expects: "%" becomes "%%", and "$" gets a preceding backslash that
        // is itself escaped in the file. A folder "a$b" therefore appears as a\\$b inside the
        // quotes.
        QString escaped = QFileInfo(program).path();
        escaped.replace("%", "%%").replace("$", "\\\\$");
        const QString entry = ReadText(associations.DesktopEntryPath());
        // The entry is printed when the Exec line does not match.
        QVERIFY2(entry.contains("\nExec=" + exec.arg(escaped) + "\n"), qPrintable(entry));
        // desktop-file-validate prints nothing for a valid entry.
        QCOMPARE(Validate(associations.DesktopEntryPath()), QString());
    }

    // xdg-open, as a desktop without its own opener runs it, starts the
    // program from the written entry; the program hands the file to the running copy.
    void xdgOpenStartsTheProgram()
    {
        TEditorFixture fixture;
        fixture.Start();
        TFileAssociations associations(TProgramIdentity::DesktopId(), TOVEL_EDITOR_EXE, "Tovel Editor File");
        associations.SetAssociations({"tovelx"}, {});
        QCOMPARE(associations.Commit(), QStringList());
        // `file` names plain text text/plain, and so does xdg-open: the user made the program its default.
        TMimeAppsList list(TFileAssociations::MimeAppsListPath());
        // note.txt is typed text/plain, so the program is made that type's default, as a user
        // would do.
        list.Prepend(TMimeAppsList::DefaultApplications, "text/plain", Ours);
        QString error;
        QVERIFY(list.Save(&error));
        const QString file = fixture.Environment().WriteFile("note.txt", "hello");

        QProcess opener;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
            environment.remove(name);
        // xdg-open opens files only for a graphical session; the program runs offscreen.
        environment.insert("DISPLAY", ":none");
        opener.setProcessEnvironment(environment);
        opener.setProcessChannelMode(QProcess::MergedChannels);
        opener.start("xdg-open", {file});
        QVERIFY(opener.waitForFinished(20000));
        QVERIFY2(opener.exitCode() == 0, opener.readAll().constData());
        // The running copy opens the file through its event loop, so this retries until the editor
        // appears.
        QTRY_VERIFY(fixture.Manager()->FindEditor(file));
    }

    // The installed entry carries the translations and the window class; a
    // user's own entry under the program's name is theirs.
    void entryOfTheInstalledProgramIsAssociated()
    {
        TEditorFixture fixture;
        fixture.Start();
        const QString userEntry = DataHome() + "/applications/" + Ours;
        // Written while the program was not installed yet.
        TFileAssociations earlier(TProgramIdentity::DesktopId(), "/old/TovelEditor", "Tovel Editor File");
        earlier.SetAssociations({"tovelx"}, {});
        QCOMPARE(earlier.Commit(), QStringList());
        QVERIFY(QFile::exists(userEntry));
        const QString installed = FDesktop->DataDir() + "/applications/" + Ours;
        // xdg-mime answers only with entries whose program is there.
        WriteText(installed, "[Desktop Entry]\nType=Application\nName=Tovel Editor\nExec=" TOVEL_EDITOR_EXE " %F\n");
        const auto uninstall = qScopeGuard([&] { QFile::remove(installed); });

        TAssociationsPage page(*fixture.Manager()->SyntaxModule());
        page.SetChecked(CSharp, true);
        page.Update();
        QCOMPARE(QueryDefault(TypeOf("cs")), Ours);
        QVERIFY(!QFile::exists(userEntry));
    }

    // An entry under the program's name written by the user is kept byte for byte, both when the
    // program is associated and when it is unassociated, while xdg-mime still answers with that
    // name.
    void usersOwnEntryIsNeverTouched()
    {
        TEditorFixture fixture;
        fixture.Start();
        const QString userEntry = DataHome() + "/applications/" + Ours;
        const QString own = "[Desktop Entry]\nType=Application\nName=My editor\nExec=/bin/cat %F\n";
        WriteText(userEntry, own);
        TAssociationsPage page(*fixture.Manager()->SyntaxModule());
        page.SetChecked(CSharp, true);
        page.Update();
        QCOMPARE(ReadText(userEntry), own);
        QCOMPARE(QueryDefault(TypeOf("cs")), Ours);
        page.CheckAll(Qt::Unchecked);
        page.Update();
        QCOMPARE(ReadText(userEntry), own);
    }

    // The system gives some languages' extensions the types of archives and
    // libraries; a language shares extensions and types with others.
    void typesOfOtherFilesAreRefused()
    {
        TEditorFixture fixture;
        fixture.Start();
        const QList<TAssociationsConfig::TLanguage> languages{
            {"Tar-like", "gem"}, {"Headers", "hpp hh"}, {"Ours", "tovelx"}, {"Same type", "hxx"}};
        const TAssociationsConfig::TApplied applied =
            TAssociationsConfig::Apply(languages, {"Tar-like", "Headers", "Ours"}, "", TProgramIdentity::DesktopId(), TOVEL_EDITOR_EXE);
        QCOMPARE(applied.Errors, QStringList());
        const QString headers = TypeOf("hpp");
        // Refusals list each extension with its type. Refused types get no default, while the
        // program's own type for tovelx does.
        QCOMPARE(applied.Refused, (QList<TFileAssociations::TRefusal>{{"gem", "application/x-tar"}, {"hpp", headers}, {"hh", headers}}));
        QVERIFY(QueryDefault("application/x-tar").isEmpty());
        QVERIFY(QueryDefault(headers).isEmpty());
        QCOMPARE(QueryDefault(TypeOf("tovelx")), Ours);

        const QString message = TAssociationsPage::RefusalText(applied.Refused);
        // Refused extensions are grouped by type, with leading dots and commas, the type in
        // parentheses.
        QVERIFY2(message.contains(".gem (application/x-tar)") && message.contains(".hpp, .hh (" + headers + ")"),
                 qPrintable(message));
    }

    void sharedExtensionsDoNotDependOnOrder_data()
    {
        QTest::addColumn<bool>("tickedFirst");
        QTest::newRow("ticked language first") << true;
        QTest::newRow("ticked language last") << false;
    }

    // Extension "tovely" belongs to a ticked and an unticked language. In either order it must go
    // to the program, while "tovelz", asked for only by the unticked language, gets no type at
    // all.
    void sharedExtensionsDoNotDependOnOrder()
    {
        QFETCH(bool, tickedFirst);
        TEditorFixture fixture;
        fixture.Start();
        QList<TAssociationsConfig::TLanguage> languages{{"Ticked", "tovelx tovely"}, {"Unticked", "tovely tovelz"}};
        if (!tickedFirst)
            std::reverse(languages.begin(), languages.end());
        const auto applied = TAssociationsConfig::Apply(languages, {"Ticked"}, "", TProgramIdentity::DesktopId(), TOVEL_EDITOR_EXE);
        QCOMPARE(applied.Errors, QStringList());
        QCOMPARE(QueryDefault(TypeOf("tovely")), Ours);
        QCOMPARE(QueryDefault(TypeOf("tovelx")), Ours);
        QVERIFY(TypeOf("tovelz").isEmpty());
    }

    // Ticking one language alone makes the program the default for no type
    // that also covers extensions the language does not name.
    void eachLanguageTakesOnlyItsOwnFiles_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("extensions");
        for (const auto& [language, extensions] : Languages())
            QTest::newRow(qPrintable(language)) << language << extensions;
    }

    // Ticks one language alone. Each type the program now names, apart from its own prefixed
    // types, must inherit text/plain and have "*." globs only for extensions the language asked
    // for. Globs of another form are not checked.
    void eachLanguageTakesOnlyItsOwnFiles()
    {
        QFETCH(QString, language);
        QFETCH(QString, extensions);
        TTestEnvironment environment;
        // The extensions, lowercased and split on blanks, are what the glob check and the refusal
        // check compare against.
        const QStringList asked = extensions.toLower().split(u' ', Qt::SkipEmptyParts);
        const TAssociationsConfig::TApplied applied =
            TAssociationsConfig::Apply(Languages(), {language}, "", TProgramIdentity::DesktopId(), TOVEL_EDITOR_EXE);
        QCOMPARE(applied.Errors, QStringList());

        const QMimeDatabase database;
        const QStringList taken = TMimeAppsList(TFileAssociations::MimeAppsListPath()).TypesNaming(Ours);
        for (const QString& typeName : taken) {
            if (typeName.startsWith(TFileAssociations::OwnTypePrefix()))
                continue;
            const QMimeType type = database.mimeTypeForName(typeName);
            QVERIFY2(type.inherits("text/plain"), qPrintable(typeName));
            for (const QString& glob : type.globPatterns())
                QVERIFY2(!glob.startsWith("*.") || asked.contains(glob.mid(2).toLower()), qPrintable(typeName + " " + glob));
        }
        // Every extension asked for is either the program's now or named to the user.
        QStringList refused;
        for (const auto& refusal : applied.Refused)
            refused.append(refusal.Extension);
        for (const QString& extension : asked)
            QVERIFY2(refused.contains(extension) != taken.contains(TypeOf(extension)), qPrintable(extension));
    }

    // A folder stands where mimeapps.list belongs, so saving fails. Update must ask the user
    // exactly once, with a message naming that path.
    void failureIsReported()
    {
        TEditorFixture fixture;
        fixture.Start();
        // A folder where the list belongs: it cannot be written.
        const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QVERIFY(QDir().mkpath(configHome + "/mimeapps.list"));
        TAssociationsPage page(*fixture.Manager()->SyntaxModule());
        page.SetChecked(CSharp, true);
        page.Update();
        QCOMPARE(fixture.Answers().Asked().size(), 1);
        QVERIFY(fixture.Answers().Asked().first().startsWith("Sorry, an error ocurr: \"" + configHome + "/mimeapps.list"));
    }
};

TOVEL_TEST(TAssociationsTest)
#include "AssociationsTest.moc"
