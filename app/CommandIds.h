/*
 * Gathers the program's command and menu ids as inline constexpr char arrays, so every file that
 * includes this header shares one definition of each. TCommandIds holds action names, which
 * TActionList::Find compares exactly with objectName and answers with the first match, so no two
 * may be equal. TMenuIds holds container ids, the keys AddMenuContainer stores and MenuContainer
 * looks up, and dotted group ids.
 */
#pragma once

// The names the program's commands and menus are known by. A command's id is
// its action's objectName, under which its shortcut is stored; a menu's id
// names its container, and a group's id a place in it. Commands classes add
// their actions to groups, so the order of a menu never depends on which
// class was built first.
namespace TCommandIds {
// File
inline constexpr char NewAction[] = "NewAction";
// Each value repeats its constant's name letter for letter; changing one breaks the match with
// actions added under the old name and with shortcuts stored under it.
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
// Print
inline constexpr char PrintAction[] = "PrintAction";
inline constexpr char PrintPreviewAction[] = "PrintPreviewAction";
inline constexpr char PrintSelectionAction[] = "PrintSelectionAction";
inline constexpr char PrintConfigAction[] = "PrintConfigAction";
inline constexpr char PrintOptionsAction[] = "PrintOptionsAction";
// Export
inline constexpr char ExportToHTMLAction[] = "ExportToHTMLAction";
inline constexpr char ExportToRTFAction[] = "ExportToRTFAction";
inline constexpr char ExportToTEXAction[] = "ExportToTEXAction";
inline constexpr char ExportToPDFAction[] = "ExportToPDFAction";
// Remote
inline constexpr char RemoteFileAction[] = "RemoteFileAction";
inline constexpr char OpenUrlAction[] = "OpenUrlAction";
// Help
inline constexpr char UpdateAction[] = "UpdateAction";
// File
inline constexpr char ExitAction[] = "ExitAction";
// Edit
inline constexpr char OptionsAction[] = "OptionsAction";
// The headings in this list recur (File, Edit, Help) because nothing reads the order of these
// declarations: a command's place in a menu comes from the group it is added to.
inline constexpr char ProgramsOptionsAction[] = "ProgramsOptionsAction";
// Edit, the configuration's own commands (until the options dialog holds them)
inline constexpr char UserConfigExportAction[] = "UserConfigExportAction";
inline constexpr char UserConfigImportAction[] = "UserConfigImportAction";
// Edit
inline constexpr char LangHelpAction[] = "LangHelpAction";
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
// Add hands the shortcut to setShortcut without looking for another action that holds it, so
// keeping each key to one command, as above, rests on the defaults alone.
inline constexpr char RapidReplaceAction[] = "RapidReplaceAction";
inline constexpr char SearchAction[] = "SearchAction";
inline constexpr char ReplaceAction[] = "ReplaceAction";
inline constexpr char SearchNextAction[] = "SearchNextAction";
inline constexpr char SearchPrevAction[] = "SearchPrevAction";
inline constexpr char NextResultAction[] = "NextResultAction";
inline constexpr char PrevResultAction[] = "PrevResultAction";
inline constexpr char CloseSearchAction[] = "CloseSearchAction";
inline constexpr char CloseReplaceAction[] = "CloseReplaceAction";
// Edit: only shortcuts, in no menu
inline constexpr char CodeProposalAction[] = "CodeProposalAction";
// No container lists these, so only the key reaches them; Qt fires an action's shortcut only while
// the action is added to a widget, so each must still be added to one.
inline constexpr char CodeCompletionAction[] = "CodeCompletionAction";
inline constexpr char SearchInFilesAction[] = "SearchInFilesAction";
inline constexpr char ReplaceInFilesAction[] = "ReplaceInFilesAction";
// Format
inline constexpr char MenuWordwrapAction[] = "MenuWordwrapAction";
inline constexpr char EditorFontAction[] = "EditorFontAction";
// View
inline constexpr char FullScreenAction[] = "FullScreenAction";
inline constexpr char OnTopAction[] = "OnTopAction";
inline constexpr char MainMenuAction[] = "MainMenuAction";
inline constexpr char StatusBarAction[] = "StatusBarAction";
inline constexpr char EditorPreviewAction[] = "EditorPreviewAction";
inline constexpr char BrotherFilesAction[] = "BrotherFilesAction";
inline constexpr char OpenTabsAction[] = "OpenTabsAction";
// Status bar
inline constexpr char CaretVisibleAction[] = "CaretVisibleAction";
inline constexpr char EditorModifiedAction[] = "EditorModifiedAction";
inline constexpr char ExploreAction[] = "ExploreAction";
inline constexpr char WordwrapAction[] = "WordwrapAction";
inline constexpr char CapsLockAction[] = "CapsLockAction";
inline constexpr char NumLockAction[] = "NumLockAction";
// Help
inline constexpr char HelpAction[] = "HelpAction";
inline constexpr char HistoryAction[] = "HistoryAction";
inline constexpr char WebsiteAction[] = "WebsiteAction";
inline constexpr char SupportAction[] = "SupportAction";
inline constexpr char AboutAction[] = "AboutAction";
// Bookmarks, index 0 for bookmark 1
inline constexpr const char* SetMarkActions[] = {"SetMark1Action", "SetMark2Action", "SetMark3Action",
                                                 "SetMark4Action", "SetMark5Action", "SetMark6Action",
                                                 "SetMark7Action", "SetMark8Action", "SetMark9Action"};
// These are arrays of pointers, unlike the char arrays above, so std::size gives 9, the bookmark
// count, rather than a string length; bookmark 9 is GoMarkActions[8], and index 9 reads past the
// end.
inline constexpr const char* GoMarkActions[] = {"GoMark1Action", "GoMark2Action", "GoMark3Action",
                                                "GoMark4Action", "GoMark5Action", "GoMark6Action",
                                                "GoMark7Action", "GoMark8Action", "GoMark9Action"};
inline constexpr char ClearMarksAction[] = "ClearMarksAction";
} // namespace TCommandIds

