#include "app/SessionStore.h"

#include "app/EditorModule.h"
#include "app/ManagerModule.h"
#include "config/BehaviourConfig.h"

#include <Qsci/qsciscintilla.h>
#include <QFileInfo>

namespace {
// Bookmark n is editor marker n.
constexpr int BookmarkMarkers = 10;

int SessionSelMode(long scintillaMode)
{
    switch (scintillaMode) {
    case QsciScintilla::SC_SEL_LINES: return 1;
    case QsciScintilla::SC_SEL_RECTANGLE:
    case QsciScintilla::SC_SEL_THIN: return 2;
    default: return 0;
    }
}

QList<TSessionConfig::TMark> Bookmarks(QsciScintilla* editor)
{
    QList<TSessionConfig::TMark> marks;
    for (int bookmark = 0; bookmark < BookmarkMarkers; ++bookmark) {
        const unsigned long mask = 1ul << bookmark;
        for (long line = editor->SendScintilla(QsciScintilla::SCI_MARKERNEXT, 0ul, long(mask)); line >= 0;
             line = editor->SendScintilla(QsciScintilla::SCI_MARKERNEXT, static_cast<unsigned long>(line + 1),
                                          long(mask))) {
            // Markers mark whole lines: the position recorded is the line's start.
            const auto position =
                editor->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
            marks.append(TSessionConfig::TMark{bookmark, int(position), int(line)});
        }
    }
    return marks;
}

} // namespace

TSessionConfig::TDocument TSessionStore::Record(const TEditorModule* module, bool current)
{
    QsciScintilla* editor = module->Editor();
    TSessionConfig::TDocument record;
    record.FilePath = module->FilePath();
    record.SelStart = int(editor->SendScintilla(QsciScintilla::SCI_GETANCHOR));
    record.SelEnd = int(editor->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS));
    record.SelMode = SessionSelMode(editor->SendScintilla(QsciScintilla::SCI_GETSELECTIONMODE));
    record.WordWrap = editor->wrapMode() != QsciScintilla::WrapNone;
    record.Marks = Bookmarks(editor);
    record.Remote = module->IsRemoteFile();
    record.Current = current;
    return record;
}

void TSessionStore::Apply(TEditorModule* module, const TSessionConfig::TDocument& record)
{
    QsciScintilla* editor = module->Editor();
    // A negative anchor would drop the selection, a negative caret mean the end.
    editor->SendScintilla(QsciScintilla::SCI_SETSEL, static_cast<unsigned long>(std::max(0, record.SelStart)),
                          long(std::max(0, record.SelEnd)));
    // Normal needs no call: setting the stream mode would make caret moves extend the selection.
    if (record.SelMode == 1)
        editor->SendScintilla(QsciScintilla::SCI_SETSELECTIONMODE, QsciScintilla::SC_SEL_LINES);
    else if (record.SelMode == 2)
        editor->SendScintilla(QsciScintilla::SCI_SETSELECTIONMODE, QsciScintilla::SC_SEL_RECTANGLE);
    if (record.WordWrap)
        editor->setWrapMode(QsciScintilla::WrapWord);

    const auto caret = editor->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    const auto line = editor->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const auto visibleLine =
        editor->SendScintilla(QsciScintilla::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(line));
    const auto linesOnScreen = editor->SendScintilla(QsciScintilla::SCI_LINESONSCREEN);
    editor->SendScintilla(QsciScintilla::SCI_SETFIRSTVISIBLELINE,
                          static_cast<unsigned long>(std::max(0l, visibleLine - linesOnScreen / 2)));

    for (const TSessionConfig::TMark& mark : record.Marks)
        if (mark.Bookmark < BookmarkMarkers)
            editor->markerAdd(mark.Line, mark.Bookmark);
}

void TSessionStore::Save(const TManagerModule& manager)
{
    QList<TSessionConfig::TDocument> records;
    for (const TEditorModule* module : manager.EditorModules())
        records.append(Record(module, module == manager.CurrentModule()));
    TSessionConfig::SaveConfig(records);
}

void TSessionStore::Restore(TManagerModule& manager)
{
    if (!TBehaviourConfig::Values.SaveSession)
        return;
    const QList<TSessionConfig::TDocument>& session = TSessionConfig::Documents;
    QStringList paths;
    for (const TSessionConfig::TDocument& record : session)
        paths.append(record.FilePath);
    if (paths.isEmpty())
        return;

    manager.OpenFiles(paths);
    for (const TSessionConfig::TDocument& record : session)
        if (TEditorModule* module = manager.FindEditor(record.FilePath))
            Apply(module, record);

    if (manager.EditorModules().size() > 1 && QFileInfo(TSessionConfig::LastPath).isFile())
        if (TEditorModule* last = manager.FindEditor(TSessionConfig::LastPath))
            manager.ActivateEditor(last);
}
