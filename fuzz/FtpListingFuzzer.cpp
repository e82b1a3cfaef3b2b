// libFuzzer target for the FTP listing parser: any server answer must parse
// without a crash, every entry must have a name, and each line of a listing
// must read the same alone as inside the whole.
#include "remote/FtpListingParser.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView listing(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<TFtpEntry> entries = TFtpListingParser::Parse(listing);
    for (const TFtpEntry& entry : entries)
        if (entry.Name.isEmpty() || entry.Size < -1)
            std::abort();

    QList<TFtpEntry> lineByLine;
    for (QByteArrayView line : QByteArray(listing.data(), listing.size()).split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (std::optional<TFtpEntry> entry = TFtpListingParser::ParseLine(line))
            lineByLine.append(*entry);
    }
    if (lineByLine != entries)
        std::abort();
    return 0;
}