namespace TMenuIds {
// Containers.
inline constexpr char MainMenu[] = "MainMenu";
// Constant names drop the suffix their values keep: File holds FileMenu. The value is what
// MenuContainer looks up, so a new container needs a value unique among these.
inline constexpr char File[] = "FileMenu";
inline constexpr char Edit[] = "EditMenu";
inline constexpr char Search[] = "SearchMenu";
inline constexpr char EditorSearch[] = "EditorSearchMenu";
inline constexpr char Format[] = "FormatMenu";
inline constexpr char View[] = "ViewMenu";
inline constexpr char Help[] = "HelpMenu";
inline constexpr char TabsPopup[] = "TabsPopup";
inline constexpr char UserTabsPopup[] = "UserTabsPopup";
inline constexpr char EditorPopup[] = "EditorPopup";
inline constexpr char ProgramPopup[] = "ProgramPopup";
// The bookmarks menu of the status bar, and its copies in the Edit menu and
// the editor's menu.
inline constexpr char MarksPopup[] = "MarksPopup";
// These are container ids. The constants EditMarksMenu and EditorMarksMenu further down are not
// these but group ids, Edit.Marks and Editor.Marks; pass the constant, not a string guessed from
// its name.
inline constexpr char EditMarks[] = "EditMarksMenu";
inline constexpr char EditorMarks[] = "EditorMarksMenu";

// Groups of the main menu bar, in order.
inline constexpr char MainFile[] = "Main.File";
inline constexpr char MainEdit[] = "Main.Edit";
inline constexpr char MainSearch[] = "Main.Search";
inline constexpr char MainFormat[] = "Main.Format";
inline constexpr char MainView[] = "Main.View";
inline constexpr char MainTools[] = "Main.Tools";
// MainTools and MainPlugins name places in the menu bar for menus that have no container id here.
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
// This is a group id despite the suffix; the submenu's container is EditMarks.
inline constexpr char EditMarksMenu[] = "Edit.Marks";
inline constexpr char EditRun[] = "Edit.Run";
inline constexpr char EditOptions[] = "Edit.Options";
inline constexpr char EditHelp[] = "Edit.Help";

// The Search menu and the editor's Search submenu share their groups.
inline constexpr char SearchRapid[] = "Search.Rapid";
inline constexpr char SearchAdvanced[] = "Search.Advanced";
inline constexpr char SearchResults[] = "Search.Results";
inline constexpr char SearchFiles[] = "Search.Files";

inline constexpr char FormatWrap[] = "Format.Wrap";
inline constexpr char FormatFont[] = "Format.Font";
inline constexpr char FormatEncoding[] = "Format.Encoding";
inline constexpr char FormatSyntax[] = "Format.Syntax";

inline constexpr char HelpGuide[] = "Help.Guide";
inline constexpr char HelpWeb[] = "Help.Web";
inline constexpr char HelpAbout[] = "Help.About";

inline constexpr char ViewWindow[] = "View.Window";
inline constexpr char ViewPanels[] = "View.Panels";
inline constexpr char ViewTabs[] = "View.Tabs";

inline constexpr char HelpUpdate[] = "Help.Update";

inline constexpr char TabsClose[] = "Tabs.Close";
inline constexpr char TabsOpen[] = "Tabs.Open";
inline constexpr char TabsPrint[] = "Tabs.Print";
inline constexpr char TabsExport[] = "Tabs.Export";
inline constexpr char TabsPlugins[] = "Tabs.Plugins";

inline constexpr char UserTabsClose[] = "UserTabs.Close";

inline constexpr char EditorUndo[] = "Editor.Undo";
inline constexpr char EditorClipboard[] = "Editor.Clipboard";
// It is named with Group because EditorSearch is already the container id; the Search groups above
// are the ones inside that submenu.
inline constexpr char EditorSearchGroup[] = "Editor.Search";
inline constexpr char EditorEncoding[] = "Editor.Encoding";
// This is a group id, like EditMarksMenu; the container is EditorMarks.
inline constexpr char EditorMarksMenu[] = "Editor.Marks";

inline constexpr char MarksSet[] = "Marks.Set";
inline constexpr char MarksGo[] = "Marks.Go";
inline constexpr char MarksClear[] = "Marks.Clear";
inline constexpr char EditorPlugins[] = "Editor.Plugins";
inline constexpr char EditorRun[] = "Editor.Run";
inline constexpr char EditorHelp[] = "Editor.Help";
inline constexpr char EditorSyntax[] = "Editor.Syntax";

inline constexpr char ProgramWindow[] = "Program.Window";
inline constexpr char ProgramPanels[] = "Program.Panels";
inline constexpr char ProgramTabs[] = "Program.Tabs";
inline constexpr char ProgramOptions[] = "Program.Options";
inline constexpr char ProgramPlugins[] = "Program.Plugins";
inline constexpr char ProgramUpdate[] = "Program.Update";
inline constexpr char ProgramHelp[] = "Program.Help";
inline constexpr char ProgramAbout[] = "Program.About";
} // namespace TMenuIds
