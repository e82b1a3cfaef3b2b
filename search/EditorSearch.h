#pragma once

#include <QByteArrayView>
#include <QFlags>
#include <QList>
#include <QtGlobal>
#include <QString>

#include <functional>

class QsciScintilla;
class TSearcher;
struct TSearchMatch;

// The editor's own search and replace: finds a query in the document with
// a searcher, selects what it finds and, when replacing, asks for a decision
// on each match and replaces it in the control. All replacements of one run
// are one undo step.
class TEditorSearch
{
public:
    // Replace all puts in about this many bytes at a time.
    static constexpr qsizetype PieceBytes = 1 << 20;

    // The option set, with the values the saved options were given.
    enum TOption {
        MatchCase = 1,
        WholeWord = 2,
        Backwards = 4,
        // From the start (backwards: the end) of the scope, not the caret.
        EntireScope = 8,
        // Only inside the selection, when there is one.
        SelectedOnly = 16,
        Replace = 32,
        ReplaceAll = 64,
        Prompt = 128,
    };
    Q_DECLARE_FLAGS(TOptions, TOption)

    enum class TReplaceAction { Cancel, Skip, Replace, ReplaceAll };

    // A match offered for replacing; it is selected and shown when asked.
    struct TReplaceRequest
    {
        QsciScintilla* Editor = nullptr;
        QString Search;
        QString Replace;
        long MatchStart = 0;
        long MatchEnd = 0;
    };
    using TReplaceDecision = std::function<TReplaceAction(const TReplaceRequest&)>;

    // Matches found and, when replacing, not skipped. Failed when the
    // searcher could not search: its Error() or MatchError() says why.
    struct TResult
    {
        qsizetype Count = 0;
        bool Failed = false;
    };

    TEditorSearch(QsciScintilla* editor, TSearcher& searcher);

    TResult SearchReplace(const QString& search, const QString& replace, TOptions options,
                          const TReplaceDecision& decision);
    // A search (not a replace) passes over an empty match at `position`:
    // the one the search before found there, which would be found again
    // and again without moving.
    void PassOverEmptyMatchAt(long position) { FPassOver = position; }

private:
    struct TScope
    {
        long Start = 0;
        long End = 0;
    };
    struct TFound
    {
        long Start = 0;
        long End = 0;
    };

    // The next match from `position` in the scope, in the search's direction.
    bool FindNext(long position, TFound& found) const;
    void Select(const TFound& found);
    // Replaces every match of the scope from `position` on (backwards: up
    // to it) without asking; returns how many, or -1 when the search failed.
    qsizetype ReplaceRest(long position, const QByteArray& replace);

    // Matches [First, Last) replaced at once, and the bytes around them a
    // replacement may look at.
    struct TPiece
    {
        qsizetype First = 0;
        qsizetype Last = 0;
        struct
        {
            qsizetype Start = 0;
            qsizetype End = 0;
        } Context;
    };
    static QList<TPiece> Pieces(QByteArrayView text, const QList<TSearchMatch>& matches,
                                const QList<qsizetype>& markedLineStarts);

    QsciScintilla* FEditor;
    TSearcher& FSearcher;
    TScope FScope;
    bool FBackward = false;
    long FPassOver = -1;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TEditorSearch::TOptions)
