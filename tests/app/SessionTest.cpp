/*
 * Tests that the set of open documents survives a restart of the fixture: which files come back,
 * in what tab order, with which tab current, and with each editor's selection, bookmarks and wrap
 * mode. Each test builds a TEditorFixture, writes files into its environment, starts it and drives
 * TManagerModule. It then calls Restart and compares the captions and editor state with what was
 * there before. EditorState folds the restorable editor state into one string, so a single
 * QCOMPARE covers it. The tests also cover the styling marker file, which makes the next start
 * drop a document, and the SaveSession switch.
 */
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/SessionStore.h"
#include "app/ManagerModule.h"
#include "config/BehaviourConfig.h"
#include "config/SessionConfig.h"
#include "syntax/EditorBuffer.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "ui/ManagerForm.h"
#include "ui/PageControl.h"

#include <Qsci/qsciscintilla.h>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {
const QByteArray Lines = "first line\nsecond line\nthird line\nfourth line\nfifth line\n";

// What a session keeps of a document's editor, as one comparable text.
QString EditorState(const TEditorModule* module)
{
    // Marks lists only lines with a nonzero marker mask, as line:mask, where bit n of the mask is
    // set for marker n.
    QsciScintilla* editor = module->Editor();
    QStringList marks;
    for (int line = 0; line < editor->lines(); ++line)
        if (const auto mask = editor->SendScintilla(QsciScintilla::SCI_MARKERGET, static_cast<unsigned long>(line)))
            marks.append(QStringLiteral("%1:%2").arg(line).arg(mask));
    return QStringLiteral("anchor %1 caret %2 mode %3 wrap %4 marks %5")
        .arg(editor->SendScintilla(QsciScintilla::SCI_GETANCHOR))
        .arg(editor->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS))
        .arg(editor->SendScintilla(QsciScintilla::SCI_GETSELECTIONMODE))
        .arg(editor->wrapMode() != QsciScintilla::WrapNone)
        .arg(marks.join(u' '));
}

// Builds a short-lived TEditorBuffer over the module's editor only to apply one selection. Anchor
// and caret are document positions, and an anchor past the caret makes a backward selection.
void Select(TEditorModule* module, long anchor, long caret, TEditorBuffer::TSelectionMode mode)
{
    TEditorBuffer(module->Editor()).Select({anchor, caret, mode});
}
} // namespace

class TSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void sessionComesBackAtNextStart()
    {
        TEditorFixture fixture;
        TBehaviourConfig::Values.FirstRun = false;
        const QString a = fixture.Environment().WriteFile("a.txt", Lines);
        const QString b = fixture.Environment().WriteFile("b.txt", Lines);
        const QString c = fixture.Environment().WriteFile("c.txt", Lines);
        const QString remote = fixture.Environment().WriteFile("remote.txt", Lines);
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        // One file per call keeps the tabs in a, b, c order; tabOrderSurvivesRestarts shows that
        // one call with several files reverses them.
        for (const QString& file : {a, b, c, remote})
            manager->OpenFiles({file});
        // remote.txt and the untitled document made next are open at the restart, but neither is
        // among the captions checked after it.
        manager->FindEditor(remote)->SetIsRemoteFile(true);
        manager->CreateNewEditor();
        manager->CurrentModule()->Editor()->setText("unsaved");
        // The untitled document holds text but is marked unmodified.
        manager->CurrentModule()->Editor()->setModified(false);

        Select(manager->FindEditor(a), 3, 25, TEditorBuffer::TSelectionMode::Stream);
        manager->FindEditor(a)->Editor()->markerAdd(1, 3);
        manager->FindEditor(a)->Editor()->markerAdd(3, 7);
        // Backwards, in columns.
        Select(manager->FindEditor(b), 30, 14, TEditorBuffer::TSelectionMode::Rectangle);
        Select(manager->FindEditor(c), 12, 40, TEditorBuffer::TSelectionMode::Lines);
        manager->FindEditor(c)->Editor()->setWrapMode(QsciScintilla::WrapWord);
        // Index 1 is b.txt, so the restored current tab can be told apart from both the first and
        // the last tab.
        manager->ManagerForm()->EditorTabs->setCurrentIndex(1);
        QCOMPARE(fixture.CurrentCaption(), QString("b.txt"));
        QString stateA = EditorState(manager->FindEditor(a));
        const QString stateB = EditorState(manager->FindEditor(b));
        const QString stateC = EditorState(manager->FindEditor(c));
        // Bookmarks come back renumbered from 1 in saved order.
        stateA.replace(QStringLiteral("1:8 3:128"), QStringLiteral("1:2 3:4"));

        // The manager is fetched again after the restart, and every check below reads the
        // restarted fixture.
        fixture.Restart();
        manager = fixture.Manager();
        // Only the three local files return, in the order they were opened; the remote and
        // untitled tabs are gone.
        QCOMPARE(fixture.Captions(), (QStringList{"a.txt", "b.txt", "c.txt"}));
        QCOMPARE(fixture.CurrentCaption(), QString("b.txt"));
        // After the replacement, a's expected marks are 1:2 3:4, that is, markers 1 and 2 in line
        // order with masks 1<<1 and 1<<2.
        QCOMPARE(EditorState(manager->FindEditor(a)), stateA);
        QCOMPARE(EditorState(manager->FindEditor(b)), stateB);
        QCOMPARE(EditorState(manager->FindEditor(c)), stateC);
        QVERIFY(fixture.Answers().Unexpected().isEmpty());
    }

    // Tabs come back in the order they were left in, dragged ones too, and
    // keep it from start to start.
    void tabOrderSurvivesRestarts()
    {
        TEditorFixture fixture;
        const QStringList files = fixture.Environment().WriteFiles(4);
        fixture.Start();
        fixture.Manager()->OpenFiles(files);
        // Opening several files puts the first in the last tab.
        QCOMPARE(fixture.Captions(), (QStringList{"f4.txt", "f3.txt", "f2.txt", "f1.txt"}));
        // moveTab(3, 1) takes f1.txt from the last position to the second, which gives the order
        // below.
        fixture.Manager()->ManagerForm()->EditorTabs->TabBar()->moveTab(3, 1);
        const QStringList left{"f4.txt", "f1.txt", "f3.txt", "f2.txt"};
        QCOMPARE(fixture.Captions(), left);
        // Two restarts in a row check that a restored order is written back unchanged, not only
        // read once.
        for (int start = 1; start <= 2; ++start) {
            fixture.Restart();
            QCOMPARE(fixture.Captions(), left);
        }
    }

    // A start killed while it highlighted the shown document (a lexer that
    // never ends) leaves that document's name behind: the next start leaves
    // it out, says so, and restores the rest.
    void documentWhoseHighlightingNeverEndedIsLeftOut()
    {
        TEditorFixture fixture;
        const QString a = fixture.Environment().WriteFile("a.txt", Lines);
        const QString hang = fixture.Environment().WriteFile("hang.m3", "\xf0\x90\x80\x80");
        fixture.Start();
        fixture.Manager()->OpenFiles({a});
        fixture.Manager()->OpenFiles({hang});
        // hang.m3 is the current tab, so it is the document being highlighted during the next
        // start.
        QCOMPARE(fixture.CurrentCaption(), QString("hang.m3"));
        // A clean close and start: no marker file is left behind, both documents come back, and no
        // message is shown.
        fixture.Restart();
        QStringList captions = fixture.Captions();
        // Sorted, because only the set of restored files is checked here.
        captions.sort();
        QCOMPARE(captions, (QStringList{"a.txt", "hang.m3"}));
        QVERIFY(!QFile::exists(TSessionStore::StylingMarkerPath()));
        QCOMPARE(fixture.Answers().Messages().size(), 0);

        // Writing hang's path into the marker leaves the same trace that a killed start would.
        QFile marker(TSessionStore::StylingMarkerPath());
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.write(hang.toUtf8());
        marker.close();
        fixture.Restart();
        QCOMPARE(fixture.Captions(), QStringList{"a.txt"});
        QCOMPARE(fixture.Answers().Messages().size(), 1);
        // The message must quote the full path; on failure the actual text is printed.
        QVERIFY2(fixture.Answers().Messages().first().Text.contains('"' + hang + '"'),
                 qPrintable(fixture.Answers().Messages().first().Text));
        // The start that read the marker removes it afterwards.
        QVERIFY(!QFile::exists(TSessionStore::StylingMarkerPath()));
    }

    void switchedOffSessionWritesAndRestoresNothing()
    {
        TEditorFixture fixture;
        TBehaviourConfig::Values.FirstRun = false;
        const QString a = fixture.Environment().WriteFile("a.txt", Lines);
        const QString b = fixture.Environment().WriteFile("b.txt", Lines);
        fixture.Start();
        fixture.Manager()->OpenFiles({a});
        // After CloseAll the stored session lists a.txt alone.
        QVERIFY(fixture.Manager()->CloseAll());
        QCOMPARE(TSessionConfig::ReadSession().size(), 1);

        fixture.Manager()->OpenFiles({b});
        // With SaveSession off, Restart restores nothing, so only New 1 shows, and it writes
        // nothing, so the file still holds a.txt and not b.txt.
        TBehaviourConfig::Values.SaveSession = false;
        fixture.Restart();
        QCOMPARE(fixture.Captions(), QStringList{"New 1"});
        const QList<TSessionConfig::TDocument> stored = TSessionConfig::ReadSession();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().FilePath, a);
    }
};

TOVEL_TEST(TSessionTest)
#include "SessionTest.moc"
