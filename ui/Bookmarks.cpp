/*
 * Keeps each bookmark as an editor marker with the same number, and stores the caret column as a
 * dynamic property on the editor, one name per number. The static functions work on any editor
 * through TEditorBuffer. The instance that InstallKeys creates is an event filter parented to the
 * editor, and it turns Alt+digit and Ctrl+digit into Set and Go.
 */
#include "ui/Bookmarks.h"

#include "syntax/EditorBuffer.h"
#include "ui/BookmarkGlyphs.h"

#include <Qsci/qsciscintilla.h>
#include <QKeyEvent>

#include <algorithm>

namespace {
// The column each bookmark was set at, kept with the editor.
QByteArray ColumnProperty(int number)
{
    // Bookmark 3, for example, uses the property "bookmarkColumn3".
    return "bookmarkColumn" + QByteArray::number(number);
}

bool ValidNumber(int number)
{
    return number >= TBookmarkGlyphs::FirstBookmark && number <= TBookmarkGlyphs::LastBookmark;
}

int MarkerLine(QsciScintilla* editor, int number)
{
    return int(TEditorBuffer(editor).NextMarker(0, number));
}

// The bookmark a key sets (Alt) or visits (Ctrl): 1 to 9, 0 for the digit 0,
// -1 for any other key.
int DigitOfKey(const QKeyEvent* key, Qt::KeyboardModifier modifier)
{
    // The main keyboard's digits only.
    if (key->modifiers() != modifier || key->key() < Qt::Key_0 || key->key() > Qt::Key_9)
        return -1;
    // Alt+7 with Alt as the only modifier gives 7; Alt+Shift+7 fails the exact modifier test and
    // gives -1.
    return key->key() - Qt::Key_0;
}
} // namespace

TBookmarks::TBookmarks(QsciScintilla* editor)
    : QObject(editor)
    , FEditor(editor)
{
    // Being parented to the editor ties the filter's lifetime to it, so no pointer needs to be
    // kept.
    editor->installEventFilter(this);
}

void TBookmarks::InstallKeys(QsciScintilla* editor)
{
    new TBookmarks(editor);
}

bool TBookmarks::TakesKey(const QKeyCombination& key)
{
    // A throwaway key event lets this query use the same digit test as the filter.
    const QKeyEvent event(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    return DigitOfKey(&event, Qt::AltModifier) >= 0 || DigitOfKey(&event, Qt::ControlModifier) >= 0;
}

void TBookmarks::Set(QsciScintilla* editor, int number)
{
    if (!ValidNumber(number))
        return;
    int line = 0;
    int column = 0;
    editor->getCursorPosition(&line, &column);
    TEditorBuffer buffer(editor);
    // Clearing first keeps each number on one line only, so setting 2 on a new line moves it
    // there.
    buffer.ClearMarker(number);
    buffer.AddMarker(line, number);
    editor->setProperty(ColumnProperty(number), column);
}

bool TBookmarks::Go(QsciScintilla* editor, int number)
{
    if (!IsSet(editor, number))
        return false;
    const int line = MarkerLine(editor, number);
    // The column as set, or the line's end when the line got shorter.
    const int length = int(TEditorBuffer(editor).LineLength(line));
    // A stored column of 12 on a line now 5 long gives column 5; max keeps the upper bound from
    // going below 0.
    const int column = std::clamp(editor->property(ColumnProperty(number)).toInt(), 0, std::max(0, length));
    editor->setCursorPosition(line, column);
    editor->ensureCursorVisible();
    return true;
}

bool TBookmarks::IsSet(QsciScintilla* editor, int number)
{
    return ValidNumber(number) && MarkerLine(editor, number) >= 0;
}

void TBookmarks::ClearAll(QsciScintilla* editor)
{
    for (int number = TBookmarkGlyphs::FirstBookmark; number <= TBookmarkGlyphs::LastBookmark; ++number)
        TEditorBuffer(editor).ClearMarker(number);
}

int TBookmarks::Count(QsciScintilla* editor)
{
    int count = 0;
    for (int number = TBookmarkGlyphs::FirstBookmark; number <= TBookmarkGlyphs::LastBookmark; ++number)
        count += IsSet(editor, number) ? 1 : 0;
    return count;
}

bool TBookmarks::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    // ShortcutOverride comes before KeyPress when shortcuts might claim the key, so both are
    // handled or a window shortcut could take it.
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const int toSet = DigitOfKey(key, Qt::AltModifier);
    const int toVisit = DigitOfKey(key, Qt::ControlModifier);
    if (toSet < 0 && toVisit < 0)
        return QObject::eventFilter(watched, event);
    // The editor keeps these keys from the window's shortcuts.
    if (type == QEvent::ShortcutOverride) {
        // Accepting the override asks Qt to deliver the key to the editor instead of firing a
        // shortcut; returning false lets the event go on.
        event->accept();
        return false;
    }
    // The digit 0 gives 0 here, which Set and Go reject through ValidNumber, but the key is still
    // consumed.
    if (toSet >= 0)
        Set(FEditor, toSet);
    else
        Go(FEditor, toVisit);
    // Returning true swallows the key, so the editor never inserts the digit.
    return true;
}
