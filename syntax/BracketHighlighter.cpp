/*
 * Finds the pair token at an editor's caret with a TTokenMatcher and paints it and its partner
 * with Scintilla indicators. Update clears what was painted, starts a matcher and gives it a first
 * budget of bytes. A search that ends within that budget is painted at once; otherwise a
 * zero-interval timer calls Continue in idle slices until the matcher finishes. Paint first resets
 * the matcher, so Searching is false after any result, and FPainted lets Clear skip the indicator
 * sweep when nothing is on screen.
 */
#include "syntax/BracketHighlighter.h"

#include "config/EditorConfig.h"
#include "config/WinColor.h"
#include "syntax/EditorChangeWatch.h"
#include "syntax/Highlighter.h"

#include <Qsci/qsciscintilla.h>
#include <QElapsedTimer>

namespace {
// Bytes looked at before the caret move returns; then idle slices look at
// pieces until their time is up, so a key press waits at most about that long.
constexpr long FirstBudget = 64 * 1024;
constexpr long PieceBytes = 64 * 1024;
// A slice stops once this many milliseconds have passed, but the time is checked only between
// pieces, so one slice may run a piece past it.
constexpr int SliceMilliseconds = 8;

QColor FromRgb(int rgb)
{
    // 0xRRGGBB to a colour: 0x102030 gives red 0x10, green 0x20 and blue 0x30.
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}
} // namespace

TBracketHighlighter::TBracketHighlighter(QsciScintilla* editor)
    : QObject(editor)
    , FEditor(editor)
{
    setObjectName(QStringLiteral("BracketHighlighter"));
    // With interval zero, the timer fires whenever the event loop has nothing else to do.
    FSlices.setInterval(0);
    connect(&FSlices, &QTimer::timeout, this, &TBracketHighlighter::Continue);
    FWatch = new TEditorChangeWatch(editor, this, [this] { Update(); });
}

TBracketHighlighter* TBracketHighlighter::Of(QsciScintilla* editor)
{
    if (!editor)
        return nullptr;
    // Only direct children are looked at, so each editor gets one highlighter, owned by the
    // editor.
    if (auto* own = editor->findChild<TBracketHighlighter*>(QString(), Qt::FindDirectChildrenOnly))
        return own;
    return new TBracketHighlighter(editor);
}

void TBracketHighlighter::Clear()
{
    FSlices.stop();
    FMatcher.reset();
    // Each clear sweeps the whole document for three indicators, so it is skipped when nothing was
    // painted.
    if (!FPainted)
        return;
    TEditorBuffer buffer(FEditor);
    for (int indicator : {MatchedIndicator, UnmatchedIndicator, TextIndicator})
        buffer.ClearIndicator(indicator);
    FPainted = false;
}

void TBracketHighlighter::Update()
{
    FWatch->TakeTextChanged();
    // Clearing first stops a search for an older caret position, so a stale result is never
    // painted.
    Clear();
    const THighlighter* highlighter = THighlighter::Of(FEditor);
    if (!TEditorConfig::Values.SearchTokens || !highlighter || !highlighter->Enabled())
        return;
    TEditorBuffer buffer(FEditor);
    const TEditorBuffer::TSelection selection = buffer.Selection();
    // Only a bare caret in a single selection is looked at.
    if (selection.Anchor != selection.Caret || buffer.SelectionCount() > 1)
        return;
    FMatcher = TTokenMatcher::Start(FEditor, *highlighter, selection.Caret);
    if (!FMatcher)
        return;
    // Step returns true once the search is over; a longer search goes on in Continue.
    if (FMatcher->Step(FirstBudget))
        Paint(FMatcher->Match());
    else
        FSlices.start();
}

void TBracketHighlighter::Continue()
{
    if (!FMatcher) {
        FSlices.stop();
        return;
    }
    QElapsedTimer slice;
    slice.start();
    while (!FMatcher->Step(PieceBytes))
        if (slice.hasExpired(SliceMilliseconds))
            return;
    FSlices.stop();
    Paint(FMatcher->Match());
}

void TBracketHighlighter::Paint(const TTokenMatcher::TMatch& match)
{
    FMatcher.reset();
    // A Result of 2 or -2 is a pair. A Result of 1 paints only Open and -1 only Close, and an
    // unpaired keyword is left unpainted.
    const bool paired = match.Result == 2 || match.Result == -2;
    if (match.Result == 0 || (!paired && match.Keyword))
        return;
    const THighlighter* highlighter = THighlighter::Of(FEditor);
    const TPairTables& tables = PairTablesOf(*highlighter);
    const QColor matched = tables.MatchedColor >= 0 ? FromRgb(tables.MatchedColor)
                                                    : TWinColor::ToQColor(TEditorConfig::Values.MatchedTokenBg);
    const QColor unmatched = tables.UnmatchedColor >= 0 ? FromRgb(tables.UnmatchedColor)
                                                        : TWinColor::ToQColor(TEditorConfig::Values.UnmatchedTokenBg);
    TEditorBuffer buffer(FEditor);
    buffer.DefineIndicator(MatchedIndicator, TEditorBuffer::TIndicatorLook::Box, matched);
    buffer.DefineIndicator(UnmatchedIndicator, TEditorBuffer::TIndicatorLook::Box, unmatched);
    // The tokens' text in the editor font's colour, in their own style: the
    // settings' colour, made for the settings' token backgrounds whatever
    // the theme paints the text in.
    buffer.DefineIndicator(TextIndicator, TEditorBuffer::TIndicatorLook::TextColor,
                           TWinColor::ToQColor(TEditorConfig::Values.Foreground));
    const int indicator = paired ? MatchedIndicator : UnmatchedIndicator;
    if (match.Result != -1) {
        buffer.FillIndicator(indicator, match.Open);
        buffer.FillIndicator(TextIndicator, match.Open);
    }
    if (match.Result != 1) {
        buffer.FillIndicator(indicator, match.Close);
        buffer.FillIndicator(TextIndicator, match.Close);
    }
    FPainted = true;
}
