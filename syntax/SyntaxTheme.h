#pragma once

#include <QList>
#include <QString>

class QsciScintilla;
class THighlighter;
struct TSyntaxAttribute;

// Syntax themes: a folder per theme with a "Definition.ini" per language.
// Each section of a definition names an attribute and holds its
// "Background", "Foreground" (0x00BBGGRR, 536870911 for none) and "Style"
// (1 bold, 2 italic, 4 underline, 8 strike-through); the sections "Editor
// Text", "Editor Gutter", "Editor Caret" (Foreground the caret, Background
// the active line) and "Editor Selection" give the editor's colours.
class TSyntaxTheme
{
public:
    TSyntaxTheme() = delete;

    // Loads the definition at `path` into `highlighter`: only the keys a
    // section has, only attributes with a section; the editor's colours the
    // file does not give go back to the settings'. False when there is no
    // such file, and then nothing changes.
    static bool Load(THighlighter& highlighter, const QString& path);
    static bool Save(const THighlighter& highlighter, const QString& path);
    // Writes the three keys of each of `attributes` into the definition at
    // `path`, leaving its other sections as they are; makes the file and its
    // folder when missing.
    static bool SaveAttributes(const QList<TSyntaxAttribute>& attributes, const QString& path);
    // The current theme's definition for `highlighter`'s language.
    static QString CurrentDefinitionPath(const THighlighter& highlighter);
    // Loads the current theme's definition into `editor`'s highlighter.
    static void Apply(QsciScintilla* editor);
};
