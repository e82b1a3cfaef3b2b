#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class TEditorModule;
class TManagerModule;

// The syntax menus of the Format menu, the editor menu and the status bar's
// syntax button: every language under its initial letter, the favourites
// at the top and the bottom. Choosing one gives the current document that
// language with the current theme's look.
class TSyntaxCommands : public QObject
{
    Q_OBJECT

public:
    explicit TSyntaxCommands(TManagerModule* manager);

    // The three syntax menus, in the order above.
    QList<QMenu*> SyntaxMenus;
    // The two "Favorites" submenus of each syntax menu.
    QList<QMenu*> FavoritesMenus;

    // Gives a new document's editor its bracket highlighting and word marker.
    void WireEditor(TEditorModule* module);

    // Fills the favourites submenus from the favourites list; with no
    // favourites they are disabled.
    void BuildFavoritesMenus();
    // Gives the current document the language named `caption` ("&" are the
    // menu's and are dropped).
    void ChooseSyntax(const QString& caption);
    // After the settings changed: the favourites menus again, and the
    // theme's look for every open document.
    void ApplySettings();

private:
    void AddSyntaxMenu(QMenu* menu);
    void BuildLetterMenus();
    QAction* NewSyntaxItem(QMenu* menu, const QString& friendlyName);

    TManagerModule* FManager;
};
