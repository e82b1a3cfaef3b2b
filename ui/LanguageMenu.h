#pragma once

#include <QObject>

class QActionGroup;
class QMenu;
class TManagerModule;

// The interface languages, each in its own language, in a submenu of the
// Edit menu: choosing one switches the running program at once and is
// remembered for the next start.
class TLanguageMenu : public QObject
{
    Q_OBJECT

public:
    explicit TLanguageMenu(TManagerModule* manager);

    QMenu* Menu;
    QActionGroup* Languages;

private:
    void CheckCurrent();
};
