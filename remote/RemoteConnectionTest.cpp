/*
 * Runs a one-off login test against a host record. Run copies the record, puts "/" in place of a
 * blank initial directory, connects a fresh FTP client and lists that directory, then turns the
 * outcome into a message for the user. A scope guard holds the wait cursor for the whole test and
 * restores it on every exit.
 */
#include "remote/RemoteConnectionTest.h"

#include "app/CommandGuard.h"
#include "remote/FtpClient.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScopeGuard>

#include <optional>

QString TRemoteConnectionTest::InitialDirectory(const TRemoteData& host)
{
    return host.InitDir.trimmed().isEmpty() ? QStringLiteral("/") : host.InitDir;
}

bool TRemoteConnectionTest::Run(const TRemoteData& host, QString* message, TCommandGuard* guard)
{
    TRemoteData tested = host;
    tested.InitDir = InitialDirectory(host);
    TFtpClient client;
    client.SetHost(tested);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // Events are let through only when a guard is given; without one the test blocks.
    std::optional<TCommandGuard::TEventsAllowed> events;
    if (guard)
        events.emplace(*guard);
    // The listing runs only after a successful Connect, and a listing that yields no value fails
    // the test even after a good login.
    const bool connected = client.Connect() && client.ChangeDirAndList(tested.InitDir).has_value();
    *message = connected ? QCoreApplication::translate("TRemoteConnectionTest", "Congratulations! Connection successfull!")
                         : QCoreApplication::translate("TRemoteConnectionTest", "Sorry, an error ocurr: \"%1\"")
                               .arg(client.ErrorText());
    client.Disconnect();
    return connected;
}
