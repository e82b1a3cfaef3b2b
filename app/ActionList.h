#pragma once

#include <QAction>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

class QMenu;

// The program's commands. Each is a QAction named like the command
// ("SaveAction") with an execute handler and, where its availability varies,
// an update handler. Update handlers run when a watched menu opens, when the
// owner calls UpdateActions (the current document changed) and on a short
// idle timer.
class TActionList : public QObject
{
    Q_OBJECT

public:
    using THandler = std::function<void()>;

    explicit TActionList(QObject* parent = nullptr);

    QAction* Add(const QString& name, const QString& category, const QString& caption,
                 const QKeySequence& shortcut, THandler execute, THandler update = {});

    // An update handler that is not tied to one action.
    void AddUpdateHandler(THandler update) { FUpdateHandlers.append(std::move(update)); }

    QAction* Find(const QString& name) const;
    const QList<QAction*>& Actions() const { return FActions; }

    void UpdateActions();
    void WatchMenu(QMenu* menu);

    static QString Category(const QAction* action);

private:
    QList<QAction*> FActions;
    QList<THandler> FUpdateHandlers;
    QTimer FIdleTimer;
};
