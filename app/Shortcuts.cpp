#include "app/Shortcuts.h"

#include "app/ActionList.h"
#include "config/ShortcutsConfig.h"

#include <QAction>
#include <QHash>

QList<QAction*> TShortcuts::EditableActions(const TActionList& actions)
{
    QList<QAction*> editable;
    for (QAction* action : actions.Actions())
        if (!action->shortcut().isEmpty() && action->shortcutContext() != Qt::WidgetShortcut)
            editable.append(action);
    return editable;
}

QAction* TShortcuts::Owner(const TActionList& actions, const QKeySequence& shortcut, const QAction* except)
{
    if (shortcut.isEmpty())
        return nullptr;
    for (QAction* action : EditableActions(actions))
        if (action != except && action->shortcut() == shortcut)
            return action;
    return nullptr;
}

void TShortcuts::Load(const TActionList& actions)
{
    // Key names compare without regard to case, as everywhere in the settings files.
    QHash<QString, QKeySequence> stored;
    for (const auto& [name, shortcut] : TShortcutsConfig::LoadShortcuts())
        if (!stored.contains(name.toLower()))
            stored.insert(name.toLower(), shortcut);
    // Only commands that have a key can get another one.
    for (QAction* action : EditableActions(actions))
        if (const auto found = stored.constFind(action->objectName().toLower()); found != stored.cend())
            action->setShortcut(*found);
    QHash<QKeySequence, QAction*> owners;
    for (QAction* action : EditableActions(actions)) {
        if (owners.contains(action->shortcut()))
            action->setShortcut(QKeySequence());
        else
            owners.insert(action->shortcut(), action);
    }
}

bool TShortcuts::Save(const TActionList& actions)
{
    TShortcutsConfig::TShortcuts shortcuts;
    for (QAction* action : EditableActions(actions))
        shortcuts.append({action->objectName(), action->shortcut()});
    return TShortcutsConfig::SaveShortcuts(shortcuts);
}
