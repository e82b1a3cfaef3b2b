/*
 * Tests TMimeAppsList, which edits the per-MIME-type lists of desktop entries in the sections of a
 * mimeapps.list file. Prepend puts an entry at the front of a type's list, adding the line or
 * section when needed, Remove takes it out, and Save must change only the lines touched, so
 * prepending and then removing the same entry gives back the original bytes. TypesNaming lists,
 * once each, the types whose entries name a desktop file, Removed Associations included, and
 * Changed tells whether anything is left to save.
 */
#include "config/MimeAppsList.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"

#include <QFile>
#include <QTest>

namespace {
// A file that cannot be opened reads as empty bytes, so the last check of the missing-file test
// passes whether Save leaves an empty file or none.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Starting file with a comment line, a blank line and a section the tests never edit, all of which
// must come back byte for byte.
const QByteArray Original = "# kept as it is\n"
                            "[Default Applications]\n"
                            "text/x-python=other.desktop;third.desktop;\n"
                            "text/html=browser.desktop;\n"
                            "\n"
                            "[Removed Associations]\n"
                            "text/plain=ours.desktop;\n";
} // namespace

class TMimeAppsListTest : public QObject
{
    Q_OBJECT

private slots:
    // Adding and taking out the program gives back the file byte for byte.
    void addingThenRemovingRestoresTheFile()
    {
        TTestEnvironment environment;
        const QString path = environment.WriteFile("mimeapps.list", Original);
        TMimeAppsList list(path);
        // On an existing type the entry goes in front of the others; a new type becomes a new line
        // at the end of its section, and a missing section is added at the end of the file.
        list.Prepend(TMimeAppsList::DefaultApplications, "text/x-python", "ours.desktop");
        list.Prepend(TMimeAppsList::DefaultApplications, "text/x-new", "ours.desktop");
        list.Prepend(TMimeAppsList::AddedAssociations, "text/x-python", "ours.desktop");
        QCOMPARE(list.Values(TMimeAppsList::DefaultApplications, "text/x-python"),
                 (QStringList{"ours.desktop", "other.desktop", "third.desktop"}));
        QCOMPARE(list.TypesNaming("ours.desktop"), (QStringList{"text/x-python", "text/x-new", "text/plain"}));
        QString error;
        QVERIFY(list.Save(&error));

        const QByteArray written = ReadAll(path);
        QVERIFY(written.contains("[Default Applications]\ntext/x-python=ours.desktop;other.desktop;third.desktop;\n"
                                 "text/html=browser.desktop;\ntext/x-new=ours.desktop;\n"));
        QVERIFY(written.endsWith("[Added Associations]\ntext/x-python=ours.desktop;\n"));

        TMimeAppsList again(path);
        // Removing entries Prepend added deletes the lines and the section they created, rather
        // than leaving them empty.
        again.Remove(TMimeAppsList::DefaultApplications, "text/x-python", "ours.desktop");
        again.Remove(TMimeAppsList::DefaultApplications, "text/x-new", "ours.desktop");
        again.Remove(TMimeAppsList::AddedAssociations, "text/x-python", "ours.desktop");
        // Another program's entry under the same type stays.
        again.Remove(TMimeAppsList::DefaultApplications, "text/html", "ours.desktop");
        QVERIFY(again.Save(&error));
        QCOMPARE(ReadAll(path), Original);
    }

    // Lines as other programs or people write them stay as they are.
    void otherLinesStayByteForByte_data()
    {
        // Rows with blanks around '=' and ';', no closing ';', no final line break, and CR LF
        // endings.
        QTest::addColumn<QByteArray>("original");
        QTest::newRow("blanks, no closing ;")
            << QByteArray("[Default Applications]\ntext/x-python = other.desktop;third.desktop\ntext/html=a.desktop ; b.desktop\n");
        QTest::newRow("no line break at the end")
            << QByteArray("[Default Applications]\ntext/html=browser.desktop\ntext/x-python=other.desktop;");
        QTest::newRow("CR LF") << QByteArray("[Default Applications]\r\ntext/x-python=other.desktop;\r\ntext/html=b;\r\n");
    }

    void otherLinesStayByteForByte()
    {
        QFETCH(QByteArray, original);
        TTestEnvironment environment;
        const QString path = environment.WriteFile("mimeapps.list", original);
        QString error;
        TMimeAppsList list(path);
        list.Prepend(TMimeAppsList::DefaultApplications, "text/x-python", "ours.desktop");
        QCOMPARE(list.Values(TMimeAppsList::DefaultApplications, "text/x-python").first(), QString("ours.desktop"));
        QVERIFY(list.Save(&error));
        // Only the changed line differs.
        const QList<QByteArray> before = original.split('\n');
        const QList<QByteArray> during = ReadAll(path).split('\n');
        // Equal line counts show the text/x-python line is rewritten in place rather than moved or
        // added.
        QCOMPARE(during.size(), before.size());
        for (qsizetype i = 0; i < before.size(); ++i)
            if (!before.at(i).startsWith("text/x-python"))
                QCOMPARE(during.at(i), before.at(i));

        TMimeAppsList again(path);
        again.Remove(TMimeAppsList::DefaultApplications, "text/x-python", "ours.desktop");
        QVERIFY(again.Save(&error));
        QCOMPARE(ReadAll(path), original);
    }

    // A missing file, in a missing folder, acts as empty: removing from it leaves Changed false,
    // Prepend creates the section and line and Save creates the path, and removing the last entry
    // leaves no text behind.
    void missingFileStartsEmpty()
    {
        TTestEnvironment environment;
        const QString path = environment.Home() + "/config/mimeapps.list";
        TMimeAppsList list(path);
        QVERIFY(list.Values(TMimeAppsList::DefaultApplications, "text/plain").isEmpty());
        list.Remove(TMimeAppsList::DefaultApplications, "text/plain", "ours.desktop");
        QVERIFY(!list.Changed());
        list.Prepend(TMimeAppsList::DefaultApplications, "text/plain", "ours.desktop");
        QString error;
        QVERIFY(list.Save(&error));
        QCOMPARE(ReadAll(path), QByteArray("[Default Applications]\ntext/plain=ours.desktop;\n"));
        list.Remove(TMimeAppsList::DefaultApplications, "text/plain", "ours.desktop");
        QVERIFY(list.Save(&error));
        QCOMPARE(ReadAll(path), QByteArray());
    }
};

TOVEL_TEST(TMimeAppsListTest)
#include "MimeAppsListTest.moc"
