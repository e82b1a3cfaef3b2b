/*
 * Copies an editor's text, its style runs and the look of each style used into a value that the
 * exporters read without going back to the control.
 */
#include "output/StyledText.h"

#include <Qsci/qsciscintilla.h>

TStyledText TStyledText::FromEditor(QsciScintilla* editor)
{
    const TEditorBuffer buffer(editor);
    TStyledText styled;
    const QByteArrayView text = buffer.Text();
    styled.Text = QByteArray(text.data(), text.size());
    styled.Runs = buffer.StyleRuns({0, buffer.Length()});
    // The default style is looked up even when no run uses it, because DefaultLook is the base for
    // every comparison.
    styled.Looks.insert(TEditorBuffer::DefaultStyle, buffer.StyleLook(TEditorBuffer::DefaultStyle));
    for (const TEditorBuffer::TStyleRun& run : std::as_const(styled.Runs))
        if (!styled.Looks.contains(run.Style))
            styled.Looks.insert(run.Style, buffer.StyleLook(run.Style));
    styled.TabWidth = editor->tabWidth();
    return styled;
}

const TStyledText::TStyleLook& TStyledText::DefaultLook() const
{
    static const TStyleLook none;
    const auto found = Looks.constFind(TEditorBuffer::DefaultStyle);
    // Without an entry for the default style, a default-constructed look is returned.
    return found == Looks.cend() ? none : *found;
}

bool TStyledText::Differs(int style) const
{
    const auto found = Looks.constFind(style);
    if (found == Looks.cend())
        return false;
    const TStyleLook& look = *found;
    const TStyleLook& base = DefaultLook();
    // Font name and size are not compared, so a style that differs only in those counts as the
    // same as the default.
    return look.Foreground != base.Foreground || look.Background != base.Background || look.Bold != base.Bold
        || look.Italic != base.Italic || look.Underline != base.Underline;
}
