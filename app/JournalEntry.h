#pragma once

#include "app/FileStamp.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <optional>

// One unsaved document as the recovery journal keeps it on disk: what it
// takes to open it again as the user left it. A record is a first line
// naming the format, a line of JSON with the document's data, then the text
// as the editor holds it (UTF-8), whose length the JSON gives, so a record
// cut short by a crash is told from a whole one.
struct TJournalEntry
{
    Q_DECLARE_TR_FUNCTIONS(TJournalEntry)

public:
    // The tab's caption: "New 1" for a document that never was a file.
    QString Caption;
    // Empty for a new document.
    QString FilePath;
    // The file as the document last read or wrote it.
    TFileStamp DiskStamp;
    // TEncodings' name of the encoding the next save writes.
    QString EncodingName;
    int LineBreak = 0;
    QString RemoteHostId;
    bool IsRemoteFile = false;
    QDateTime Written;
    QByteArray Text;

    QByteArray Serialize() const;
    // All of the record but the text.
    QByteArray Header() const;
    // Nothing, with `error` set, for bytes that are not a whole record.
    static std::optional<TJournalEntry> Parse(const QByteArray& bytes, QString* error);
    static std::optional<TJournalEntry> Read(const QString& path, QString* error);
    // Writes the record beside `path`, waits until it is on the disk, then
    // puts it in place, so a crash while writing keeps the previous record.
    bool Write(const QString& path, QString* error) const;
};
