/*
 * Keeps menu entries in named groups and lays them out on the host widget. Group finds a group's
 * slot by its declared position. AddAction, AddActions, AddActionBefore and AddMenu each change
 * one group and then call Rebuild. Rebuild clears the host and adds the groups again in their
 * declared order, with separators between the non-empty ones.
 */
#include "app/MenuContainer.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

TMenuContainer::TMenuContainer(QWidget* host, const QStringList& groups, bool separators)
    : QObject(host)
    , FHost(host)
    , FSeparators(separators)
    , FGroupIds(groups)
    , FGroups(groups.size())
{
}

QMenu* TMenuContainer::Menu() const
{
    // qobject_cast gives null when the host is the menu bar or any other non-menu widget.
    return qobject_cast<QMenu*>(FHost);
}

QList<QAction*>& TMenuContainer::Group(const QString& group)
{
    const qsizetype index = FGroupIds.indexOf(group);
    // A group nobody declared is a programming error, not a user's.
    Q_ASSERT_X(index >= 0, "TMenuContainer", qPrintable(group));
    // Without asserts, an undeclared group falls into the first group instead of indexing at -1.
    return FGroups[std::max<qsizetype>(index, 0)];
}

void TMenuContainer::AddAction(const QString& group, QAction* action)
{
    AddActions(group, {action});
}

void TMenuContainer::AddActions(const QString& group, const QList<QAction*>& actions)
{
    Group(group) += actions;
    Rebuild();
}

void TMenuContainer::AddActionBefore(const QString& group, QAction* before, QAction* action)
{
    QList<QAction*>& entries = Group(group);
    const qsizetype index = entries.indexOf(before);
    // indexOf gives -1 when `before` is absent, so the action is appended.
    entries.insert(index < 0 ? entries.size() : index, action);
    Rebuild();
}

QMenu* TMenuContainer::AddMenu(const QString& group, const QString& title, const QString& objectName)
{
    auto* menu = new QMenu(title, FHost);
    menu->setObjectName(objectName);
    AddAction(group, menu->menuAction());
    return menu;
}

void TMenuContainer::Rebuild()
{
    // This only detaches the actions from the host; the actions themselves stay alive in their
    // groups.
    for (QAction* action : FHost->actions())
        FHost->removeAction(action);
    int separators = 0;
    bool first = true;
    for (const QList<QAction*>& group : std::as_const(FGroups)) {
        if (group.isEmpty())
            continue;
        if (!first && FSeparators) {
            // Separators are created only when the pool runs short and are reused on later
            // rebuilds. For example, groups A, empty, B and C need two separators every time.
            if (separators == FSeparatorActions.size()) {
                auto* separator = new QAction(this);
                separator->setSeparator(true);
                FSeparatorActions.append(separator);
            }
            FHost->addAction(FSeparatorActions[separators++]);
        }
        FHost->addActions(group);
        first = false;
    }
}
