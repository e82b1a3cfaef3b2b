/*
 * Carries configured editor values into a QsciScintilla and keeps the options Scintilla has no
 * switch for in a TEditorSettings object that is a direct child of the editor. ApplyEditorSettings
 * creates that object on first use and stores the values in FValues. It then applies tab width,
 * edge, fonts, colours, caret shapes, selection mode, wrap and option flags in that order.
 * ApplyColors(editor) can later re-run the colour step alone from the stored values. At run time
 * the object filters mouse events on the editor's viewport to remap modifiers and suppress drag
 * starts, and listens to SCN_MODIFIED to split undo steps when grouping is off.
 */
#include "syntax/EditorSettings.h"

#include "config/EditorConfig.h"
#include "config/WinColor.h"
#include "syntax/EditorBuffer.h"
#include "syntax/EditorCaret.h"
#include "syntax/EditorGutter.h"
#include "syntax/Highlighter.h"
#include "syntax/LongLineView.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>
#include <QMouseEvent>

#include <algorithm>

namespace {
using Sci = QsciScintillaBase;

using TSelectionMode = TEditorBuffer::TSelectionMode;

// Selection modes of the settings: 0 normal, 1 line, 2 column.
TSelectionMode ToSelectionMode(int mode)
{
    // Any value other than 1 or 2, negative or out-of-range ones included, falls back to stream
    // selection.
    switch (mode) {
    case 1:
        return TSelectionMode::Lines;
    case 2:
        return TSelectionMode::Rectangle;
    default:
        return TSelectionMode::Stream;
    }
}

// Font smoothing of the settings: 0 none, 1 anti-aliased, 2 sub-pixel.
int ToFontQuality(int smoothing)
{
    // Unknown values fall back to no smoothing.
    switch (smoothing) {
    case 1:
        return Sci::SC_EFF_QUALITY_ANTIALIASED;
    case 2:
        return Sci::SC_EFF_QUALITY_LCD_OPTIMIZED;
    default:
        return Sci::SC_EFF_QUALITY_NON_ANTIALIASED;
    }
}

// Only space and tab count as trailing blanks; other whitespace, such as a form feed or a
// non-breaking space, is kept.
bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}
} // namespace

TEditorSettings::TEditorSettings(QsciScintilla* editor)
    : QObject(editor)
    , FEditor(editor)
{
    setObjectName(QStringLiteral("EditorSettings"));
    // The filter goes on the viewport, which is the widget that receives the mouse events.
    FEditor->viewport()->installEventFilter(this);
    connect(FEditor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int, int, int, int, int, int, int) {
                EditorModified(position, type);
            });
}

TEditorSettings* TEditorSettings::Of(const QsciScintilla* editor)
{
    // Only a direct child is searched, so a TEditorSettings belonging to some nested widget is not
    // taken for the editor's own.
    return editor ? editor->findChild<TEditorSettings*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool TEditorSettings::TrimsTrailingSpaces(const QsciScintilla* editor)
{
    const TEditorSettings* settings = Of(editor);
    return settings && settings->FTrimSpaces;
}

QString TEditorSettings::TrimTrailingSpaces(const QString& text)
{
    QString result;
    result.reserve(text.size());
    qsizetype lineStart = 0;
    const qsizetype size = text.size();
    // The loop runs up to i == size so that the last line, which has no break after it, is trimmed
    // too. Each \r and each \n ends a line on its own, so a CRLF leaves an empty line between them
    // that needs no trimming. Example: "a \t\r\nb " gives "a\r\nb".
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && text[i] != u'\n' && text[i] != u'\r')
            continue;
        qsizetype end = i;
        while (end > lineStart && IsBlank(text[end - 1]))
            --end;
        result.append(QStringView(text).mid(lineStart, end - lineStart));
        if (i < size)
            result.append(text[i]);
        lineStart = i + 1;
    }
    return result;
}

void TEditorSettings::ApplyEditorSettings(QsciScintilla* editor, const TEditorConfig::TValues& values)
{
    TEditorSettings* settings = Of(editor);
    // The new object is parented to the editor, so it lives as long as the editor and Of finds it
    // on every later call.
    if (!settings)
        settings = new TEditorSettings(editor);
    // The values are stored first so that ApplyFonts, ApplyColors and later ApplyColors(editor)
    // calls all read this set, including preview values that have not been saved.
    settings->FValues = values;

    // A tab width below 1 is raised to 1, and a right edge of 0 or less hides the edge line.
    editor->setTabWidth(std::max(values.TabWidth, 1));
    editor->setEdgeColumn(std::max(values.RightEdge, 0));
    editor->setEdgeMode(values.RightEdge > 0 ? QsciScintilla::EdgeLine : QsciScintilla::EdgeNone);
    settings->ApplyFonts();
    settings->ApplyColors();

    TEditorCaret::Of(editor)->SetShapes(values.InsertCaret, values.OverwriteCaret);
    settings->ApplySelectionMode();
    TLongLineView::SetWrapMode(editor, values.Wordwrap ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);

    settings->ApplyOptions();
}

