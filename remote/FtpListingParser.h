#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// One entry of an FTP directory listing.
struct TFtpEntry
{
    enum TType { Directory, File, Other };
    TType Type = Other;
    QString Name;
    qint64 Size = -1; // -1 when the listing gives none

    bool operator==(const TFtpEntry&) const = default;
};

// Reads the answers servers give to LIST: the Unix "ls -l" style (with or
// without a group column, year or time) and the DOS style of Windows servers.
// Names keep their inner and trailing blanks; bytes that are not UTF-8 are
// read as Latin-1. Lines in neither style ("total 12") are left out.
class TFtpListingParser
{
public:
    TFtpListingParser() = delete;

    static QList<TFtpEntry> Parse(QByteArrayView listing);
    // One line without its line break; nothing when it is no entry.
    static std::optional<TFtpEntry> ParseLine(QByteArrayView line);

private:
    static std::optional<TFtpEntry> ParseUnixLine(QByteArrayView line);
    static std::optional<TFtpEntry> ParseDosLine(QByteArrayView line);
};
