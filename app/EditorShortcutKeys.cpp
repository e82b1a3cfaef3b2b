#include "app/EditorShortcutKeys.h"

#include "app/ActionList.h"

#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QKeyEvent>

TEditorShortcutKeys::TEditorShortcutKeys(QsciScintilla* editor, const TActionList* actions)
    : QObject(editor)
    , FActions(actions)
{
    editor->installEventFilter(this);
}

void TEditorShortcutKeys::Install(QsciScintilla* editor, const TActionList* actions)
{
    new TEditorShortcutKeys(editor, actions);
}

bool TEditorShortcutKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const QKeySequence key(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const QAction* action : FActions->Actions()) {
        // Keys of the editor's own commands (the bookmarks) stay with it.
        if (action->shortcutContext() == Qt::WidgetShortcut || !action->isEnabled())
            continue;
        if (action->shortcuts().contains(key)) {
            // Not accepted: the window's shortcut runs instead of the key press.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
