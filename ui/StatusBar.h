#pragma once

#include <QString>
#include <QWidget>

#include <array>

class QAction;
class QMenu;
class QToolBar;
class QsciScintilla;
class TKeyboardLocks;
class TStatusBarButton;

// The status bar under the document tabs: nine buttons that show the state of
// the current document. Six follow actions the document manager owns (their
// text, hint, enabled and checked state); three open menus given to them.
class TStatusBar : public QWidget
{
    Q_OBJECT

public:
    enum TButton {
        CaretVisibleButton,
        EditorModifiedButton,
        ExploreButton,
        SyntaxButton,
        EncodingButton,
        MarksButton,
        WordwrapButton,
        CapsLockButton,
        NumLockButton,
    };
    static constexpr int ButtonCount = NumLockButton + 1;

    struct TCaption
    {
        QString Caption;
        QString Hint;
    };

    // What the colours of the buttons depend on.
    struct TDocumentState
    {
        bool HasDocument = false;
        bool Modified = false;
        // Local and never saved: no file path yet.
        bool Unsaved = false;
    };

    explicit TStatusBar(QWidget* parent = nullptr);

    QToolBar* ToolBar() const { return FToolBar; }
    TStatusBarButton* Button(TButton button) const { return FButtons[button]; }
    // The action shown by `button`, or null for the menu buttons.
    QAction* Action(TButton button) const;

    static QString InitialCaption(TButton button);
    static QString Hint(TButton button);
    static bool HasMenu(TButton button);

    // Shows `action` on `button` and gives it the button's caption and hint.
    void SetAction(TButton button, QAction* action);
    // A click on a menu button opens `menu`.
    void SetMenu(TButton button, QMenu* menu);

    // Column and line are 1-based; a selection length of 0 or less means none.
    static TCaption CaretCaption(int column, int line, int lineCount, int selectionLength);
    static TCaption CaretCaption(QsciScintilla* editor);
    static QString SyntaxCaption(const QString& friendlyName);
    static QString ModifiedCaption(bool modified);
    static QString ExploreCaption(bool remote, bool fileExists);
    // The colour that fills `button` for a document in `state`; invalid for none.
    static QColor FillColor(TButton button, const TDocumentState& state);

    void ShowCaret(const TCaption& caption);
    void ShowSyntax(const QString& friendlyName);
    void ShowEncoding(const QString& encodingName);
    // Sets the modified caption and the colours of the buttons.
    void ShowDocumentState(const TDocumentState& state);
    // Checks the lock actions from the keyboard, or disables them and tells
    // why in their hint when the locks cannot be read.
    void ShowLockKeys(const TKeyboardLocks& locks);

private:
    void SetCaption(TButton button, const QString& caption, const QString& hint);

    QToolBar* FToolBar;
    std::array<TStatusBarButton*, ButtonCount> FButtons{};
    TDocumentState FState;
};
