/*
 * Splits an FTP LIST reply into lines and turns each line into a TFtpEntry or skips it. A line
 * starting with a digit goes to the DOS parser, and any other line to the Unix one. Both parsers
 * cut the line into blank-separated tokens with Tokens, then read the name by byte offset from the
 * line itself, so blanks inside and at the end of a name survive.
 */
#include "remote/FtpListingParser.h"

#include <QStringDecoder>

#include <optional>

namespace {
struct TToken
{
    qsizetype Start;
    qsizetype End; // one past the last byte
};

// Returns the byte ranges of blank-separated words, at most `limit` of them, and leaves the rest
// of the line unread. Only spaces separate words: "a  b c" with limit 2 gives {0,1} and {3,4}.
QList<TToken> Tokens(QByteArrayView line, int limit)
{
    QList<TToken> tokens;
    qsizetype i = 0;
    while (i < line.size() && tokens.size() < limit) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        if (i == line.size())
            break;
        const qsizetype start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        tokens.append({start, i});
    }
    return tokens;
}

bool IsDigits(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool IsMonth(QByteArrayView text)
{
    static const char* const Months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                         "jul", "aug", "sep", "oct", "nov", "dec"};
    if (text.size() != 3)
        return false;
    for (const char* month : Months)
        if (QByteArrayView(month).compare(text, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// "12:05" or "2016".
bool IsTimeOrYear(QByteArrayView text)
{
    // Both sides of a colon must be digits, so "12:" fails; without a colon, exactly four digits
    // are needed.
    const qsizetype colon = text.indexOf(':');
    if (colon < 0)
        return text.size() == 4 && IsDigits(text);
    return IsDigits(text.first(colon)) && IsDigits(text.sliced(colon + 1));
}

QString DecodeName(QByteArrayView bytes)
{
    // Any invalid UTF-8 sequence makes the whole name Latin-1, which maps every byte to a
    // character.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString name = utf8(bytes);
    if (utf8.hasError())
        name = QString::fromLatin1(bytes.data(), bytes.size());
    return name;
}

qint64 ToSize(QByteArrayView text)
{
    bool ok = false;
    const qint64 size = text.toLongLong(&ok);
    // Unparseable or negative text gives -1, the entry's no-size value.
    return ok && size >= 0 ? size : -1;
}
} // namespace

QList<TFtpEntry> TFtpListingParser::Parse(QByteArrayView listing)
{
    QList<TFtpEntry> entries;
    qsizetype start = 0;
    while (start < listing.size()) {
        qsizetype end = listing.indexOf('\n', start);
        // A last line without a line break still counts, and the "\r" of CRLF endings is chopped
        // below.
        if (end < 0)
            end = listing.size();
        QByteArrayView line = listing.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        if (std::optional<TFtpEntry> entry = ParseLine(line))
            entries.append(*entry);
        start = end + 1;
    }
    return entries;
}

std::optional<TFtpEntry> TFtpListingParser::ParseLine(QByteArrayView line)
{
    if (line.isEmpty())
        return std::nullopt;
    // Unix lines begin with a type letter and DOS lines with the date; "total 12" reaches the Unix
    // parser and is refused there.
    if (line[0] >= '0' && line[0] <= '9')
        return ParseDosLine(line);
    return ParseUnixLine(line);
}

std::optional<TFtpEntry> TFtpListingParser::ParseUnixLine(QByteArrayView line)
{
    // "drwxr-xr-x 2 owner group 4096 Jan 01 12:00 name": the date's three
    // fields find the size before them and the name after them, so a missing
    // group column or an odd owner does not matter.
    static const QByteArrayView TypeLetters = "-dlbcps";
    if (!TypeLetters.contains(line[0]))
        return std::nullopt;
    const QList<TToken> tokens = Tokens(line, 12);
    const auto text = [&](qsizetype i) { return line.sliced(tokens[i].Start, tokens[i].End - tokens[i].Start); };
    // Trace: in "drwxr-xr-x 2 owner group 4096 Jan 01 12:00 name" the month is token 5, so the
    // size is token 4 and the name starts one byte after "12:00". Starting the search at 2 leaves
    // room for a size token before the month; with at most 12 tokens, the month can be at most
    // token 9.
    for (qsizetype i = 2; i + 2 < tokens.size(); ++i) {
        if (!IsMonth(text(i)) || !IsDigits(text(i + 1)) || text(i + 1).size() > 2 || !IsTimeOrYear(text(i + 2)))
            continue;
        // The name starts after the one blank that follows the date.
        const qsizetype nameStart = tokens[i + 2].End + 1;
        // A date with nothing after it is not an entry.
        if (nameStart >= line.size())
            return std::nullopt;
        QByteArrayView name = line.sliced(nameStart);
        TFtpEntry entry;
        entry.Size = ToSize(text(i - 1));
        switch (line[0]) {
        case 'd':
            entry.Type = TFtpEntry::Directory;
            break;
        case '-':
            entry.Type = TFtpEntry::File;
            break;
        case 'l': {
            entry.Type = TFtpEntry::Other;
            const qsizetype arrow = name.indexOf(" -> ");
            // "link -> target" keeps only "link"; requiring a position above 0 keeps a name from
            // being cut to nothing.
            if (arrow > 0)
                name = name.first(arrow);
            break;
        }
        // Block and character devices, pipes and sockets are listed as Other.
        default:
            entry.Type = TFtpEntry::Other;
        }
        entry.Name = DecodeName(name);
        return entry;
    }
    return std::nullopt;
}

std::optional<TFtpEntry> TFtpListingParser::ParseDosLine(QByteArrayView line)
{
    // "12-31-16  10:30AM       <DIR>          name" or "... 1234 name".
    const QList<TToken> tokens = Tokens(line, 3);
    if (tokens.size() < 3)
        return std::nullopt;
    const auto text = [&](qsizetype i) { return line.sliced(tokens[i].Start, tokens[i].End - tokens[i].Start); };
    const QByteArrayView date = text(0);
    // The date needs at least 8 bytes with two dashes or two slashes, as in "12-31-16".
    if (date.size() < 8 || (date.count('-') != 2 && date.count('/') != 2))
        return std::nullopt;
    const QByteArrayView time = text(1);
    if (!time.contains(':'))
        return std::nullopt;
    // The name begins after any run of blanks past the third token. Example: "12-31-16  10:30AM
    // 1234 my file.txt" gives a File of size 1234 named "my file.txt".
    qsizetype nameStart = tokens[2].End;
    while (nameStart < line.size() && line[nameStart] == ' ')
        ++nameStart;
    if (nameStart >= line.size())
        return std::nullopt;
    TFtpEntry entry;
    // A directory keeps Size -1; anything else must be a readable size, or the line is refused.
    if (text(2).compare(QByteArrayView("<DIR>"), Qt::CaseInsensitive) == 0) {
        entry.Type = TFtpEntry::Directory;
    } else {
        entry.Size = ToSize(text(2));
        if (entry.Size < 0)
            return std::nullopt;
        entry.Type = TFtpEntry::File;
    }
    entry.Name = DecodeName(line.sliced(nameStart));
    return entry;
}
