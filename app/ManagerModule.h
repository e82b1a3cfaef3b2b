#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class QAction;
class QMenu;
class QMenuBar;
class QMimeData;
class TActionList;
class TBookmarkCommands;
class TChangeMonitor;
class TCommandGuard;
class TConfigCommands;
class TDialogsModule;
class TOptionsCommands;
class TDocumentPreview;
class TDocumentIndex;
class TDocumentIndex;
class TEditorModule;
class TEncodingCommands;
class TExportCommands;
class TFileCommands;
class TFileOpener;
class TLangHelpCommands;
class TFilesSearchCommands;
class THelpCommands;
class TMainForm;
class TPrintCommands;
class TManagerForm;
class TPluginCommands;
class TNavigationCommands;
class TRecentFilesCommands;
class TRecoveryJournal;
class TSearchCommands;
class TProgramLinkCommands;
class TRemoteCommands;
class TSyntaxCommands;
class TSyntaxModule;
class TTextEncoding;
class TViewCommands;

// The program's central module: it owns the open documents, knows the
// current one, and owns the action list, the menus and the commands classes
// that fill them. It lives from the main window's first activation until the
// main window closes.
class TManagerModule : public QObject
{
    Q_OBJECT

public:
    explicit TManagerModule(TMainForm* mainForm);
    ~TManagerModule() override;

    static TManagerModule* Instance();

    TMainForm* MainForm() const { return FMainForm; }
    bool InFullScreen() const { return FInFullScreen; }
    void SetInFullScreen(bool inFullScreen) { FInFullScreen = inFullScreen; }
    int CreationCount() const { return FCreationCount; }
    const QList<TEditorModule*>& EditorModules() const { return FEditorModules; }
    TEditorModule* CurrentModule() const { return FCurrentModule; }
    // Saving every document makes each current in turn.
    void SetCurrentModule(TEditorModule* module) { FCurrentModule = module; }
    bool ClosingProgram() const { return FClosingProgram; }
    void SetClosingProgram(bool closing) { FClosingProgram = closing; }

    TManagerForm* ManagerForm() const { return FManagerForm; }
    TDialogsModule* DialogsModule() const { return FDialogsModule; }
    TSyntaxModule* SyntaxModule() const { return FSyntaxModule; }
    TActionList* MainActions() const { return FMainActions; }
    // Work from outside (drops, forwarded command lines, closes) waits here
    // while a command runs.
    TCommandGuard* CommandGuard() const { return FCommandGuard; }
    QMenuBar* MainMenu() const { return FMainMenu; }

    TFileCommands* FileCommands() const { return FFileCommands; }
    TFileOpener* FileOpener() const { return FFileOpener; }
    TEncodingCommands* EncodingCommands() const { return FEncodingCommands; }
    TRecentFilesCommands* RecentFiles() const { return FRecentFiles; }
    TChangeMonitor* ChangeMonitor() const { return FChangeMonitor; }
    TViewCommands* ViewCommands() const { return FViewCommands; }
    TBookmarkCommands* BookmarkCommands() const { return FBookmarkCommands; }
    TExportCommands* ExportCommands() const { return FExportCommands; }
    TPluginCommands* PluginCommands() const { return FPluginCommands; }
    TSearchCommands* SearchCommands() const { return FSearchCommands; }
    TRemoteCommands* RemoteCommands() const { return FRemoteCommands; }
    TProgramLinkCommands* ProgramLinks() const { return FProgramLinks; }
    TPrintCommands* PrintCommands() const { return FPrintCommands; }
    TLangHelpCommands* LangHelpCommands() const { return FLangHelpCommands; }
    TDocumentPreview* DocumentPreview() const { return FDocumentPreview; }
    TSyntaxCommands* SyntaxCommands() const { return FSyntaxCommands; }
    TNavigationCommands* NavigationCommands() const { return FNavigationCommands; }
    TFilesSearchCommands* FilesSearchCommands() const { return FFilesSearchCommands; }
    THelpCommands* HelpCommands() const { return FHelpCommands; }
    TConfigCommands* ConfigCommands() const { return FConfigCommands; }
    TOptionsCommands* OptionsCommands() const { return FOptionsCommands; }
    TRecoveryJournal* RecoveryJournal() const { return FRecoveryJournal; }

    // Shows a message in the window title for a few seconds.
    void SetStatusMessage(const QString& message);

    // Carries changed settings into the running program: word wrap checks,
    // interface, behaviour, then the editor settings of every document.
    void ApplySettings();
    void ApplyEditorSettingsToAll();
    // Resets switched-off histories, rebuilds the recent menus, sets the timers.
    void ApplyBehaviourSettings();

