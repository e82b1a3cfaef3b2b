/*
 * Builds private XDG data and configuration folders in a temporary directory and links the
 * system's MIME database into the data folder. It points the two XDG search variables at these
 * folders, and destruction puts back the values saved beforehand.
 */
#include "tests/common/PrivateDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const char* const Variables[] = {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS"};

QString FindSystemMimeDatabase()
{
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    // The first folder on the search path that holds freedesktop.org.xml wins, and its mime folder
    // is returned with links resolved. An unset or empty variable falls back to the two usual
    // system folders.
    for (const QString& dir : dirs.split(u':', Qt::SkipEmptyParts))
        if (QFileInfo(dir + QStringLiteral("/mime/packages/freedesktop.org.xml")).isFile())
            return QFileInfo(dir + QStringLiteral("/mime")).canonicalFilePath();
    return {};
}
} // namespace

TPrivateDesktop::TPrivateDesktop()
    : FDir(QDir::tempPath() + QStringLiteral("/tovel-desktop-XXXXXX"))
    , FSystemMime(FindSystemMimeDatabase())
{
    // A null value records that the variable was unset, so the destructor unsets it again instead
    // of setting it empty.
    for (const char* name : Variables)
        FSaved.append({name, qgetenv(name)});
    QDir().mkpath(DataDir() + QStringLiteral("/applications"));
    QDir().mkpath(ConfigDir());
    if (!FSystemMime.isEmpty())
        QFile::link(FSystemMime, DataDir() + QStringLiteral("/mime"));
    qputenv("XDG_DATA_DIRS", DataDir().toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", ConfigDir().toLocal8Bit());
}

TPrivateDesktop::~TPrivateDesktop()
{
    for (const auto& [name, value] : FSaved) {
        if (value.isNull())
            qunsetenv(name.constData());
        else
            qputenv(name.constData(), value);
    }
}

QString TPrivateDesktop::DataDir() const
{
    return FDir.filePath(QStringLiteral("share"));
}

QString TPrivateDesktop::ConfigDir() const
{
    return FDir.filePath(QStringLiteral("xdg"));
}
