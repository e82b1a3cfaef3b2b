#pragma once

#include <QString>
#include <QStringList>

// One FTP host as the user set it up.
struct TRemoteData
{
    QString InitDir = QStringLiteral("/");
    QString UserName;
    QString UserPass;
    QString HostName;
    int HostPort = 21;

    bool operator==(const TRemoteData&) const = default;
};

// "Remote.ini": one section per host, named by the host's identifier, in the
// order the hosts were created. Every operation reads the file afresh and
// writes at once. The passwords are stored as typed, so the file is kept
// readable by the user only.
class TRemoteConfig
{
public:
    TRemoteConfig() = delete;

    static QString GetConfigPath();

    static bool ExistsSomeHost();
    static QStringList GetAllHostIDs();
    // All defaults for an identifier without a section.
    static TRemoteData GetDataByHostID(const QString& hostID);
    // An InitDir of blanks is stored as "/"; other values as given. False
    // when the file could not be written (already reported).
    static bool SaveHostData(const QString& hostID, const TRemoteData& hostData);
    static bool DeleteHostByID(const QString& hostID);
};
