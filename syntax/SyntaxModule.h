#pragma once

#include <QList>
#include <QObject>

class QsciScintilla;
class THighlighter;

// The catalogue of highlighters: one shared instance per language, in the
// order every lookup scans. Created once by the document manager.
class TSyntaxModule : public QObject
{
    Q_OBJECT

public:
    explicit TSyntaxModule(QObject* parent = nullptr);

    const QList<THighlighter*>& Highlighters() const { return FHighlighters; }
    // By component name ("Cpp", "PlainText"), exact.
    THighlighter* Highlighter(const QString& componentName) const;

    // Gives `editor` the highlighter with the current theme's look for its
    // language, or takes its highlighter away when `highlighter` is null.
    static void Attach(QsciScintilla* editor, THighlighter* highlighter);
    static THighlighter* HighlighterOf(const QsciScintilla* editor);

private:
    QList<THighlighter*> FHighlighters;
};
