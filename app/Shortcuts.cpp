/*
 * Decides which actions of the action list the user may give a key, applies and saves the user's
 * keys through TShortcutsConfig, and reports what else answers a key. EditableActions is the
 * common filter: Owner, Load and Save all walk its result in list order. Load first applies stored
 * and cleared keys, then makes a second pass so that no two editable actions keep one key. Each
 * action that loses its key keeps it in a dynamic property, and Save writes that kept key back
 * instead of a blank. KeyOwner and Clashes look wider than the editable actions, at every action's
 * shortcuts, menu-bar mnemonics and, for KeyOwner, the bookmarks and the editor's own keys.
 */
#include "app/Shortcuts.h"

#include "app/ActionList.h"
#include "app/CommandIds.h"
#include "app/EditorModule.h"
#include "app/MenuContainer.h"
#include "config/ShortcutsConfig.h"
#include "ui/Bookmarks.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QMenuBar>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {
// The commands of the shortcuts table, which the user may give a key even
// when they have none by default.
const char* const TableCommands[] = {
    TCommandIds::ExitAction,         TCommandIds::FullScreenAction,     TCommandIds::OnTopAction,
    TCommandIds::OpenTabsAction,     TCommandIds::BrotherFilesAction,   TCommandIds::NewAction,
    TCommandIds::OpenFileAction,     TCommandIds::RemoteFileAction,     TCommandIds::OpenUrlAction,
    TCommandIds::OpenDirectoryAction, TCommandIds::SaveAction,          TCommandIds::SaveAsAction,
    TCommandIds::SaveAllAction,      TCommandIds::CloseAction,          TCommandIds::CloseAllAction,
    TCommandIds::CloseOthersAction,  TCommandIds::OptionsAction,        TCommandIds::CutAction,
    TCommandIds::PasteAction,        TCommandIds::CopyAction,           TCommandIds::SelectAllAction,
    TCommandIds::DeleteAction,       TCommandIds::PrintAction,          TCommandIds::SearchAction,
    TCommandIds::ReplaceAction,      TCommandIds::SearchNextAction,     TCommandIds::SearchPrevAction,
    TCommandIds::PrintPreviewAction, TCommandIds::RapidSearchAction,    TCommandIds::RapidReplaceAction,
    TCommandIds::UndoAction,         TCommandIds::RedoAction,           TCommandIds::ExportToHTMLAction,
    TCommandIds::ExportToRTFAction,  TCommandIds::ExportToTEXAction,    TCommandIds::ExportToPDFAction,
    TCommandIds::SearchInFilesAction, TCommandIds::ReplaceInFilesAction, TCommandIds::LangHelpAction,
    TCommandIds::MenuWordwrapAction, TCommandIds::EditorFontAction,     TCommandIds::StatusBarAction,
    TCommandIds::MainMenuAction,     TCommandIds::EditorPreviewAction,  TCommandIds::CodeCompletionAction,
    TCommandIds::CodeProposalAction,
};

// Commands that do what one of the editor's own commands does: they may
// have its keys (Del deletes either way).
const std::pair<const char*, QsciCommand::Command> EditorEquivalents[] = {
    {TCommandIds::DeleteAction, QsciCommand::Delete},     {TCommandIds::CutAction, QsciCommand::SelectionCut},
    {TCommandIds::CopyAction, QsciCommand::SelectionCopy}, {TCommandIds::PasteAction, QsciCommand::Paste},
    {TCommandIds::UndoAction, QsciCommand::Undo},         {TCommandIds::RedoAction, QsciCommand::Redo},
};

// Name of the dynamic QAction property that holds the key an action gave up in Load. Save and
// LostShortcut read it, and ForgetLostShortcut clears it.
constexpr const char* LostShortcutProperty = "lostShortcut";

bool InTable(const QAction* action)
{
    // The match against the table is exact and case-sensitive on the object name, unlike the
    // case-blind names Load reads from the settings.
    const QString name = action->objectName();
    return std::any_of(std::begin(TableCommands), std::end(TableCommands),
                       [&](const char* command) { return name == QLatin1String(command); });
}

