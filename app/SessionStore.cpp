#include "app/SessionStore.h"

#include "app/EditorModule.h"
#include "app/ManagerModule.h"
#include "config/BehaviourConfig.h"
#include "config/GeneralConfig.h"
#include "syntax/EditorBuffer.h"
#include "ui/I18nModule.h"
#include "ui/ManagerForm.h"
#include "ui/PageControl.h"

#include <Qsci/qsciscintilla.h>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
// Bookmark n is editor marker n.
constexpr int BookmarkMarkers = 10;

using TSelectionMode = TEditorBuffer::TSelectionMode;

int SessionSelMode(TSelectionMode mode)
{
    switch (mode) {
    case TSelectionMode::Lines: return 1;
    case TSelectionMode::Rectangle:
    case TSelectionMode::Thin: return 2;
    default: return 0;
    }
}

QList<TSessionConfig::TMark> Bookmarks(const TEditorBuffer& buffer)
{
    QList<TSessionConfig::TMark> marks;
    for (int bookmark = 0; bookmark < BookmarkMarkers; ++bookmark) {
        for (long line = buffer.NextMarker(0, bookmark); line >= 0; line = buffer.NextMarker(line + 1, bookmark)) {
            // Markers mark whole lines: the position recorded is the line's start.
            marks.append(TSessionConfig::TMark{bookmark, int(buffer.LineStart(line)), int(line)});
        }
    }
    return marks;
}

} // namespace

TSessionConfig::TDocument TSessionStore::Record(const TEditorModule* module, bool current)
{
    const TEditorBuffer buffer(module->Editor());
    const TEditorBuffer::TSelection selection = buffer.Selection();
    TSessionConfig::TDocument record;
    record.FilePath = module->FilePath();
    record.SelStart = int(selection.Anchor);
    record.SelEnd = int(selection.Caret);
    record.SelMode = SessionSelMode(selection.Mode);
    record.WordWrap = module->Editor()->wrapMode() != QsciScintilla::WrapNone;
    record.Marks = Bookmarks(buffer);
    record.Remote = module->IsRemoteFile();
    record.Current = current;
    return record;
}

void TSessionStore::Apply(TEditorModule* module, const TSessionConfig::TDocument& record)
{
    QsciScintilla* editor = module->Editor();
    TEditorBuffer buffer(editor);
    const TSelectionMode mode = record.SelMode == 1   ? TSelectionMode::Lines
                                : record.SelMode == 2 ? TSelectionMode::Rectangle
                                                      : TSelectionMode::Stream;
    // A negative anchor would drop the selection, a negative caret mean the end.
    buffer.Select({std::max(0, record.SelStart), std::max(0, record.SelEnd), mode});
    if (record.WordWrap)
        editor->setWrapMode(QsciScintilla::WrapWord);

    const long visibleLine = buffer.VisibleLine(buffer.LineOf(buffer.Caret()));
    buffer.SetFirstVisibleLine(std::max(0l, visibleLine - buffer.LinesOnScreen() / 2));

    for (const TSessionConfig::TMark& mark : record.Marks)
        if (mark.Bookmark < BookmarkMarkers)
            buffer.AddMarker(mark.Line, mark.Bookmark);
}

void TSessionStore::Save(const TManagerModule& manager)
{
    QList<TSessionConfig::TDocument> records;
    // In the order of the tabs, which the user may have dragged.
    QList<const TEditorModule*> modules(manager.EditorModules().cbegin(), manager.EditorModules().cend());
    const QTabWidget* tabs = manager.ManagerForm()->EditorTabs;
    std::stable_sort(modules.begin(), modules.end(), [tabs](const TEditorModule* a, const TEditorModule* b) {
        return tabs->indexOf(a->Tab()) < tabs->indexOf(b->Tab());
    });
    for (const TEditorModule* module : std::as_const(modules))
        records.append(Record(module, module == manager.CurrentModule()));
    TSessionConfig::SaveConfig(records);
}

QString TSessionStore::StylingMarkerPath()
{
    return TGeneralConfig::GetUserConfigDir() + QStringLiteral("Highlighting");
}

void TSessionStore::Restore(TManagerModule& manager)
{
    // A document whose highlighting never finished at the last start (the
    // program hung in a lexer and was killed) would hang this one as well.
    QFile marker(StylingMarkerPath());
    QString unfinished;
    if (marker.open(QIODevice::ReadOnly)) {
        unfinished = QString::fromUtf8(marker.readAll());
        marker.close();
        marker.remove();
    }
    if (!TBehaviourConfig::Values.SaveSession)
        return;
    const QList<TSessionConfig::TDocument>& session = TSessionConfig::Documents;
    QStringList paths;
    for (const TSessionConfig::TDocument& record : session)
        if (record.FilePath != unfinished)
            paths.append(record.FilePath);
    if (!unfinished.isEmpty())
        TI18nModule::Instance()->ShowWarning(
            tr("\"%1\" was left out of the restored session: the program did not finish highlighting it at the last "
               "start.").arg(unfinished));
    if (paths.isEmpty())
        return;

    // Opening puts the last path in the first tab; reversed, the tabs come
    // back in the order they were left in.
    std::reverse(paths.begin(), paths.end());
    manager.OpenFiles(paths);
    for (const TSessionConfig::TDocument& record : session)
        if (TEditorModule* module = manager.FindEditor(record.FilePath))
            Apply(module, record);

    if (manager.EditorModules().size() > 1 && QFileInfo(TSessionConfig::LastPath).isFile())
        if (TEditorModule* last = manager.FindEditor(TSessionConfig::LastPath))
            manager.ActivateEditor(last);
    if (TEditorModule* shown = manager.CurrentModule())
        StyleFirstScreen(shown);
}

void TSessionStore::StyleFirstScreen(TEditorModule* module)
{
    // Styled here, with its name on disk until done, rather than at the first
    // paint: should it never end, the next start leaves the document out.
    QFile marker(StylingMarkerPath());
    if (!marker.open(QIODevice::WriteOnly | QIODevice::Truncate) || marker.write(module->FilePath().toUtf8()) < 0
        || !marker.flush())
        return;
    const TEditorBuffer buffer(module->Editor());
    constexpr long ScreenLines = 200;
    const long line = buffer.LineOf(buffer.Caret()) + ScreenLines;
    buffer.EnsureStyled(line < buffer.LineCount() ? buffer.LineStart(line) : buffer.Length());
    marker.close();
    marker.remove();
}
