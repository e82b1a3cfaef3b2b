#pragma once

#include "syntax/TokenMatcher.h"

#include <QObject>
#include <QTimer>

#include <optional>

class QsciScintilla;
class TEditorChangeWatch;

// Paints the pair token at an editor's caret and its partner on the
// matched colour, or a token without partner on the unmatched one. The
// partner of a token far away is looked for in slices while the program
// idles, so moving the caret in a huge document never waits for it.
class TBracketHighlighter : public QObject
{
    Q_OBJECT

public:
    // The editor's, created on first use.
    static TBracketHighlighter* Of(QsciScintilla* editor);

    // Indicators painted (Scintilla's numbers).
    static constexpr int MatchedIndicator = 20;
    static constexpr int UnmatchedIndicator = 21;
    static constexpr int TextIndicator = 22;

    // Looks again at the caret; what was painted goes.
    void Update();
    // True while a partner is still being looked for.
    bool Searching() const { return FMatcher.has_value(); }

private:
    explicit TBracketHighlighter(QsciScintilla* editor);

    void Clear();
    void Continue();
    void Paint(const TTokenMatcher::TMatch& match);

    QsciScintilla* FEditor;
    std::optional<TTokenMatcher> FMatcher;
    QTimer FSlices;
    bool FPainted = false;
    TEditorChangeWatch* FWatch = nullptr;
};
