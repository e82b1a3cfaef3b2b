#pragma once

#include "syntax/EditorBuffer.h"

#include <QByteArray>
#include <QColor>
#include <QObject>
#include <QTimer>

class QsciScintilla;
class TEditorChangeWatch;

// Marks every occurrence of the selected word in an editor, case-sensitive,
// on a filled box. What is on screen is marked at once, the rest of the text
// in slices while the program idles, so selecting a word in a huge document
// never holds up typing. Its switch and colours are taken when it is made.
class TWordMarker : public QObject
{
    Q_OBJECT

public:
    // Gives `editor` a marker with the current settings.
    static TWordMarker* Install(QsciScintilla* editor);
    static TWordMarker* Of(const QsciScintilla* editor);

    static constexpr int BoxIndicator = 23;
    static constexpr int TextIndicator = 24;

    // Looks at the selection again.
    void Update();
    // The word being marked; empty when none.
    QByteArray Word() const { return FWord; }
    bool Searching() const { return FSlices.isActive(); }

private:
    TWordMarker(QsciScintilla* editor, bool enabled, const QColor& background, const QColor& foreground);

    void Clear();
    void Mark(TEditorBuffer::TRange range);
    void Continue();

    QsciScintilla* FEditor;
    bool FEnabled;
    QByteArray FWord;
    // The text left to mark: [FNext, FEnd), minus what was on screen.
    long FNext = 0;
    long FEnd = 0;
    TEditorBuffer::TRange FMarkedFirst;
    QTimer FSlices;
    bool FMarked = false;
    TEditorChangeWatch* FWatch = nullptr;
};
