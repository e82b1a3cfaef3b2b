#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QMenu;
class TEncodingMenu;
class TManagerModule;

// The encoding menus of the Format menu, the editor menu and the status bar:
// they show the current document's encoding and change the one it is saved in.
class TEncodingCommands : public QObject
{
    Q_OBJECT

public:
    explicit TEncodingCommands(TManagerModule* manager);

    // Shows the current document's encoding in the menus and the status bar.
    void UpdateEncodingDisplay();
    // " UTF-8 (NB) ": the current document's encoding as the status bar shows it.
    QString EncodingCaption() const { return FEncodingCaption; }
    // The name of the encoding menus' items that is checked.
    QString CheckedEncodingName(int menu) const;

    // The status bar's menu.
    QMenu* EncodingPopup;
    // The main menu's, the editor menu's and the status bar's encoding menus.
    QList<TEncodingMenu*> EncodingMenus;

private:
    void SetEncodingFromMenu(int tag);
    void AddMenu(QMenu* target);

    TManagerModule* FManager;
    QString FEncodingCaption;
};
