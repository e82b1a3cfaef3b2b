#pragma once

#include <QObject>

class QsciScintilla;
class TActionList;

// Lets the window's command keys past an editor. QScintilla claims every key
// that types a character (Shift+Space among them) before the window's
// shortcuts see it, so a command bound to such a key would never run.
class TEditorShortcutKeys : public QObject
{
    Q_OBJECT

public:
    static void Install(QsciScintilla* editor, const TActionList* actions);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TEditorShortcutKeys(QsciScintilla* editor, const TActionList* actions);

    const TActionList* FActions;
};
