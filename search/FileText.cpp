/*
 * Reads a whole file into the caller's buffer and sorts it as unreadable, binary or text. For text
 * it records the encoding and the mark length, and exposes the content without the mark as UTF-8.
 * That view points into the buffer when the bytes already are UTF-8 or ASCII, and into the
 * object's own converted copy otherwise.
 */
#include "search/FileText.h"

#include "base/AnsiEncoding.h"
#include "base/EncodingDetector.h"
#include "base/Encodings.h"
#include "base/TextEncoding.h"
#include "base/UTF8Validator.h"

#include <QFile>

#include <cstring>

bool TFileText::LooksBinary(QByteArrayView bytes)
{
    return !bytes.isEmpty() && std::memchr(bytes.data(), 0, size_t(bytes.size())) != nullptr;
}

TFileText TFileText::Read(const QString& path, QByteArray& buffer)
{
    TFileText result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result.FError = file.errorString();
        return result;
    }
    const qint64 size = file.size();
    // The buffer is sized to the length reported up front; the loop stops at that many bytes, or
    // earlier when a read gives 0 or an error.
    buffer.resize(size);
    qint64 done = 0;
    while (done < size) {
        const qint64 read = file.read(buffer.data() + done, size - done);
        if (read <= 0)
            break;
        done += read;
    }
    if (file.error() != QFileDevice::NoError) {
        result.FError = file.errorString();
        return result;
    }
    // The file may have shrunk since its size was taken.
    buffer.truncate(done);
    result.FSize = done;

    const QByteArrayView bytes(buffer);
    // UTF-16 text has a NUL in nearly every ASCII character, so a UTF-16 mark exempts the file
    // from the binary test.
    const bool utf16 = bytes.startsWith(TEncodings::Unicode()->Preamble())
        || bytes.startsWith(TEncodings::BigEndianUnicode()->Preamble());
    if (!utf16 && LooksBinary(bytes)) {
        result.FKind = Binary;
        return result;
    }
    result.FKind = Text;
    // Most source files are plain ASCII: their bytes are their UTF-8 text,
    // in whichever encoding the detector would name.
    const bool ascii = TUTF8Validator::IsAscii(bytes);
    // ASCII skips the detector and is recorded as ANSI with no mark.
    const TDetectedEncoding detected = ascii ? TDetectedEncoding{TEncodings::ANSI(), 0} : TEncodingDetector::Detect(bytes);
    result.FAscii = ascii;
    result.FEncoding = detected.Encoding;
    result.FMarkLength = detected.MarkLength;
    const QByteArrayView text = bytes.sliced(detected.MarkLength);
    if (ascii || detected.Encoding == TEncodings::UTF8() || detected.Encoding == TEncodings::UTF8NoBOM()) {
        // No copy is made; the view is valid only while the buffer is left unchanged.
        result.FUtf8 = text;
    } else if (detected.Encoding == TEncodings::ANSI()) {
        // ANSI converts straight to UTF-8 bytes; any other encoding goes through a QString first.
        result.FConverted = static_cast<const TAnsiEncoding*>(detected.Encoding)->DecodeToUtf8(text);
        result.FUtf8 = result.FConverted;
    } else {
        result.FConverted = detected.Encoding->Decode(text).toUtf8();
        result.FUtf8 = result.FConverted;
    }
    return result;
}
