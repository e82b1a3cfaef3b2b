#pragma once

#include <QObject>

class QAction;
class QActionGroup;
class QMenu;

// The six encodings as menu items with their tags 1 to 6. As radio items they
// show the current document's encoding; otherwise they just choose one.
class TEncodingMenu : public QObject
{
    Q_OBJECT

public:
    TEncodingMenu(QMenu* menu, bool radio);

    QMenu* Menu() const { return FMenu; }
    // Checks the item captioned `name`.
    void Check(const QString& name);
    // The item of the encoding with menu tag `tag`.
    QAction* Item(int tag) const;

signals:
    void Chosen(int tag);

private:
    QMenu* FMenu;
    QActionGroup* FGroup = nullptr;
};