QString Caption(const QAction* action)
{
    // Every '&' is dropped, so a caption such as "E&xit" reads "Exit".
    return QString(action->text()).remove(u'&');
}

QString Translate(const char* text)
{
    return QCoreApplication::translate("TShortcuts", text);
}

// The editor command whose key `shortcut` is, or -1.
int EditorCommand(const QKeySequence& shortcut)
{
    // A linear scan of the editor's key pairs in which the first match wins. Callers test for a
    // result of -1 or more, since -1 means no editor command has the key.
    for (const auto& [key, command] : TEditorModule::EditorKeys())
        if (key == shortcut)
            return command;
    return -1;
}

bool IsEditorEquivalent(const QAction* action, int command)
{
    // True only when one pair matches on both counts, for example DeleteAction with
    // QsciCommand::Delete. CutAction with QsciCommand::Delete is false.
    return std::any_of(std::begin(EditorEquivalents), std::end(EditorEquivalents), [&](const auto& equivalent) {
        return action->objectName() == QLatin1String(equivalent.first) && equivalent.second == command;
    });
}

const QMenuBar* MenuBar(const TActionList& actions)
{
    // Null when there is no main-menu container or its host is not a QMenuBar. Callers then skip
    // the mnemonic checks.
    const TMenuContainer* container = actions.MenuContainer(QString::fromLatin1(TMenuIds::MainMenu));
    return container ? qobject_cast<const QMenuBar*>(container->Host()) : nullptr;
}
} // namespace

QList<QAction*> TShortcuts::EditableActions(const TActionList& actions)
{
    QList<QAction*> editable;
    // Actions with Qt::WidgetShortcut are left out because they fire only inside their own widget.
    // Table actions stay in even without a key, while any other action stays in only while it has
    // one.
    for (QAction* action : actions.Actions())
        if (action->shortcutContext() != Qt::WidgetShortcut && (InTable(action) || !action->shortcut().isEmpty()))
            editable.append(action);
    return editable;
}

QAction* TShortcuts::Owner(const TActionList& actions, const QKeySequence& shortcut, const QAction* except)
{
    // An empty sequence never matches, or else every keyless table action would count as its
    // owner.
    if (shortcut.isEmpty())
        return nullptr;
    for (QAction* action : EditableActions(actions))
        if (action != except && action->shortcut() == shortcut)
            return action;
    return nullptr;
}

bool TShortcuts::TypesText(const QKeySequence& shortcut)
{
    if (shortcut.isEmpty())
        return false;
    // Only the first key of the sequence is examined, so in a chord only its first step decides
    // the result.
    const QKeyCombination combination = shortcut[0];
    // The keypad flag is removed, so a number-pad key counts the same as its main-keyboard twin.
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers() & ~Qt::KeypadModifier;
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int key = combination.key();
    const bool functionKey = (key >= Qt::Key_F1 && key <= Qt::Key_F35) || key == Qt::Key_Pause
                             || key == Qt::Key_Print || key == Qt::Key_Help || key == Qt::Key_ScrollLock;
    if (functionKey)
        return false;
    // In Qt, printable keys have codes below Qt::Key_Escape and special keys start there. Shift+A
    // therefore types text, while Shift+Left and Shift+Space do not.
    if (modifiers == Qt::ShiftModifier)
        // Shift types capitals and signs; Space with it is a habit of code proposals.
        return key != Qt::Key_Space && key < Qt::Key_Escape;
    // What is left has no modifier, or only the keypad flag, and is not a function key, so plain
    // Left or Delete also counts as editing.
    return true;
}

bool TShortcuts::IsOwnEditorKey(const QAction* action, const QKeySequence& shortcut)
{
    const int command = EditorCommand(shortcut);
    return action && command >= 0 && IsEditorEquivalent(action, command);
}

