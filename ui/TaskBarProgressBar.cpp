/*
 * Mirrors a progress bar onto the program's launcher entry by passing a property map to a
 * TLauncher callback, which by default sends a D-Bus Update signal on the session bus. The setters
 * always record their values. They push the current fraction and style through Send only when
 * there is a launcher and the window still exists. The constructor and destructor both send a
 * hidden state, so the entry starts and ends without a bar.
 */
#include "ui/TaskBarProgressBar.h"

#include "app/ProgramIdentity.h"

#include <QDBusMessage>
#include <QHash>

#include <algorithm>

namespace {
// The launcher has no animation for an unknown amount of work, so the
// indeterminate state hides the bar like "no progress".
bool ShowsBar(TTaskBarProgressStyle style)
{
    // Only these three styles give progress-visible true; Error alone also sets urgent in Send.
    return style == TTaskBarProgressStyle::Normal || style == TTaskBarProgressStyle::Error
           || style == TTaskBarProgressStyle::Paused;
}
} // namespace

const QString TTaskBarProgressBar::ApplicationUri =
    QStringLiteral("application://") + TProgramIdentity::DesktopFileName();
const QString TTaskBarProgressBar::LauncherInterface = QStringLiteral("com.canonical.Unity.LauncherEntry");

QString TTaskBarProgressBar::LauncherObjectPath()
{
    // Any stable path will do: listeners match on the interface and the URI.
    return QStringLiteral("/com/canonical/unity/launcherentry/") + QString::number(qHash(ApplicationUri, 0));
}

TTaskBarProgressBar::TLauncher TTaskBarProgressBar::BusLauncher(const QDBusConnection& bus)
{
    if (!bus.isConnected())
        return {};
    // The lambda keeps its own copy of the connection, so the launcher does not depend on the
    // caller's QDBusConnection object staying alive.
    return [bus](const QVariantMap& properties) {
        QDBusMessage signal =
            QDBusMessage::createSignal(LauncherObjectPath(), LauncherInterface, QStringLiteral("Update"));
        signal << ApplicationUri << properties;
        QDBusConnection(bus).send(signal);
    };
}

TTaskBarProgressBar::TLauncher TTaskBarProgressBar::SessionLauncher()
{
    return BusLauncher(QDBusConnection::sessionBus());
}

TTaskBarProgressBar::TTaskBarProgressBar(QWidget* window, TLauncher launcher)
    : FWindow(window)
{
    if (!window)
        return;
    FLauncher = std::move(launcher);
    if (!FLauncher)
        return;
    // Starts at 10 of 100 in the normal style, then hidden as not yet visible.
    FShownProgress = double(FValue) / FMax;
    FShownStyle = TTaskBarProgressStyle::None;
    Send();
}

TTaskBarProgressBar::~TTaskBarProgressBar()
{
    // FWindow is a QPointer, so if the window was already destroyed, no final hidden update is
    // sent.
    if (FLauncher && FWindow) {
        FShownStyle = TTaskBarProgressStyle::None;
        Send();
    }
}

void TTaskBarProgressBar::SetMax(int value)
{
    FMax = value;
    SetProgress(FValue);
}

void TTaskBarProgressBar::SetProgress(int value)
{
    FValue = value;
    // During the marquee the value is still stored, so a later SetMax or SetProgress outside the
    // marquee shows it.
    if (!FLauncher || !FWindow || FMarquee)
        return;
    // For example, 30 of 60 is shown as 0.5 and 150 of 100 is clamped to 1.0. A maximum of 0 or
    // less shows 0.
    FShownProgress = FMax > 0 ? std::clamp(double(value) / FMax, 0.0, 1.0) : 0.0;
    Send();
}

void TTaskBarProgressBar::SetStyle(TTaskBarProgressStyle value)
{
    if (FLauncher && FWindow) {
        // FShownStyle changes only when something can be told, but FStyle is recorded in every
        // case.
        FShownStyle = value;
        Send();
    }
    FStyle = value;
}

void TTaskBarProgressBar::SetVisible(bool value)
{
    if (!value)
        SetStyle(TTaskBarProgressStyle::None);
    else if (FStyle != TTaskBarProgressStyle::Normal)
        SetStyle(TTaskBarProgressStyle::Normal);
    FVisible = value;
}

void TTaskBarProgressBar::SetMarquee(bool value)
{
    if (value) {
        SetStyle(TTaskBarProgressStyle::Indeterminate);
    } else {
        // Ending the marquee first hides the bar. It brings Normal back only if the bar was made
        // visible.
        SetStyle(TTaskBarProgressStyle::None);
        if (FVisible)
            SetStyle(TTaskBarProgressStyle::Normal);
    }
    FMarquee = value;
}

void TTaskBarProgressBar::Send()
{
    // Every call sends all three properties together, built from the last shown fraction and
    // style.
    FLauncher(QVariantMap{
        {QStringLiteral("progress"), FShownProgress},
        {QStringLiteral("progress-visible"), ShowsBar(FShownStyle)},
        {QStringLiteral("urgent"), FShownStyle == TTaskBarProgressStyle::Error},
    });
}
