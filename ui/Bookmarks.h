#pragma once

#include <QKeyCombination>
#include <QObject>

class QsciScintilla;

// Bookmarks 1 to 9 of an editor: markers on their lines, with the column the
// caret had when each was set. Alt+digit sets one and Ctrl+digit goes to it,
// in the editor itself (0 has no bookmark and types nothing either).
class TBookmarks : public QObject
{
    Q_OBJECT

public:
    // Installs the keys on `editor`; lives as long as the editor.
    static void InstallKeys(QsciScintilla* editor);
    // True for the keys an editor keeps for its bookmarks (Alt or Ctrl and a digit).
    static bool TakesKey(const QKeyCombination& key);

    // Clears bookmark `number` wherever it is and sets it at the caret.
    static void Set(QsciScintilla* editor, int number);
    // Moves the caret to bookmark `number`; false when it is not set.
    static bool Go(QsciScintilla* editor, int number);
    static bool IsSet(QsciScintilla* editor, int number);
    static void ClearAll(QsciScintilla* editor);
    static int Count(QsciScintilla* editor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TBookmarks(QsciScintilla* editor);

    QsciScintilla* FEditor;
};
