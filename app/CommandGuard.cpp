#include "app/CommandGuard.h"

#include <QPointer>
#include <QTimer>

TCommandGuard::TCommandGuard(QObject* parent)
    : QObject(parent)
{
}

TCommandGuard::TScope::TScope(TCommandGuard& guard)
    : FGuard(guard)
{
    ++FGuard.FDepth;
}

TCommandGuard::TScope::~TScope()
{
    FGuard.Leave();
}

TCommandGuard::TEventsAllowed::TEventsAllowed(TCommandGuard& guard)
    : FGuard(guard)
{
    ++FGuard.FEventsAllowed;
}

TCommandGuard::TEventsAllowed::~TEventsAllowed()
{
    --FGuard.FEventsAllowed;
}

void TCommandGuard::WhenIdle(std::function<void()> work)
{
    if (CommandRunning()) {
        FWaiting.push_back(std::move(work));
        return;
    }
    Run(work);
}

bool TCommandGuard::Run(const std::function<void()>& work)
{
    // The work may end the program, and the guard with it.
    const QPointer<TCommandGuard> alive(this);
    ++FDepth;
    work();
    if (!alive)
        return false;
    Leave();
    return true;
}

void TCommandGuard::Leave()
{
    --FDepth;
    // Not from here: the command that ends may still be unwinding.
    if (FDepth == 0 && !FWaiting.empty() && !FRunScheduled) {
        FRunScheduled = true;
        QTimer::singleShot(0, this, &TCommandGuard::RunWaiting);
    }
}

void TCommandGuard::RunWaiting()
{
    FRunScheduled = false;
    // Each piece runs as a command of its own, one after the other.
    while (!FWaiting.empty() && !CommandRunning()) {
        const std::function<void()> work = std::move(FWaiting.front());
        FWaiting.pop_front();
        if (!Run(work))
            return;
    }
}
