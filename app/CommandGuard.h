#pragma once

#include <QObject>

#include <deque>
#include <functional>

// Keeps work that arrives from outside (forwarded command lines, drops,
// timer ticks, close requests) from running inside a command. A command may
// wait in a question or let events run while it works; whatever arrives
// meanwhile waits here until the last running command has ended, so nothing
// frees what a running command holds.
class TCommandGuard : public QObject
{
    Q_OBJECT

public:
    explicit TCommandGuard(QObject* parent = nullptr);

    // Marks a command as running for its lifetime; scopes nest.
    class TScope
    {
    public:
        explicit TScope(TCommandGuard& guard);
        ~TScope();
        TScope(const TScope&) = delete;
        TScope& operator=(const TScope&) = delete;

    private:
        TCommandGuard& FGuard;
    };

    // Marks a stretch of a running command that lets pending events run
    // (a progress loop): commands the user starts meanwhile are refused.
    class TEventsAllowed
    {
    public:
        explicit TEventsAllowed(TCommandGuard& guard);
        ~TEventsAllowed();
        TEventsAllowed(const TEventsAllowed&) = delete;
        TEventsAllowed& operator=(const TEventsAllowed&) = delete;

    private:
        TCommandGuard& FGuard;
    };

    bool CommandRunning() const { return FDepth > 0; }
    bool LettingEventsRun() const { return FEventsAllowed > 0; }

    // Runs `work` at once, as a command, when no command runs; otherwise
    // after the last running command has ended. Work still waiting when the
    // guard goes is dropped with it.
    void WhenIdle(std::function<void()> work);
    qsizetype Waiting() const { return qsizetype(FWaiting.size()); }

private:
    // False when the work freed the guard.
    bool Run(const std::function<void()>& work);
    void Leave();
    void RunWaiting();

    int FDepth = 0;
    int FEventsAllowed = 0;
    bool FRunScheduled = false;
    std::deque<std::function<void()>> FWaiting;
};
