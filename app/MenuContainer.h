#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QWidget;

// A menu, or the menu bar, whose entries stand in named groups in a fixed
// order. Whoever adds an entry names its group; the entries of a group keep
// the order they were added in, and separators set non-empty groups apart.
class TMenuContainer : public QObject
{
    Q_OBJECT

public:
    TMenuContainer(QWidget* host, const QStringList& groups, bool separators = true);

    QWidget* Host() const { return FHost; }
    // The host as a menu; null for the menu bar.
    QMenu* Menu() const;

    void AddAction(const QString& group, QAction* action);
    void AddActions(const QString& group, const QList<QAction*>& actions);
    // Enters `action` in `group` just before `before`, or last when `before`
    // is not in the group.
    void AddActionBefore(const QString& group, QAction* before, QAction* action);
    // A submenu of the host, entered in `group`.
    QMenu* AddMenu(const QString& group, const QString& title, const QString& objectName);

private:
    QList<QAction*>& Group(const QString& group);
    void Rebuild();

    QWidget* FHost;
    bool FSeparators;
    QStringList FGroupIds;
    QList<QList<QAction*>> FGroups;
    QList<QAction*> FSeparatorActions;
};
