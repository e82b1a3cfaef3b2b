#pragma once

#include <QObject>

#include <functional>
#include <utility>

class QsciScintilla;

// Calls back when the caret or selection moved or the text changed. Painting
// indicators reports a content update too; that alone does not call back, so
// what paints them does not look again at its own painting.
class TEditorChangeWatch : public QObject
{
public:
    TEditorChangeWatch(QsciScintilla* editor, QObject* owner, std::function<void()> changed);

    // Whether the text changed since the last call.
    bool TakeTextChanged() { return std::exchange(FTextChanged, false); }

private:
    bool FTextChanged = false;
};
