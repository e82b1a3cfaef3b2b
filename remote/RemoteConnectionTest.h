#pragma once

#include "config/RemoteConfig.h"

#include <QString>

class TCommandGuard;

// The "Connection test" of the remote hosts settings: logs in with the
// values as they stand (saved or not) and changes to the initial directory.
class TRemoteConnectionTest
{
public:
    TRemoteConnectionTest() = delete;

    // The initial directory the test uses: "/" for blanks.
    static QString InitialDirectory(const TRemoteData& host);
    // True when the login and the change of directory worked; `message` is
    // what to show the user either way. With a guard, the user's commands
    // wait while the test lets events run.
    static bool Run(const TRemoteData& host, QString* message, TCommandGuard* guard = nullptr);
};
