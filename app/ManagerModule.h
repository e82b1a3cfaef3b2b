#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class QAction;
class QMenu;
class QMenuBar;
class QTimer;
class TActionList;
class TDialogsModule;
class TDocumentIndex;
class TEditorModule;
class TEncodingMenu;
class THighlighter;
class TMainForm;
class TManagerForm;
class TSyntaxModule;
class TTextEncoding;
class TViewCommands;

// The program's central module: it owns the open documents, knows the
// current one and carries every command. It lives from the main window's
// first activation until the main window closes.
class TManagerModule : public QObject
{
    Q_OBJECT

public:
    explicit TManagerModule(TMainForm* mainForm);
    ~TManagerModule() override;

    static TManagerModule* Instance();

    bool InFullScreen() const { return FInFullScreen; }
    void SetInFullScreen(bool inFullScreen) { FInFullScreen = inFullScreen; }
    int CreationCount() const { return FCreationCount; }
    const QList<TEditorModule*>& EditorModules() const { return FEditorModules; }
    TEditorModule* CurrentModule() const { return FCurrentModule; }
    bool ClosingProgram() const { return FClosingProgram; }
    void SetClosingProgram(bool closing) { FClosingProgram = closing; }
    bool OpeningFiles() const { return FOpeningFiles; }
    bool CancelOpenFiles() const { return FCancelOpenFiles; }
    void SetCancelOpenFiles(bool cancel) { FCancelOpenFiles = cancel; }

    TManagerForm* ManagerForm() const { return FManagerForm; }
    TDialogsModule* DialogsModule() const { return FDialogsModule; }
    TSyntaxModule* SyntaxModule() const { return FSyntaxModule; }
    TActionList* MainActions() const { return FMainActions; }
    TViewCommands* ViewCommands() const { return FViewCommands; }

    // Shows a message in the window title for a few seconds.
    void SetStatusMessage(const QString& message);

    // Carries changed settings into the running program: word wrap checks,
    // interface, behaviour, then the editor settings of every document.
    void ApplySettings();
    void ApplyEditorSettingsToAll();
    QMenuBar* MainMenu() const { return FMainMenu; }

    TEditorModule* CreateNewEditor();
    void SetCurrentEditorFromActiveTab();
    TEditorModule* FindEditor(const QString& filePath) const;

    // Start-up sources of documents.
    void CreateFromFirstRun();
    void CreateFromClipboard();
    // `commandLine` starts with the executable, which is not opened.
    void CreateFromCommandLine(const QStringList& commandLine);
    void CreateFromNewInstance(const QStringList& parameters);

    // Opens files and the files directly inside directories; `encoding` forces
    // one instead of detecting it. Returns the list as expanded and filtered.
    QStringList OpenFiles(const QStringList& files, const TTextEncoding* encoding = nullptr);
    void OpenFile(const QString& filePath);

    // Closes every document, asking about modified ones; false when one stays
    // open (the user cancelled, or a save failed).
    bool CloseAll();

    // " UTF-8 (NB) ": the current document's encoding as the status bar shows it.
    QString EncodingCaption() const { return FEncodingCaption; }
    // The name of the encoding menus' items that is checked.
    QString CheckedEncodingName(int menu) const;

    // Commands.
    QAction* NewAction;
    QAction* OpenFileAction;
    QAction* OpenDirectoryAction;
    QAction* SaveAction;
    QAction* SaveAsAction;
    QAction* SaveAllAction;
    QAction* CloseAction;
    QAction* CloseAllAction;
    QAction* CloseOthersAction;
    QAction* CloseCurrentTabAction;
    QAction* CloseAllTabsAction;
    QAction* OptionsAction;
    QAction* ExitAction;

    // Menus.
    QMenu* FileMenu;
    QMenu* EditMenu;
    QMenu* FormatMenu;
    QMenu* TabsPopup;
    QMenu* UserTabsPopup;
    QMenu* EditorPopup;
    QMenu* EncodingPopup;
    // The main menu's, the editor menu's and the status bar's encoding menus.
    QList<TEncodingMenu*> EncodingMenus;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void WireTabs();
    void ShowPopup(QMenu* menu, const QPoint& globalPos);
    void EditorTabsPressed(int index, Qt::MouseButton button, const QPoint& globalPos);
    void UserTabsPressed(int index, Qt::MouseButton button, const QPoint& globalPos);