void TEditorSettings::ApplyFonts()
{
    const TEditorConfig::TValues& values = FValues;
    // The name stays as configured; fontconfig picks the face that stands in.
    QFont font(values.FontName);
    font.setPointSize(std::max(values.FontSize, 1));
    if (QsciLexer* lexer = FEditor->lexer()) {
        lexer->setDefaultFont(font);
        lexer->setFont(font);
    } else {
        FEditor->setFont(font);
    }
    TEditorBuffer(FEditor).SetFontQuality(ToFontQuality(values.FontSmoothing));
    // Scintilla pads above and below the text; the setting is the sum.
    const int spacing = values.LineSpacing;
    // The odd remainder goes above the text: a spacing of 5 gives an extra ascent of 3 and an
    // extra descent of 2, while a spacing of 4 gives 2 and 2.
    FEditor->setExtraAscent(spacing - spacing / 2);
    FEditor->setExtraDescent(spacing / 2);
}

void TEditorSettings::ApplyColors(QsciScintilla* editor)
{
    // Does nothing for an editor that has had no ApplyEditorSettings, since it has no stored
    // values to apply.
    if (TEditorSettings* settings = Of(editor))
        settings->ApplyColors();
}

void TEditorSettings::ApplyColors()
{
    const TEditorConfig::TValues& values = FValues;
    const THighlighter* highlighter = THighlighter::Of(FEditor);
    const TEditorLook look = highlighter ? highlighter->EditorLook() : TEditorLook();
    // A colour of the highlighter's look wins when it is valid; otherwise the configured colour
    // value is converted through TWinColor.
    const auto color = [](const QColor& themed, int configured) {
        return themed.isValid() ? themed : TWinColor::ToQColor(configured);
    };
    const QColor background = color(look.Background, values.Background);
    const QColor foreground = color(look.Foreground, values.Foreground);
    if (QsciLexer* lexer = FEditor->lexer()) {
        // The theme of the highlighter is loaded over these afterwards.
        lexer->setDefaultPaper(background);
        lexer->setDefaultColor(foreground);
        lexer->setPaper(background);
        lexer->setColor(foreground);
    } else {
        FEditor->setPaper(background);
        FEditor->setColor(foreground);
        // Without a lexer, the foreground of STYLE_DEFAULT is set through the buffer as well as
        // through the editor's own colour.
        TEditorBuffer(FEditor).SetStyleForeground(Sci::STYLE_DEFAULT, foreground);
    }
    FEditor->setEdgeColor(TWinColor::ToQColor(values.RightEdgeColor));
    // The caret-line highlight is always on; only its colour comes from the look or from the
    // settings.
    FEditor->setCaretLineVisible(true);
    FEditor->setCaretLineBackgroundColor(color(look.ActiveLine, values.ActiveLine));
    // When the look has no caret colour, the caret takes the text foreground rather than any
    // configured value.
    FEditor->setCaretForegroundColor(look.Caret.isValid() ? look.Caret : foreground);
    FEditor->setSelectionBackgroundColor(color(look.SelBackground, values.SelBackground));
    FEditor->setSelectionForegroundColor(color(look.SelForeground, values.SelForeground));

    // Every field of the gutter settings is filled below, so nothing from an earlier Apply carries
    // over.
    TEditorGutter::TSettings gutter;
    gutter.Visible = values.GutterVisible;
    gutter.Autosize = values.GutterAutosize;
    gutter.ShowNumbers = values.GutterShowNumbers;
    gutter.LeadingZeros = values.GutterLeadingZeros;
    gutter.ZeroStart = values.GutterZeroStart;
    gutter.BorderStyle = values.GutterBorderStyle;
    gutter.DigitCount = values.GutterDigitCount;
    gutter.Background = color(look.GutterBackground, values.GutterBackground);
    gutter.Foreground = color(look.GutterForeground, values.GutterForeground);
    // A themed gutter is one flat colour, its border included: its
    // background under a white gradient, which leaves the numbers as they are.
    const bool themed = look.GutterBackground.isValid();
    gutter.Border = color(look.GutterBackground, values.GutterBorder);
    gutter.GradientStart = themed ? QColor(Qt::white) : TWinColor::ToQColor(values.GutterGradientStart);
    gutter.GradientEnd = themed ? QColor(Qt::white) : TWinColor::ToQColor(values.GutterGradientEnd);
    gutter.FontName = values.GutterFontName;
    gutter.FontSize = values.GutterFontSize;
    // TEditorGutter::Of creates the gutter on first use, so the first colour pass is also what
    // creates the gutter.
    TEditorGutter::Of(FEditor)->Apply(gutter);
}

