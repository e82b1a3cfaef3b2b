#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// Options a searcher matches with.
struct TSearchOptions
{
    bool CaseSensitive = false;
    // Only the plain searcher looks at this.
    bool WholeWords = false;
    // FindNext looks towards the start of the text.
    bool Backward = false;
    friend bool operator==(const TSearchOptions&, const TSearchOptions&) = default;
};

// A match as bytes of the searched text; it always starts and ends between
// two characters.
struct TSearchMatch
{
    qsizetype Start = 0;
    qsizetype Length = 0;
    qsizetype End() const { return Start + Length; }
    friend bool operator==(const TSearchMatch&, const TSearchMatch&) = default;
};

// Finds a pattern in UTF-8 bytes: an editor's own buffer or a file read from
// disk, searched where they are, never copied into a QString. A searcher keeps
// the pattern and options it was last given. Not for two threads at once.
class TSearcher
{
public:
    virtual ~TSearcher() = default;

    // False when the pattern cannot be used; Error() says why.
    virtual bool SetPattern(const QString& pattern) = 0;
    virtual void SetOptions(const TSearchOptions& options);
    const TSearchOptions& Options() const { return FOptions; }
    // Why the last pattern cannot be used, empty when it can.
    QString Error() const { return FError; }
    // Where in the pattern (in UTF-8 bytes) the error was found, or -1.
    qsizetype ErrorOffset() const { return FErrorOffset; }

    // Every match from the start of `text` on, without overlaps, in order.
    QList<TSearchMatch> FindAll(QByteArrayView text) const { return FindAll(text, 0, text.size()); }
    // The same for the matches that start at or after `from` and end at or
    // before `to`; the text around them still counts for whole words and for
    // what a pattern looks at around a match.
    virtual QList<TSearchMatch> FindAll(QByteArrayView text, qsizetype from, qsizetype to) const = 0;
    // How many FindAll finds in `text`.
    virtual qsizetype Count(QByteArrayView text) const { return FindAll(text).size(); }
    // Forwards the first match starting at or after `from`; backwards the
    // last one ending at or before `from`.
    virtual std::optional<TSearchMatch> FindNext(QByteArrayView text, qsizetype from) const = 0;
    // What replaces `match` of `text`, from the UTF-8 replacement text.
    QByteArray Replacement(QByteArrayView text, const TSearchMatch& match, QByteArrayView replaceText) const;
    // The same, appended to `result`.
    virtual void AppendReplacement(QByteArray& result, QByteArrayView text, const TSearchMatch& match,
                                   QByteArrayView replaceText) const;
    // Why the last search stopped before the end of the text, or empty.
    virtual QString MatchError() const { return QString(); }

protected:
    void SetError(const QString& error, qsizetype offset);

private:
    TSearchOptions FOptions;
    QString FError;
    qsizetype FErrorOffset = -1;
};
