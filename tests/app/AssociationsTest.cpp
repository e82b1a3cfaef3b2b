#include "options/AssociationsPage.h"
#include "app/ManagerModule.h"
#include "app/ProgramIdentity.h"
#include "config/AssociationsConfig.h"
#include "config/FileAssociations.h"
#include "config/GeneralConfig.h"
#include "config/IniFile.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>

namespace {
const QString Python = "Python Files";

// What the desktop's own tool answers, as any program would ask it.
QString QueryDefault(const QString& type)
{
    QProcess process;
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
    return QString::fromUtf8(file.readAll());
}

void WriteText(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

QString TypeOf(const QString& extension)
{
    return TFileAssociations(TProgramIdentity::DesktopId(), QString(), QString()).MimeTypeOf(extension);
}

QString DataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

const QString Ours = TProgramIdentity::DesktopId() + ".desktop";
} // namespace

class TAssociationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("xdg-mime").isEmpty())
            QFAIL("xdg-mime is missing (Debian package xdg-utils)");
    }

    void languageAndCustomExtensionOpenWithTheProgram()
    {
        TEditorFixture fixture;
        fixture.Start();
        TAssociationsPage page(*fixture.Manager()->SyntaxModule());
        page.SetChecked(Python, true);
        page.CustomExtensionsEdit->setText(" .TOVELX  tovely");
        page.Update();
        QVERIFY2(fixture.Answers().Asked().isEmpty(), qPrintable(fixture.Answers().Asked().join('\n')));

        const QString pythonType = TypeOf("py");
        QVERIFY(pythonType.startsWith("text/x-python"));
        QCOMPARE(QueryDefault(pythonType), Ours);
        // The system knows no type for these: the program's package gives them one.
        const QString customType = TypeOf("tovelx");
        QCOMPARE(customType, TFileAssociations::OwnTypePrefix() + "tovelx");
        QCOMPARE(QueryDefault(customType), Ours);
        QCOMPARE(QueryDefault(TypeOf("tovely")), Ours);
        QVERIFY(ReadText(DataHome() + "/mime/globs2").contains("*.tovelx"));
        const QString entry = ReadText(DataHome() + "/applications/" + Ours);
        QVERIFY(entry.contains("MimeType=" + pythonType + ";"));
        QVERIFY(entry.contains("Exec=\"" + QCoreApplication::applicationFilePath() + "\" %F"));

        const TIniFile ini(TAssociationsConfig::GetConfigPath());
        QCOMPARE(ini.ReadSection("Defaults"), QStringList{Python});
        QCOMPARE(ini.ReadString("Customs", "Extensions", ""), QString("tovelx  tovely"));
        QCOMPARE(page.CustomExtensionsEdit->text(), QString("tovelx  tovely"));

        // A custom extension dropped from the box is taken off by the next Update.
        page.CustomExtensionsEdit->setText("tovely");
        page.Update();
        QCOMPARE(QueryDefault(customType), QString());
        QCOMPARE(QueryDefault(TypeOf("tovely")), Ours);
        QVERIFY(!ReadText(DataHome() + "/mime/globs2").contains("*.tovelx"));

        // A new page shows what is stored.
        TAssociationsPage again(*fixture.Manager()->SyntaxModule());
        QCOMPARE(again.CustomExtensionsEdit->text(), QString("tovely"));
        const QList<QTreeWidgetItem*> checked = again.LanguagesList->findItems(Python, Qt::MatchExactly);
        QCOMPARE(checked.size(), 1);
        QCOMPARE(checked.first()->checkState(0), Qt::Checked);
    }

    void unassociatingKeepsAnotherProgramsAssociation()
    {
        TEditorFixture fixture;
        fixture.Start();
        const QString pythonType = TypeOf("py");
        const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        // xdg-mime passes over entries whose program it cannot find.
        const QString other = "[Desktop Entry]\nType=Application\nName=Other\nExec=true %F\nMimeType=" + pythonType + ";\n";
        WriteText(DataHome() + "/applications/other.desktop", other);
        const QString list = "[Default Applications]\n" + pythonType + "=other.desktop;\ntext/html=browser.desktop;\n"
                             "\n[Added Associations]\n" + pythonType + "=other.desktop;\n";
        WriteText(configHome + "/mimeapps.list", list);
        QCOMPARE(QueryDefault(pythonType), QString("other.desktop"));

        TAssociationsPage page(*fixture.Manager()->SyntaxModule());
        page.SetChecked(Python, true);
        page.Update();
        QCOMPARE(QueryDefault(pythonType), Ours);

        page.CheckAll(Qt::Unchecked);
        page.Update();
        QCOMPARE(QueryDefault(pythonType), QString("other.desktop"));
        QCOMPARE(ReadText(configHome + "/mimeapps.list"), list);
        QCOMPARE(ReadText(DataHome() + "/applications/other.desktop"), other);
        // Nothing is associated any more: the program's entry goes too.
        QVERIFY(!QFile::exists(DataHome() + "/applications/" + Ours));
        QCOMPARE(TIniFile(TAssociationsConfig::GetConfigPath()).ReadSection("Defaults"), QStringList());
    }

    void failureIsReported()
    {
        TEditorFixture fixture;
        fixture.Start();
        // A folder where the list belongs: it cannot be written.
        const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QVERIFY(QDir().mkpath(configHome + "/mimeapps.list"));
        TAssociationsPage page(*fixture.Manager()->SyntaxModule());
        page.SetChecked(Python, true);
        page.Update();
        QCOMPARE(fixture.Answers().Asked().size(), 1);
        QVERIFY(fixture.Answers().Asked().first().startsWith("Sorry, an error ocurr: \"" + configHome + "/mimeapps.list"));
    }
};

TOVEL_TEST(TAssociationsTest)
#include "AssociationsTest.moc"
