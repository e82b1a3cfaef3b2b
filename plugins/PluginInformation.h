#pragma once

#include <QByteArray>
#include <QString>

// What the host knows of one plug-in: its identifier, the values of its
// information file and where it lives. The host hands these texts to the
// plug-in, so they must not change while it is loaded.
struct TPluginInformation
{
    QString ID;
    QString Name;
    QString Version;
    QString Description;
    QString AuthorURL;
    QString AuthorName;
    QString AuthorEmail;
    // With a trailing separator.
    QString DirectoryPath;
    QString DirectoryName;

    // Reads the [Plugin] values of an information file (any encoding its mark
    // names, else the ANSI code page), each trimmed. The other fields stay.
    void ReadInformationFile(const QString& path);
    void ReadInformation(const QByteArray& bytes);
    // Every value but the author's web address is there.
    bool IsComplete() const;
};
