#pragma once

// The names the program's commands and menus are known by. A command's id is
// its action's objectName, under which its shortcut is stored; a menu's id
// names its container, and a group's id a place in it. Commands classes add
// their actions to groups, so the order of a menu never depends on which
// class was built first.
namespace TCommandIds {
// File
inline constexpr char NewAction[] = "NewAction";
inline constexpr char OpenFileAction[] = "OpenFileAction";
inline constexpr char OpenDirectoryAction[] = "OpenDirectoryAction";
inline constexpr char SaveAction[] = "SaveAction";
inline constexpr char SaveAsAction[] = "SaveAsAction";
inline constexpr char SaveAllAction[] = "SaveAllAction";
inline constexpr char CloseAction[] = "CloseAction";
inline constexpr char CloseAllAction[] = "CloseAllAction";
inline constexpr char CloseOthersAction[] = "CloseOthersAction";
inline constexpr char CloseCurrentTabAction[] = "CloseCurrentTabAction";
inline constexpr char CloseAllTabsAction[] = "CloseAllTabsAction";
inline constexpr char ClearAllRecentAction[] = "ClearAllRecentAction";
// File
inline constexpr char ExitAction[] = "ExitAction";
// Edit
inline constexpr char OptionsAction[] = "OptionsAction";
// Edit
inline constexpr char UndoAction[] = "UndoAction";
inline constexpr char RedoAction[] = "RedoAction";
inline constexpr char CutAction[] = "CutAction";
inline constexpr char CopyAction[] = "CopyAction";
inline constexpr char PasteAction[] = "PasteAction";
inline constexpr char DeleteAction[] = "DeleteAction";
inline constexpr char SelectAllAction[] = "SelectAllAction";
// Search. Of the keys two commands shared by default, Ctrl+F is rapid
// search's (the editor font command has none) and Ctrl+Alt+R is replace in
// files' (To RTF has none): Qt runs neither command of a shared key.
inline constexpr char RapidSearchAction[] = "RapidSearchAction";
inline constexpr char RapidReplaceAction[] = "RapidReplaceAction";
inline constexpr char SearchAction[] = "SearchAction";
inline constexpr char ReplaceAction[] = "ReplaceAction";
inline constexpr char SearchNextAction[] = "SearchNextAction";
inline constexpr char SearchPrevAction[] = "SearchPrevAction";
inline constexpr char NextResultAction[] = "NextResultAction";
inline constexpr char PrevResultAction[] = "PrevResultAction";
inline constexpr char CloseSearchAction[] = "CloseSearchAction";
inline constexpr char CloseReplaceAction[] = "CloseReplaceAction";
// Format
inline constexpr char MenuWordwrapAction[] = "MenuWordwrapAction";
// View
inline constexpr char FullScreenAction[] = "FullScreenAction";
inline constexpr char OnTopAction[] = "OnTopAction";
inline constexpr char MainMenuAction[] = "MainMenuAction";
inline constexpr char StatusBarAction[] = "StatusBarAction";
// Status bar
inline constexpr char CaretVisibleAction[] = "CaretVisibleAction";
inline constexpr char EditorModifiedAction[] = "EditorModifiedAction";
inline constexpr char ExploreAction[] = "ExploreAction";
inline constexpr char WordwrapAction[] = "WordwrapAction";
inline constexpr char CapsLockAction[] = "CapsLockAction";
inline constexpr char NumLockAction[] = "NumLockAction";
} // namespace TCommandIds

namespace TMenuIds {
// Containers.
inline constexpr char MainMenu[] = "MainMenu";
inline constexpr char File[] = "FileMenu";
inline constexpr char Edit[] = "EditMenu";
inline constexpr char Search[] = "SearchMenu";
inline constexpr char EditorSearch[] = "EditorSearchMenu";
inline constexpr char Format[] = "FormatMenu";
inline constexpr char View[] = "ViewMenu";
inline constexpr char TabsPopup[] = "TabsPopup";
inline constexpr char UserTabsPopup[] = "UserTabsPopup";
inline constexpr char EditorPopup[] = "EditorPopup";
inline constexpr char ProgramPopup[] = "ProgramPopup";

// Groups of the main menu bar, in order.
inline constexpr char MainFile[] = "Main.File";
inline constexpr char MainEdit[] = "Main.Edit";
inline constexpr char MainSearch[] = "Main.Search";
inline constexpr char MainFormat[] = "Main.Format";
inline constexpr char MainView[] = "Main.View";
inline constexpr char MainTools[] = "Main.Tools";
inline constexpr char MainPlugins[] = "Main.Plugins";
inline constexpr char MainHelp[] = "Main.Help";

// Groups of the menus, each in order.
inline constexpr char FileOpen[] = "File.Open";
inline constexpr char FileSave[] = "File.Save";
inline constexpr char FilePrint[] = "File.Print";
inline constexpr char FileExport[] = "File.Export";
inline constexpr char FileClose[] = "File.Close";
inline constexpr char FileExit[] = "File.Exit";

inline constexpr char EditUndo[] = "Edit.Undo";
inline constexpr char EditClipboard[] = "Edit.Clipboard";
inline constexpr char EditOptions[] = "Edit.Options";

// The Search menu and the editor's Search submenu share their groups.
inline constexpr char SearchRapid[] = "Search.Rapid";
inline constexpr char SearchAdvanced[] = "Search.Advanced";
inline constexpr char SearchResults[] = "Search.Results";
inline constexpr char SearchFiles[] = "Search.Files";

inline constexpr char FormatWrap[] = "Format.Wrap";
inline constexpr char FormatEncoding[] = "Format.Encoding";

inline constexpr char ViewWindow[] = "View.Window";
inline constexpr char ViewPanels[] = "View.Panels";

inline constexpr char TabsClose[] = "Tabs.Close";
inline constexpr char TabsOpen[] = "Tabs.Open";

inline constexpr char UserTabsClose[] = "UserTabs.Close";

inline constexpr char EditorUndo[] = "Editor.Undo";
inline constexpr char EditorClipboard[] = "Editor.Clipboard";
inline constexpr char EditorSearchGroup[] = "Editor.Search";
inline constexpr char EditorEncoding[] = "Editor.Encoding";

inline constexpr char ProgramWindow[] = "Program.Window";
inline constexpr char ProgramPanels[] = "Program.Panels";
inline constexpr char ProgramOptions[] = "Program.Options";
} // namespace TMenuIds
