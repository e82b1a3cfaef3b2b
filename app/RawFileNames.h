#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// File names whose bytes are not valid in the system's encoding cannot be
// held in a QString path, so the program cannot open them. They travel
// through the usual path lists as markers (a NUL, which no real path holds,
// then the path with its foreign bytes written as \xNN), so that whoever
// opens the list can name each one to the user instead of dropping it.
class TRawFileNames
{
public:
    TRawFileNames() = delete;

    // The process's command line as paths, with markers for what cannot be held.
    static QStringList FromArguments(int argc, char* argv[]);

    // `bytes` as a path, or its marker when the path cannot hold it.
    static QString ToPath(const QByteArray& bytes);
    static bool IsMarker(const QString& path) { return path.contains(QChar(0)); }
    // The escaped path a marker stands for.
    static QString Describe(const QString& marker);

    // Markers for the entries directly inside `directory` whose names cannot
    // be held (the toolkit's listing leaves them out).
    static QStringList UnrepresentableFiles(const QString& directory);

    // Valid UTF-8 as it is, any other byte as \xNN.
    static QString Escape(const QByteArray& bytes);
};
