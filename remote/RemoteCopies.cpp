/*
 * Maps a host and a remote path to a local file under the application's local data folder, and
 * creates the folders that path needs.
 */
#include "remote/RemoteCopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString TRemoteCopies::Folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/remote-copies");
}

QString TRemoteCopies::PathFor(const QString& hostID, const QString& remotePath)
{
    // Slashes become underscores, and ".", ".." or an empty name get a leading underscore, so no
    // segment can climb out of its parent. For example, host "a/b" becomes "a_b", and ".." becomes
    // "_..".
    const auto safe = [](QString name) {
        name.replace(u'/', u'_');
        return name == QStringLiteral(".") || name == QStringLiteral("..") || name.isEmpty() ? u'_' + name : name;
    };
    QStringList segments{safe(hostID)};
    for (const QString& segment : remotePath.split(u'/', Qt::SkipEmptyParts))
        segments.append(safe(segment));
    const QString path = Folder() + u'/' + segments.join(u'/');
    // The owner-only permissions are set only when this call has just created the folder.
    if (!QFileInfo(Folder()).isDir() && QDir().mkpath(Folder()))
        QFile::setPermissions(Folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}
