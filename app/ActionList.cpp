/*
 * Creates the program's QActions as children of this list and routes each trigger through Execute,
 * so the optional guard decides whether it runs. Update handlers gather in one list that
 * UpdateActions runs in the order added, driven by the idle timer from the constructor and by the
 * aboutToShow of every watched menu. Containers are kept by id, and a container whose Menu is
 * non-null is watched as soon as it is added.
 */
#include "app/ActionList.h"

#include "app/CommandGuard.h"
#include "app/MenuContainer.h"

#include <QMenu>

namespace {
constexpr int IdleUpdateIntervalMs = 250;
constexpr const char* CategoryProperty = "category";
} // namespace

TActionList::TActionList(TCommandGuard* guard, QObject* parent)
    : QObject(parent)
    , FGuard(guard)
{
    // Started here and never stopped, so every update handler runs every 250 ms, four times a
    // second, even with no menu open.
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
        connect(action, &QAction::triggered, this, [this, execute] { Execute(execute); });
    if (update)
        FUpdateHandlers.append(std::move(update));
    FActions.append(action);
    return action;
}

void TActionList::Execute(const THandler& execute)
{
    if (!FGuard) {
        execute();
        return;
    }
    // A key pressed while a long command lets events run would start a
    // second command in the middle of the first.
    if (FGuard->LettingEventsRun())
        return;
    // The scope's destructor leaves the guard even when execute throws, so queued WhenIdle work
    // runs only after this command has ended.
    TCommandGuard::TScope command(*FGuard);
    execute();
}

QAction* TActionList::Find(const QString& name) const
{
    for (QAction* action : FActions)
        if (action->objectName() == name)
            return action;
    return nullptr;
}

TMenuContainer* TActionList::AddMenuContainer(const QString& id, QWidget* host, const QStringList& groups,
                                              bool separators)
{
    auto* container = new TMenuContainer(host, groups, separators);
    FMenuContainers.insert(id, container);
    if (auto* menu = container->Menu())
        WatchMenu(menu);
    return container;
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
