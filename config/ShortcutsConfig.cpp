/*
 * Keeps the user's key bindings in the [Shortcuts] section of "Shortcuts.ini", with command names
 * as keys and shortcut text as values. ShortcutText and ParseShortcut convert in each direction:
 * saving writes a fixed modifier order plus the key's portable name, and loading accepts any
 * portable form of a single key press. A blank value is handled separately. It parses as empty, so
 * LoadShortcuts drops it, while LoadClearedShortcuts returns exactly those names.
 */
#include "config/ShortcutsConfig.h"

#include "config/GeneralConfig.h"
#include "config/IniFile.h"

namespace {
const QString Section = QStringLiteral("Shortcuts");
} // namespace

QString TShortcutsConfig::GetConfigPath()
{
    return TGeneralConfig::GetUserConfigIniDir() + QStringLiteral("Shortcuts.ini");
}

QString TShortcutsConfig::ShortcutText(const QKeySequence& shortcut)
{
    // An empty sequence gives empty text, which SaveShortcuts stores as a blank value and
    // LoadClearedShortcuts later reports as cleared.
    if (shortcut.isEmpty())
        return {};
    // Only the first key press is used; any later presses in a chord are not written.
    const QKeyCombination combination = shortcut[0];
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    QString text;
    if (modifiers & Qt::ShiftModifier)
        text += QStringLiteral("Shift+");
    if (modifiers & Qt::ControlModifier)
        text += QStringLiteral("Ctrl+");
    if (modifiers & Qt::AltModifier)
        text += QStringLiteral("Alt+");
    if (modifiers & Qt::MetaModifier)
        text += QStringLiteral("Meta+");
    // The key's name is taken without modifiers, so the prefix order is always the one built
    // above. For example, Ctrl+Shift+Delete becomes "Shift+Ctrl+Del".
    return text + QKeySequence(combination.key()).toString(QKeySequence::PortableText);
}

QKeySequence TShortcutsConfig::ParseShortcut(const QString& text)
{
    // Surrounding blanks are trimmed first, so " Ctrl+S " parses like "Ctrl+S".
    const QKeySequence shortcut = QKeySequence::fromString(text.trimmed(), QKeySequence::PortableText);
    // Chords ("Ctrl+K, Ctrl+D") and names Qt does not know are no shortcut.
    if (shortcut.count() != 1 || shortcut[0].key() == Qt::Key_unknown || shortcut[0].key() == 0)
        return {};
    return shortcut;
}

TShortcutsConfig::TShortcuts TShortcutsConfig::LoadShortcuts()
{
    const TIniFile ini(GetConfigPath());
    TShortcuts shortcuts;
    for (const QString& name : ini.ReadSection(Section)) {
        const QKeySequence shortcut = ParseShortcut(ini.ReadString(Section, name, QString()));
        // Values that do not parse are skipped here, and LoadClearedShortcuts skips them too
        // because they are not blank. A value such as "Foo" therefore appears in neither list.
        if (!shortcut.isEmpty())
            shortcuts.append({name, shortcut});
    }
    return shortcuts;
}

QStringList TShortcutsConfig::LoadClearedShortcuts()
{
    const TIniFile ini(GetConfigPath());
    QStringList names;
    // Only values that are empty after trimming count as cleared.
    for (const QString& name : ini.ReadSection(Section))
        if (ini.ReadString(Section, name, QString()).trimmed().isEmpty())
            names.append(name);
    return names;
}

bool TShortcutsConfig::SaveShortcuts(const TShortcuts& shortcuts)
{
    TIniFile ini(GetConfigPath());
    // Erasing first means a command left out of `shortcuts` loses its stored key instead of
    // keeping the old one.
    ini.EraseSection(Section);
    for (const auto& [name, shortcut] : shortcuts)
        ini.WriteString(Section, name, ShortcutText(shortcut));
    return TGeneralConfig::UpdateIniFile(ini);
}

bool TShortcutsConfig::ResetShortcuts()
{
    TIniFile ini(GetConfigPath());
    // Only the [Shortcuts] section is erased; the file is still written, so other sections
    // survive.
    ini.EraseSection(Section);
    return TGeneralConfig::UpdateIniFile(ini);
}
