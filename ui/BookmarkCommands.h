#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QsciScintilla;
class TManagerModule;

// The bookmarks menu: set bookmark 1 to 9 at the caret, go to one, clear them
// all. The same actions stand in the status bar's "Marks" menu, the Edit menu
// and the editor's menu. Their keys (Alt and Ctrl with a digit) belong to the
// editor itself; the menus only show them.
class TBookmarkCommands : public QObject
{
    Q_OBJECT

public:
    // Fills `marksPopup`, the status bar's menu, and the two submenus.
    TBookmarkCommands(TManagerModule* manager, QMenu* marksPopup);

    QAction* SetMarkAction(int number) const { return FSetMarkActions.value(number - 1); }
    QAction* GoMarkAction(int number) const { return FGoMarkActions.value(number - 1); }
    QAction* ClearMarksAction;
    QMenu* MarksPopup;
    QMenu* EditMarksMenu;
    QMenu* EditorMarksMenu;

    // The numbered glyphs in the menus, or none.
    void ApplyProgramIcons(bool show);

    // Bookmarks set in the current document, 0 without one.
    int CountBookmarks() const;

private:
    void CreateActions();
    void CreateMenus();
    void Retranslate();
    // Go and Clear only for bookmarks that are set.
    void MarksPopupPopup();
    QsciScintilla* CurrentEditor() const;

    TManagerModule* FManager;
    QList<QAction*> FSetMarkActions;
    QList<QAction*> FGoMarkActions;
};
