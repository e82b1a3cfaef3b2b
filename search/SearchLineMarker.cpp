#include "search/SearchLineMarker.h"

#include "config/EditorConfig.h"
#include "config/WinColor.h"
#include "syntax/EditorBuffer.h"

#include <Qsci/qsciscintilla.h>

TSearchLineMarker::TSearchLineMarker(QsciScintilla* editor, std::function<QString()> query)
    : QObject(editor)
    , FEditor(editor)
    , FQuery(std::move(query))
{
    connect(editor, &QsciScintilla::SCN_UPDATEUI, this, [this] { Update(false); });
    connect(editor, &QsciScintilla::textChanged, this, [this] { FTextChanged = true; });
}

void TSearchLineMarker::Refresh()
{
    Update(true);
}

void TSearchLineMarker::Update(bool force)
{
    const QString query = FQuery ? FQuery() : QString();
    TEditorBuffer buffer(FEditor);
    const long firstVisible = buffer.FirstVisibleLine();
    const long first = buffer.LineOfVisible(firstVisible);
    const long last = qMin(buffer.LineOfVisible(firstVisible + buffer.LinesOnScreen()), buffer.LineCount() - 1);
    // Marking changes the view too; only a real change marks again.
    if (!force && !FTextChanged && query == FMarkedQuery && first == FFirstLine && last == FLastLine)
        return;
    const bool wasMarked = !FMarkedQuery.isEmpty();
    FTextChanged = false;
    FMarkedQuery = query;
    FFirstLine = first;
    FLastLine = last;
    if (wasMarked) {
        buffer.ClearMarker(Marker);
        buffer.ClearIndicator(Indicator, {0, buffer.Length()});
    }
    if (query.isEmpty())
        return;

    const auto& colours = TEditorConfig::Values;
    buffer.DefineLineBackground(Marker, TWinColor::ToQColor(colours.SearchLineBackground));
    buffer.DefineIndicator(Indicator, TEditorBuffer::TIndicatorLook::TextColor, TWinColor::ToQColor(colours.SearchLineForeground));
    FSearcher.SetPattern(query);
    for (long line = first; line <= last; ++line) {
        const TEditorBuffer::TRange range{buffer.LineStart(line), buffer.LineEnd(line)};
        if (!FSearcher.FindNext(buffer.Bytes(range), 0))
            continue;
        buffer.AddMarker(line, Marker);
        buffer.FillIndicator(Indicator, range);
    }
}