    // Documents.
    TEditorModule* CreateNewEditor();
    // A document without a "New %d" number, for its creator to caption.
    TEditorModule* CreateEditor();
    // Frees a document and its tab; the caller keeps the list from staying empty.
    void RemoveEditor(TEditorModule* module);
    // Drops the only document when closing it would ask nothing and it holds
    // nothing but blanks.
    void DropLoneBlankDocument();
    // Ensures a document is open while the program runs.
    void EnsureDocument();
    void ActivateEditor(TEditorModule* module);
    void SetCurrentEditorFromActiveTab();
    TEditorModule* FindEditor(const QString& filePath) const;

    // Start-up sources of documents.
    void CreateFromFirstRun();
    void CreateFromClipboard();
    // `commandLine` starts with the executable, which is not opened.
    void CreateFromCommandLine(const QStringList& commandLine);
    void CreateFromNewInstance(const QStringList& parameters);
    // Opens the local files of a drop on the window or an editor.
    void OpenDropped(const QMimeData& data);
    // Reopens the last session's documents with their selections.
    void CreateFromSessionFiles();

    // The named entry points of the parts the manager wires together.
    QStringList OpenFiles(const QStringList& files, const TTextEncoding* encoding = nullptr);
    void OpenFile(const QString& filePath);
    bool OpeningFiles() const;
    bool CancelOpenFiles() const;
    void SetCancelOpenFiles(bool cancel);
    bool CloseAll();
    void UpdateEncodingDisplay();
    // Shows the current document in the preview pane, or hides the pane.
    void UpdateEditorPreview();
    // " UTF-8 (NB) ": the current document's encoding as the status bar shows it.
    QString EncodingCaption() const;
    // The name of the encoding menus' items that is checked.
    QString CheckedEncodingName(int menu) const;
    void UpdateTabsPopupFilesRecentMenu();
    void ExternalTimerTimer();
    void AutosaveTimerTimer();

    QAction* OptionsAction;

    // Menus.
    QMenu* FileMenu;
    QMenu* EditMenu;
    QMenu* FormatMenu;
    QMenu* TabsPopup;
    // The tabbed area's own menu.
    QMenu* ProgramPopup;
    QMenu* UserTabsPopup;
    QMenu* EditorPopup;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenus();
    void WireTabs();
    void ShowPopup(QMenu* menu, const QPoint& globalPos);
    void EditorTabsPressed(int index, Qt::MouseButton button, const QPoint& globalPos);
    void UserTabsPressed(int index, Qt::MouseButton button, const QPoint& globalPos);
    void AttachDefaultHighlighter(TEditorModule* module);

    TMainForm* FMainForm;
    TCommandGuard* FCommandGuard;
    bool FInFullScreen = false;
    int FCreationCount = 0;
    bool FClosingProgram = false;
    QList<TEditorModule*> FEditorModules;
    TEditorModule* FCurrentModule = nullptr;

    TActionList* FMainActions;
    TManagerForm* FManagerForm;
    TSyntaxModule* FSyntaxModule;
    TDialogsModule* FDialogsModule;
    TDocumentIndex* FDocumentIndex;
    QMenuBar* FMainMenu = nullptr;
    TFileCommands* FFileCommands = nullptr;
    TFileOpener* FFileOpener = nullptr;
    TRecentFilesCommands* FRecentFiles = nullptr;
    TViewCommands* FViewCommands = nullptr;
    TBookmarkCommands* FBookmarkCommands = nullptr;
    TSearchCommands* FSearchCommands = nullptr;
    TSyntaxCommands* FSyntaxCommands = nullptr;
    TNavigationCommands* FNavigationCommands = nullptr;
    THelpCommands* FHelpCommands = nullptr;
    TEncodingCommands* FEncodingCommands = nullptr;
    TChangeMonitor* FChangeMonitor = nullptr;
    TExportCommands* FExportCommands = nullptr;
    TPluginCommands* FPluginCommands = nullptr;
    TRemoteCommands* FRemoteCommands = nullptr;
    TProgramLinkCommands* FProgramLinks = nullptr;
    TPrintCommands* FPrintCommands = nullptr;
    TLangHelpCommands* FLangHelpCommands = nullptr;
    TDocumentPreview* FDocumentPreview = nullptr;
    TFilesSearchCommands* FFilesSearchCommands = nullptr;
    TConfigCommands* FConfigCommands = nullptr;
    TOptionsCommands* FOptionsCommands = nullptr;
    TRecoveryJournal* FRecoveryJournal = nullptr;
};
