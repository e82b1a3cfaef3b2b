#include "app/Shortcuts.h"

#include "app/ActionList.h"
#include "config/ShortcutsConfig.h"

#include <QAction>
#include <QHash>
#include <QMenuBar>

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

QStringList TShortcuts::Clashes(const TActionList& actions, const QMenuBar* menuBar)
{
    QList<QKeySequence> keys;
    QHash<QKeySequence, QStringList> owners;
    const auto own = [&](const QKeySequence& key, const QString& owner) {
        if (key.isEmpty())
            return;
        if (!owners.contains(key))
            keys.append(key);
        owners[key].append(owner);
    };
    for (const QAction* action : actions.Actions())
        for (const QKeySequence& key : action->shortcuts())
            own(key, action->objectName());
    if (menuBar)
        for (const QAction* menu : menuBar->actions())
            if (menu->isVisible())
                own(QKeySequence::mnemonic(menu->text()), QStringLiteral("menu ") + QString(menu->text()).remove(u'&'));
    QStringList clashes;
    for (const QKeySequence& key : std::as_const(keys))
        if (owners.value(key).size() > 1)
            clashes.append(key.toString() + QStringLiteral(": ") + owners.value(key).join(QStringLiteral(", ")));
    return clashes;
}

bool TShortcuts::WarnClashes(const TActionList& actions, const QMenuBar* menuBar)
{
    const QStringList clashes = Clashes(actions, menuBar);
    for (const QString& clash : clashes)
        qWarning("Key answered by more than one command, so by none: %s", qPrintable(clash));
    return clashes.isEmpty();
}
