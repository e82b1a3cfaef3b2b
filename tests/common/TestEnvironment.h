#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <utility>

// Points HOME, the XDG folders and TMPDIR at a fresh throw-away folder for as
// long as it lives, so no test touches the real user's files or sockets.
class TTestEnvironment
{
public:
    TTestEnvironment();
    ~TTestEnvironment();

    QString Home() const { return FHome; }
    // Writes `content` to `name` under the home folder and returns its path.
    QString WriteFile(const QString& name, const QByteArray& content) const;
    // Files f1.txt to f<count>.txt, each holding "x"; their paths in order.
    QStringList WriteFiles(int count) const;

private:
    QTemporaryDir FDir;
    QString FHome;
    QList<std::pair<QByteArray, QByteArray>> FSaved;
};
