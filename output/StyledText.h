#pragma once

#include "syntax/EditorBuffer.h"

#include <QByteArray>
#include <QList>
#include <QMap>

class QsciScintilla;

// A document's text with the styles its highlighter gave it and how each of
// those styles looks: what the exporters write out, taken from the control
// once so that they need nothing else of it.
class TStyledText
{
public:
    using TStyleLook = TEditorBuffer::TStyleLook;

    // The whole text, styled as painting would style it.
    static TStyledText FromEditor(QsciScintilla* editor);

    // UTF-8.
    QByteArray Text;
    // Cover Text without gaps, in order.
    QList<TEditorBuffer::TStyleRun> Runs;
    // The look of every style in Runs and of the default style.
    QMap<int, TStyleLook> Looks;
    int TabWidth = 8;

    const TStyleLook& DefaultLook() const;
    // True when `style` looks other than the default style, so it needs
    // marking up of its own.
    bool Differs(int style) const;
};
