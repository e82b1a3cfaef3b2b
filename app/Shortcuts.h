#pragma once

#include <QKeySequence>
#include <QList>
#include <QStringList>

class QAction;
class QMenuBar;
class TActionList;

// The program's shortcuts over its action list: which actions the user may
// give a key, who owns a key, and loading and saving the user's keys.
class TShortcuts
{
public:
    TShortcuts() = delete;

    // The actions that carry a shortcut of the window, in list order. Keys an
    // editor takes itself (the bookmarks) are shown in menus only and stay out.
    static QList<QAction*> EditableActions(const TActionList& actions);
    // The first editable action other than `except` that has `shortcut`.
    static QAction* Owner(const TActionList& actions, const QKeySequence& shortcut, const QAction* except = nullptr);

    // Gives every action named in "Shortcuts.ini" its stored key. Where two
    // actions end up with one key, the first in list order keeps it: Qt gives
    // a key that two actions share to neither.
    static void Load(const TActionList& actions);
    // Writes the current key of every editable action, changed or not.
    static bool Save(const TActionList& actions);

    // Each key that two or more actions or menu-bar mnemonics answer, with
    // its owners ("Alt+S: SaveAsAction, menu Search"): Qt runs none of them.
    static QStringList Clashes(const TActionList& actions, const QMenuBar* menuBar);
    // Logs each clash as a warning; true when there was none.
    static bool WarnClashes(const TActionList& actions, const QMenuBar* menuBar);
};
