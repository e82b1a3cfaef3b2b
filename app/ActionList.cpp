#include "app/ActionList.h"

#include <QMenu>

namespace {
constexpr int IdleUpdateIntervalMs = 250;
constexpr const char* CategoryProperty = "category";
} // namespace

TActionList::TActionList(QObject* parent)
    : QObject(parent)
{
    FIdleTimer.setInterval(IdleUpdateIntervalMs);
    connect(&FIdleTimer, &QTimer::timeout, this, &TActionList::UpdateActions);
    FIdleTimer.start();
}

QAction* TActionList::Add(const QString& name, const QString& category, const QString& caption,
                          const QKeySequence& shortcut, THandler execute, THandler update)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setProperty(CategoryProperty, category);
    action->setShortcut(shortcut);
    if (execute)
        connect(action, &QAction::triggered, this, [execute] { execute(); });
    if (update)
        FUpdateHandlers.append(std::move(update));
    FActions.append(action);
    return action;
}

QAction* TActionList::Find(const QString& name) const
{
    for (QAction* action : FActions)
        if (action->objectName() == name)
            return action;
    return nullptr;
}

void TActionList::UpdateActions()
{
    for (const THandler& update : FUpdateHandlers)
        update();
}

void TActionList::WatchMenu(QMenu* menu)
{
    connect(menu, &QMenu::aboutToShow, this, &TActionList::UpdateActions);
}

QString TActionList::Category(const QAction* action)
{
    return action->property(CategoryProperty).toString();
}
