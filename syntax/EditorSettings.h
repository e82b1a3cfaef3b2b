#pragma once

#include "config/EditorConfig.h"

#include <QObject>
#include <QString>

class QsciScintilla;

// Carries the settings of "Editor.ini" into one editor control. The options
// that Scintilla has no switch for (group undo, Alt for column selection,
// drag-and-drop editing, trimming on save) live in an instance of this class
// that the editor owns; ApplyEditorSettings creates it on first use.
class TEditorSettings : public QObject
{
    Q_OBJECT

public:
    // Applies every editor setting in the fixed order: metrics and fonts,
    // gutter, colours, caret shapes and selection, then the option flags.
    // Previews of settings not yet stored pass their own values.
    static void ApplyEditorSettings(QsciScintilla* editor,
                                    const TEditorConfig::TValues& values = TEditorConfig::Values);

    // The colours of the settings last applied, with those the theme of the
    // editor's highlighter sets for its language over them. Nothing before
    // the first ApplyEditorSettings.
    static void ApplyColors(QsciScintilla* editor);

    // The editor's options as last applied; null before the first apply.
    static TEditorSettings* Of(const QsciScintilla* editor);

    // Whether the save path must trim trailing blanks of `editor`'s text.
    static bool TrimsTrailingSpaces(const QsciScintilla* editor);
    // Removes spaces and tabs before every line break and at the end.
    static QString TrimTrailingSpaces(const QString& text);

    bool GroupUndo() const { return FGroupUndo; }
    bool AltToColumn() const { return FAltToColumn; }
    bool DragDropEdit() const { return FDragDropEdit; }
    bool TrimSpaces() const { return FTrimSpaces; }
    bool ColumnSelection() const { return FColumnSelection; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TEditorSettings(QsciScintilla* editor);

    void ApplyFonts();
    void ApplyColors();
    void ApplySelectionMode();
    void ApplyOptions();
    void EditorModified(int position, int type);

    QsciScintilla* FEditor;
    TEditorConfig::TValues FValues;
    bool FGroupUndo = true;
    bool FAltToColumn = true;
    bool FDragDropEdit = true;
    bool FTrimSpaces = false;
    bool FColumnSelection = false;
};