void TEditorSettings::ApplySelectionMode()
{
    const int mode = FValues.SelMode;
    // Column mode is remembered because the mouse filter forces column selection with it, whatever
    // the modifiers.
    FColumnSelection = mode == 2;
    TEditorBuffer(FEditor).SetSelectionMode(ToSelectionMode(mode));
}

void TEditorSettings::ApplyOptions()
{
    const TEditorConfig::TValues& values = FValues;
    // These flags are read later: by EditorModified, by eventFilter and, through
    // TrimsTrailingSpaces, by the save path.
    FGroupUndo = values.GroupUndo;
    FAltToColumn = values.AltToColumn;
    FDragDropEdit = values.DragDropEdit;
    FTrimSpaces = values.TrimSpaces;
    TEditorBuffer(FEditor).SetMouseRectangleSwitch(values.AltToColumn);
    FEditor->setAutoIndent(values.AutoIndent);
    FEditor->setWhitespaceVisibility(values.SpecialChars ? QsciScintilla::WsVisible : QsciScintilla::WsInvisible);
    FEditor->setEolVisibility(values.SpecialChars);
    // Tab-to-spaces is the inverse of Scintilla's use-tabs switch.
    FEditor->setIndentationsUseTabs(!values.TabToSpaces);
}

void TEditorSettings::EditorModified(int, int type)
{
    // Scintilla merges runs of typing into one undo step; an empty undo
    // group after each change keeps every change a step of its own.
    if (FGroupUndo || !(type & (Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT)) || !(type & Sci::SC_PERFORMED_USER))
        return;
    FEditor->beginUndoAction();
    FEditor->endUndoAction();
}

bool TEditorSettings::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the editor is asked for nothing while it is destroyed.
    const QEvent::Type type = event->type();
    // Only the four mouse event kinds on the viewport are handled; every other event passes
    // through untouched.
    if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove
         && type != QEvent::MouseButtonRelease)
        || watched != FEditor->viewport())
        return QObject::eventFilter(watched, event);

    auto* mouse = static_cast<QMouseEvent*>(event);
    const Qt::KeyboardModifiers modifiers = mouse->modifiers();
    // QScintilla selects a column when Ctrl is down (Alt belongs to the
    // window manager on X11); the settings decide which key does it here.
    const bool column = FColumnSelection || ((modifiers & Qt::AltModifier) && FAltToColumn);
    // When column selection applies, Alt is swapped for Ctrl; otherwise both are stripped, so a
    // plain Ctrl drag never selects a column. Example: an Alt drag with AltToColumn on reaches
    // QScintilla as a Ctrl drag.
    const Qt::KeyboardModifiers passed = column ? (modifiers & ~Qt::AltModifier) | Qt::ControlModifier
                                                : modifiers & ~(Qt::AltModifier | Qt::ControlModifier);
    // The event is changed in place, and only when the modifiers differ; QScintilla then receives
    // it with the new modifiers.
    if (passed != modifiers)
        mouse->setModifiers(passed);

    // Without drag-and-drop editing a press in the selection starts a new
    // selection instead of a drag.
    if (type == QEvent::MouseButtonPress && !FDragDropEdit && mouse->button() == Qt::LeftButton
        && !(modifiers & Qt::ShiftModifier)) {
        TEditorBuffer buffer(FEditor);
        // A negative position means the point lies on no character, and the loop below is then
        // skipped.
        const long position = buffer.PositionAt(mouse->position().toPoint());
        const int selections = buffer.SelectionCount();
        for (int i = 0; position >= 0 && i < selections; ++i) {
            const TEditorBuffer::TRange range = buffer.SelectedRange(i);
            // Empty selections are ignored, and the end is exclusive. The selection collapses to
            // the caret, but the press still goes on to QScintilla, which then starts a fresh
            // selection instead of a drag.
            if (range.Start < range.End && position >= range.Start && position < range.End) {
                buffer.SetEmptySelection(buffer.Caret());
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
