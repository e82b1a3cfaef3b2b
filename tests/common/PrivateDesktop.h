#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <utility>

// Shuts out what is installed on the machine for as long as it lives: the
// system's data and configuration folders (XDG_DATA_DIRS, XDG_CONFIG_DIRS)
// become folders of its own, so another editor's desktop entry, its
// "mimeinfo.cache" or a site-wide "mimeapps.list" cannot answer the test's
// questions to the desktop. The system's shared-mime-info database is linked
// in, as types of files are what the tests ask about.
class TPrivateDesktop
{
public:
    TPrivateDesktop();
    ~TPrivateDesktop();

    // Stand for /usr/share and /etc/xdg.
    QString DataDir() const;
    QString ConfigDir() const;
    // Empty when the machine has no shared-mime-info database.
    QString SystemMimeDatabase() const { return FSystemMime; }

private:
    QTemporaryDir FDir;
    QString FSystemMime;
    QList<std::pair<QByteArray, QByteArray>> FSaved;
};
