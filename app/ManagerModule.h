#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class QAction;
class QMenu;
class QMenuBar;
class TActionList;
class TDialogsModule;
class TEditorModule;
class TMainForm;
class TManagerForm;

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
    int CreationCount() const { return FCreationCount; }
    const QList<TEditorModule*>& EditorModules() const { return FEditorModules; }
    TEditorModule* CurrentModule() const { return FCurrentModule; }
    bool ClosingProgram() const { return FClosingProgram; }
    void SetClosingProgram(bool closing) { FClosingProgram = closing; }
    bool OpeningFiles() const { return FOpeningFiles; }

    TManagerForm* ManagerForm() const { return FManagerForm; }
    TDialogsModule* DialogsModule() const { return FDialogsModule; }
    TActionList* MainActions() const { return FMainActions; }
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

    void OpenFiles(const QStringList& files);
    void OpenFile(const QString& filePath);

    // Closes `module`; false when it stays open.
    bool CloseEditor(TEditorModule* module);
    // Closes every document; false when one stays open.
    bool CloseAll();

    // Commands.
    QAction* NewAction;
    QAction* OptionsAction;
    QAction* ExitAction;

    // Menus.
    QMenu* FileMenu;
    QMenu* EditMenu;
    QMenu* TabsPopup;
    QMenu* UserTabsPopup;

private:
    void CreateActions();
    void CreateMenus();
    void WireTabs();
    void ShowPopup(QMenu* menu, const QPoint& globalPos);
    void EditorTabsPressed(int index, Qt::MouseButton button, const QPoint& globalPos);
    void EditorTabsMiddleReleased(int index);
    void UserTabsPressed(int index, Qt::MouseButton button, const QPoint& globalPos);
    void UserTabsMiddleReleased(int index);

    // A document without a "New %d" number, for its creator to caption.
    TEditorModule* CreateEditor();

    void NewActionExecute();
    void ExitActionExecute();

    // Frees a document and its tab; the caller keeps the list from staying empty.
    void RemoveEditor(TEditorModule* module);
    // Drops the only document when it holds nothing but blanks.
    void DropLoneBlankDocument();
    // Ensures a document is open while the program runs.
    void EnsureDocument();
    bool LoadFile(TEditorModule* module, const QString& filePath);

    TMainForm* FMainForm;
    bool FOpeningFiles = false;
    bool FInFullScreen = false;
    int FCreationCount = 0;
    bool FClosingProgram = false;
    QList<TEditorModule*> FEditorModules;
    TEditorModule* FCurrentModule = nullptr;

    TActionList* FMainActions;
    TManagerForm* FManagerForm;
    TDialogsModule* FDialogsModule;
    QMenuBar* FMainMenu = nullptr;
};
