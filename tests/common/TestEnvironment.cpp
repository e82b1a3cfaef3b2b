/*
 * Gives the process a throw-away home. Each listed variable is saved, then HOME, TMPDIR and the
 * XDG folders are pointed at subfolders of a temporary directory, and the documents folder and
 * session bus address are unset. Destruction restores every saved value. WriteFile and WriteFiles
 * create files below that home.
 */
#include "tests/common/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const char* const Variables[] = {"HOME",           "TMPDIR",          "XDG_CONFIG_HOME",
                                 "XDG_DATA_HOME",  "XDG_CACHE_HOME",  "XDG_STATE_HOME",
                                 "XDG_RUNTIME_DIR", "XDG_DOCUMENTS_DIR", "DBUS_SESSION_BUS_ADDRESS"};
}

TTestEnvironment::TTestEnvironment()
    : FDir(QDir::tempPath() + QStringLiteral("/tovel-test-XXXXXX"))
    , FHome(FDir.path() + QStringLiteral("/home"))
{
    // The values are saved before any change, so the destructor can reset each one or unset those
    // that were absent (null).
    for (const char* name : Variables)
        FSaved.append({name, qgetenv(name)});

    const QDir root(FDir.path());
    for (const char* folder : {"home", "tmp", "config", "data", "cache", "state", "runtime", "home/Documents"})
        root.mkpath(QString::fromLatin1(folder));
    // The runtime folder is limited to its owner, as the XDG base directory specification requires
    // for XDG_RUNTIME_DIR.
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    qputenv("HOME", FHome.toLocal8Bit());
    qputenv("TMPDIR", root.filePath(QStringLiteral("tmp")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", root.filePath(QStringLiteral("cache")).toLocal8Bit());
    qputenv("XDG_STATE_HOME", root.filePath(QStringLiteral("state")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", root.filePath(QStringLiteral("runtime")).toLocal8Bit());
    qunsetenv("XDG_DOCUMENTS_DIR");
    // No test may reach the user's desktop session.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

TTestEnvironment::~TTestEnvironment()
{
    for (const auto& [name, value] : FSaved) {
        if (value.isNull())
            qunsetenv(name.constData());
        else
            qputenv(name.constData(), value);
    }
}

QString TTestEnvironment::WriteFile(const QString& name, const QByteArray& content) const
{
    const QString path = QDir(FHome).filePath(name);
    // Missing parent folders are created, so a name such as "a/b.txt" also works.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

QStringList TTestEnvironment::WriteFiles(int count) const
{
    QStringList paths;
    // Numbering starts at 1: a count of 3 writes f1.txt, f2.txt and f3.txt, and zero or a negative
    // count writes nothing.
    for (int i = 1; i <= count; ++i)
        paths.append(WriteFile(QStringLiteral("f%1.txt").arg(i), "x"));
    return paths;
}