    void NewActionExecute();
    void OpenFileActionExecute();
    void OpenFileAsExecute(int tag);
    void OpenWithDialog(const TTextEncoding* encoding);
    void OpenDirectoryActionExecute();
    void SaveActionExecute();
    void SaveAsActionExecute();
    void SaveAllActionExecute();
    void CloseActionExecute();
    void CloseAllActionExecute();
    void CloseOthersActionExecute();
    void CloseCurrentTabActionExecute();
    void CloseAllTabsActionExecute();
    void ExitActionExecute();
    void ActionsUpdate();

    // A document without a "New %d" number, for its creator to caption.
    TEditorModule* CreateEditor();
    // Frees a document and its tab; the caller keeps the list from staying empty.
    void RemoveEditor(TEditorModule* module);
    // Drops the only document when it holds nothing but blanks.
    void DropLoneBlankDocument();
    // Ensures a document is open while the program runs.
    void EnsureDocument();
    void ActivateEditor(TEditorModule* module);

    QStringList ExpandAndFilter(const QStringList& files) const;
    bool ConfirmManyFiles(int count);
    // Opens one entry of a run; false when the whole run must end.
    bool OpenEntry(QString path, const TTextEncoding* encoding, bool* endRun);
    void SetOpeningLayoutHidden(bool hidden);
    void OpenDirectory(const QString& directory);

    // Saving. Each reports its failure (unless `quiet`) and leaves the document modified.
    bool WriteDocument(TEditorModule* module, const QString& path, bool quiet = false);
    bool SaveDocument(TEditorModule* module);
    bool SaveDocumentAs(TEditorModule* module);
    void AfterSave(TEditorModule* module);
    // The document now lives at `path`: its name, caption and language follow.
    void TakeNewName(TEditorModule* module, const QString& path);
    // Asks whether to save a modified document and does what the answer says.
    // Returns false when the user cancelled or the save failed.
    enum class TCloseAnswer { Closed, Kept, Cancelled };
    TCloseAnswer CloseWithQuestion(TEditorModule* module, bool offerNoToAll, bool* noToAll);
    bool NeedsQuestion(const TEditorModule* module) const;

    void SetEncodingFromMenu(int tag);
    void UpdateEncodingDisplay();
    QString HighlighterFilters() const;
    void AttachDefaultHighlighter(TEditorModule* module);

    TMainForm* FMainForm;
    bool FOpeningFiles = false;
    bool FInFullScreen = false;
    int FCreationCount = 0;
    bool FClosingProgram = false;
    bool FCancelOpenFiles = false;
    QList<TEditorModule*> FEditorModules;
    TEditorModule* FCurrentModule = nullptr;
    QString FLastOpenDlgInitialDir;
    QString FLastSaveDlgInitialDir;
    QString FEncodingCaption;

    TActionList* FMainActions;
    TManagerForm* FManagerForm;
    TSyntaxModule* FSyntaxModule;
    TDialogsModule* FDialogsModule;
    TDocumentIndex* FDocumentIndex;
    TViewCommands* FViewCommands = nullptr;
    QMenuBar* FMainMenu = nullptr;

    // Recent files, session, change monitoring and autosave ------------------
public:
    // Rebuilds both "Recent files" menus; the second only the main menu's.
    void UpdateTabsPopupFilesRecentMenu();
    void UpdateMainMenuFilesRecentMenu();
    // Reopens the last session's documents with their selections.
    void CreateFromSessionFiles();
    // Resets switched-off histories, rebuilds the recent menus, sets the timers.
    void ApplyBehaviourSettings();
    // The ticks of ExternalTimer and AutosaveTimer.
    void ExternalTimerTimer();
    void AutosaveTimerTimer();
    bool ConfirmReloadFileVisible() const { return FConfirmReloadFileVisible; }

    QAction* ClearAllRecentAction = nullptr;
    QMenu* RecentFilesMenu = nullptr;     // in TabsPopup
    QMenu* MenuRecentFilesMenu = nullptr; // in FileMenu
    QTimer* ExternalTimer = nullptr;
    QTimer* AutosaveTimer = nullptr;

private:
    void CreateRecentFilesMenus();
    void BuildRecentFilesMenu(QMenu* menu);
    void OpenAllRecentFiles();
    void DeleteDirectoryHistory(const QStringList& paths);
    void ClearAllRecentActionExecute();
    void SaveHistories();
    void SaveSession();
    void CreateTimers();
    void EnableTimers();
    void ReloadDocument(TEditorModule* module);
    void UploadRemoteDocument(TEditorModule* module);

    bool FConfirmReloadFileVisible = false;
};
