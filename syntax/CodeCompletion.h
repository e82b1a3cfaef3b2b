#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QsciScintilla;

// The typing aids of one editor, for the language of its highlighter:
// templates (the key before the caret becomes its text, the caret where the
// template's "|" was) and proposals (a list of the language's words from the
// "Code.src" beside the program). Lists are read from disk when shown, so
// edits and a changed language count at once. Both lists show 15 rows; the
// template list is at least a third of the editor's width, the proposal list
// half of it, with the display text's "\column{}" pieces in three columns.
class TCodeCompletion : public QObject
{
    Q_OBJECT

public:
    // One proposal: what the list shows and what choosing it inserts.
    struct TProposal {
        QString Display;
        QString Insert;
        bool Header = false; // the language's name, inserting nothing
        friend bool operator==(const TProposal&, const TProposal&) = default;
    };

    // The editor's, created on first use.
    static TCodeCompletion* Of(QsciScintilla* editor);

    // The "Code.src" of a language: the folder "Proposal" beside the program.
    static QString ProposalFilePath(const QString& languageName);
    // Its items: a header with `friendlyName`, then a line's text before the
    // first "=" shown and the rest inserted; lines with a blank name or one
    // starting ";;" are skipped. Nothing for a missing or empty file.
    static QList<TProposal> ReadProposals(const QString& path, const QString& friendlyName);

    // Expands the template whose key is the word before the caret, or lists
    // the keys that start with it. Nothing when templates are off.
    void Complete();
    // Lists the language's proposals that start with the word before the
    // caret. Nothing when proposals are off.
    void ShowProposals();
    // A proposal's display text as the list shows it: without formatting
    // commands, its "\column{}" pieces padded to the columns' widths.
    static QString ShownText(const QString& display);
    // What the last list showed.
    QStringList ShownItems() const { return FShown; }

private:
    explicit TCodeCompletion(QsciScintilla* editor);

    void Chosen(int listId, const QString& text);
    // Shows `items` as list `listId`, 15 rows high and at least
    // `editorWidthShare` of the editor's width wide; with a header, that first
    // row is bold and the first item below it is the one Enter takes.
    void ShowList(int listId, const QStringList& items, double editorWidthShare, bool header);
    void ExpandTemplate(const QString& languageName, const QString& key);
    QString LanguageName() const;

    QsciScintilla* FEditor;
    QList<TProposal> FProposals;
    QStringList FShown;
};
