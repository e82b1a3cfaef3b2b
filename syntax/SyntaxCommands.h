#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class TAutoCorrect;
class TCorrectionSound;
class TEditorModule;
class TManagerModule;

// The syntax menus of the Format menu, the editor menu and the status bar's
// syntax button: every language under its initial letter, the favourites
// at the top and the bottom. Choosing one gives the current document that
// language with the current theme's look. Also the typing aids: the
// program's auto-correct, which follows the current document, and the
// commands that show a document's templates and proposals.
class TSyntaxCommands : public QObject
{
    Q_OBJECT

public:
    explicit TSyntaxCommands(TManagerModule* manager);

    // The three syntax menus, in the order above.
    QList<QMenu*> SyntaxMenus;
    // The two "Favorites" submenus of each syntax menu.
    QList<QMenu*> FavoritesMenus;

    QAction* CodeProposalAction;
    QAction* CodeCompletionAction;
    TAutoCorrect* AutoCorrect() const { return FAutoCorrect; }

    // Gives a new document's editor its bracket highlighting, word marker
    // and completion.
    void WireEditor(TEditorModule* module);
    // Moves auto-correct to the current document's editor.
    void CurrentChanged();

    // Fills the favourites submenus from the favourites list; with no
    // favourites they are disabled.
    void BuildFavoritesMenus();
    // Gives the current document the language named `caption` ("&" are the
    // menu's and are dropped).
    void ChooseSyntax(const QString& caption);
    // After the settings changed: the favourites menus, the auto-correct
    // lists, and the theme's look for every open document.
    void ApplySettings();

private:
    void AddSyntaxMenu(QMenu* menu);
    void BuildLetterMenus();
    QAction* NewSyntaxItem(QMenu* menu, const QString& friendlyName);
    void Corrected(const QString& wrong, const QString& right);

    TManagerModule* FManager;
    TAutoCorrect* FAutoCorrect;
    TCorrectionSound* FSound;
};
