#pragma once

#include "ui/KeyboardLocks.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QAction;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QsciScintilla;
class TEditorModule;
class TMainForm;
class TManagerModule;
class TStatusBar;

// The status bar and the commands that change the window's layout or edit
// through the clipboard: the document manager's view, edit and status-bar
// commands, kept apart from its document handling.
class TViewCommands : public QObject
{
    Q_OBJECT

public:
    TViewCommands(TManagerModule* manager, TMainForm* mainForm);

    TStatusBar* StatusBar() const { return FStatusBar; }

    // Connects a new document's editor and gives it the editor settings.
    void WireEditor(TEditorModule* module);
    // Shows the current document's caret, syntax, modified state and wrap.
    void UpdateStatusBar();
    void ShowEncoding(const QString& name);
    // The document's tab image: modified or not, when program icons show.
    void ShowTabImage(TEditorModule* module);

    // Shows `message` in the window title for 5 seconds.
    void SetStatusMessage(const QString& message);

    // Menu icons, the main menu and the status bar as the settings say.
    void ApplyInterfaceSettings();

    void EnterFullScreen();
    void LeaveFullScreen();

    // The text boxes of the rapid search and replace panels; while one has
    // the focus the clipboard commands work on it instead of the editor.
    void RegisterRapidBox(QLineEdit* box);
    QLineEdit* FocusedRapidBox() const;

    QAction* CaretVisibleAction;
    QAction* EditorModifiedAction;
    QAction* ExploreAction;
    QAction* WordwrapAction;
    QAction* CapsLockAction;
    QAction* NumLockAction;
    QAction* FullScreenAction;
    QAction* OnTopAction;
    QAction* MainMenuAction;
    QAction* StatusBarAction;
    QAction* MenuWordwrapAction;
    QAction* CutAction;
    QAction* CopyAction;
    QAction* PasteAction;
    QAction* SelectAllAction;
    QAction* DeleteAction;
    QAction* UndoAction;
    QAction* RedoAction;

    QMenu* ViewMenu;
    QMenu* SyntaxPopup;
    QMenu* MarksPopup;

    QTimer StatusTimer;
    QTimer KeysStateTimer;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    // The hints of the edit commands: a short one and a longer one.
    void ApplyHints();
    void LanguageChanged();
    void UpdateActions();
    void KeysStateTimerTimer();
    void SetWordwrap(bool wrap);
    void RunWithHighlighterOff(void (QsciScintilla::*command)());
    QsciScintilla* CurrentEditor() const;
    void ShowMainMenu(bool show);
    void ApplyProgramIcons(bool show);
    // Where a press and drag moves the main window.
    bool IsWindowBody(QObject* watched, QMouseEvent* press) const;

    TManagerModule* FManager;
    TMainForm* FMainForm;
    TStatusBar* FStatusBar;
    TKeyboardLocks FLocks;
    QList<QPointer<QLineEdit>> FRapidBoxes;
    bool FMaximizingByProgram = false;
    bool FClipboardHasText = false;
};
