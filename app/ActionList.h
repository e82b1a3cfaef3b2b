#pragma once

#include <QAction>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

class QMenu;
class QWidget;
class TCommandGuard;
class TMenuContainer;

// The program's commands. Each is a QAction named like the command
// ("SaveAction") with an execute handler and, where its availability varies,
// an update handler. Update handlers run when a watched menu opens, when the
// owner calls UpdateActions (the current document changed) and on a short
// idle timer. With a guard, each command runs as a guarded command, and one
// the user starts while another lets events run is refused.
class TActionList : public QObject
{
    Q_OBJECT

public:
    using THandler = std::function<void()>;

    explicit TActionList(TCommandGuard* guard = nullptr, QObject* parent = nullptr);

    QAction* Add(const QString& name, const QString& category, const QString& caption,
                 const QKeySequence& shortcut, THandler execute, THandler update = {});

    // An update handler that is not tied to one action.
    void AddUpdateHandler(THandler update) { FUpdateHandlers.append(std::move(update)); }

    QAction* Find(const QString& name) const;

    // The menus commands are added to, by id. Menus are watched for updates.
    TMenuContainer* AddMenuContainer(const QString& id, QWidget* host, const QStringList& groups,
                                     bool separators = true);
    TMenuContainer* MenuContainer(const QString& id) const { return FMenuContainers.value(id); }
    const QList<QAction*>& Actions() const { return FActions; }

    void UpdateActions();
    void WatchMenu(QMenu* menu);

    static QString Category(const QAction* action);

private:
    void Execute(const THandler& execute);

    TCommandGuard* FGuard;
    QList<QAction*> FActions;
    QHash<QString, TMenuContainer*> FMenuContainers;
    QList<THandler> FUpdateHandlers;
    QTimer FIdleTimer;
};