QString TShortcuts::KeyOwner(const TActionList& actions, const QKeySequence& shortcut, const QAction* action)
{
    if (shortcut.isEmpty())
        return {};
    // Checks every action, not only the editable ones, and each of its shortcuts rather than just
    // the first. The order of the checks sets which owner gets reported: commands, then bookmarks,
    // then menu mnemonics, then the editor.
    for (const QAction* other : actions.Actions())
        if (other != action && other->shortcuts().contains(shortcut))
            return Caption(other);
    if (TBookmarks::TakesKey(shortcut[0]))
        return Translate("Bookmarks");
    if (const QMenuBar* menuBar = MenuBar(actions))
        for (const QAction* menu : menuBar->actions())
            if (menu->isVisible() && QKeySequence::mnemonic(menu->text()) == shortcut)
                return Translate("%1 menu").arg(Caption(menu));
    // When the key is the editor's own key for what `action` does, such as Del for DeleteAction,
    // no editor owner is reported and the key counts as free.
    if (const int command = EditorCommand(shortcut); command >= 0 && !IsOwnEditorKey(action, shortcut)) {
        // A temporary editor is built only to read the description of its standard command.
        QsciScintilla editor;
        const QsciCommand* editorCommand = editor.standardCommands()->find(QsciCommand::Command(command));
        return Translate("Editor - %1").arg(editorCommand ? editorCommand->description() : QString());
    }
    return {};
}

void TShortcuts::Load(const TActionList& actions)
{
    // Key names compare without regard to case, as everywhere in the settings files.
    QHash<QString, QKeySequence> stored;
    // Names are lower-cased, and for names that differ only in case the first stored entry is
    // kept.
    for (const auto& [name, shortcut] : TShortcutsConfig::LoadShortcuts())
        if (!stored.contains(name.toLower()))
            stored.insert(name.toLower(), shortcut);
    QSet<QString> cleared;
    for (const QString& name : TShortcutsConfig::LoadClearedShortcuts())
        cleared.insert(name.toLower());
    const QList<QAction*> editable = EditableActions(actions);
    for (QAction* action : editable) {
        const QString name = action->objectName().toLower();
        // A stored key wins over the cleared list when a name appears in both. Actions named in
        // neither keep their current key.
        if (const auto found = stored.constFind(name); found != stored.cend())
            action->setShortcut(*found);
        else if (cleared.contains(name))
            action->setShortcut(QKeySequence());
    }
    // This second pass runs only after every key is set, so a clash made by the stored keys is
    // caught too. In list order the first action with a key keeps it; a later one with the same
    // key is left keyless and its key moves into the property.
    QHash<QKeySequence, QAction*> owners;
    for (QAction* action : editable) {
        if (action->shortcut().isEmpty())
            continue;
        if (owners.contains(action->shortcut())) {
            action->setProperty(LostShortcutProperty, action->shortcut());
            action->setShortcut(QKeySequence());
        } else {
            owners.insert(action->shortcut(), action);
        }
    }
}

bool TShortcuts::Save(const TActionList& actions)
{
    TShortcutsConfig::TShortcuts shortcuts;
    for (QAction* action : EditableActions(actions))
        shortcuts.append({action->objectName(), action->shortcut().isEmpty() ? LostShortcut(action) : action->shortcut()});
    return TShortcutsConfig::SaveShortcuts(shortcuts);
}

QKeySequence TShortcuts::LostShortcut(const QAction* action)
{
    // An empty sequence when Load never set the property or ForgetLostShortcut cleared it.
    return action->property(LostShortcutProperty).value<QKeySequence>();
}

void TShortcuts::ForgetLostShortcut(QAction* action)
{
    action->setProperty(LostShortcutProperty, QVariant());
}

QStringList TShortcuts::Clashes(const TActionList& actions, const QMenuBar* menuBar)
{
    // `keys` keeps the order in which keys were first seen, which the hash alone does not, so the
    // report lists clashes in a repeatable order.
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
                own(QKeySequence::mnemonic(menu->text()), QStringLiteral("menu ") + Caption(menu));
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
