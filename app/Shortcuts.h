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

    // The actions the user may give a key, in list order: the command table's,
    // with or without a key, and any other with a key of the window. Keys an
    // editor takes itself (the bookmarks) are shown in menus only and stay out.
    static QList<QAction*> EditableActions(const TActionList& actions);
    // The first editable action other than `except` that has `shortcut`.
    static QAction* Owner(const TActionList& actions, const QKeySequence& shortcut, const QAction* except = nullptr);

    // True for a key that types or edits in the editor: one without Ctrl, Alt
    // or Meta, other than the function keys and the like and Shift+Space.
    static bool TypesText(const QKeySequence& shortcut);
    // Whatever else answers `shortcut` if `action` had it: another command,
    // the bookmarks, a menu of the menu bar or the editor. Its caption, or
    // empty when the key is free for `action`.
    // True when `shortcut` is the editor's own key of what `action` does (Del for Delete).
    static bool IsOwnEditorKey(const QAction* action, const QKeySequence& shortcut);
    static QString KeyOwner(const TActionList& actions, const QKeySequence& shortcut, const QAction* action);

    // Gives every action named in "Shortcuts.ini" its stored key; a blank
    // value takes the key away. Where two actions end up with one key, the
    // first in list order keeps it (Qt gives a key that two actions share to
    // neither) and the other remembers it as its lost key.
    static void Load(const TActionList& actions);
    // Writes the current key of every editable action, changed or not; an
    // action without one is written blank, or with the key it lost at load,
    // so no command drops out of the file.
    static bool Save(const TActionList& actions);
    static QKeySequence LostShortcut(const QAction* action);
    static void ForgetLostShortcut(QAction* action);

    // Each key that two or more actions or menu-bar mnemonics answer, with
    // its owners ("Alt+S: SaveAsAction, menu Search"): Qt runs none of them.
    static QStringList Clashes(const TActionList& actions, const QMenuBar* menuBar);
    // Logs each clash as a warning; true when there was none.
    static bool WarnClashes(const TActionList& actions, const QMenuBar* menuBar);
};
