#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// "Shortcuts.ini": the user's keyboard shortcuts, section "Shortcuts", one key
// per command (its action's name) holding the shortcut text. The commands
// themselves live above this layer, so the class trades names and keys.
class TShortcutsConfig
{
public:
    TShortcutsConfig() = delete;

    using TShortcuts = QList<std::pair<QString, QKeySequence>>;

    static QString GetConfigPath();

    // "Shift+Ctrl+Alt+" in that order, then the key's name ("Del", "Space", "F11").
    static QString ShortcutText(const QKeySequence& shortcut);
    // Reads any letter case and modifier order; a text that names no single
    // key press reads as an empty sequence.
    static QKeySequence ParseShortcut(const QString& text);

    // The stored shortcuts that name a valid key press, in file order.
    static TShortcuts LoadShortcuts();
    // The commands stored with a blank value: their key was taken away.
    static QStringList LoadClearedShortcuts();
    // Replaces the section by `shortcuts`; false when the file could not be
    // written (already reported).
    static bool SaveShortcuts(const TShortcuts& shortcuts);
    // Forgets every stored shortcut: the defaults return at the next start.
    static bool ResetShortcuts();
};
