#include "app/EncodingDetector.h"

#include "app/Encodings.h"
#include "app/TextEncoding.h"
#include "app/UTF8Validator.h"

#include <QFile>

namespace {
TDecodedText DecodeAfterMark(QByteArrayView bytes, const TTextEncoding* encoding)
{
    const QByteArrayView mark = encoding->Preamble();
    if (!mark.isEmpty() && bytes.startsWith(mark))
        bytes = bytes.sliced(mark.size());
    return {encoding->Decode(bytes), encoding};
}
} // namespace

TDecodedText TEncodingDetector::Decode(QByteArrayView bytes, const TTextEncoding* forced)
{
    if (forced)
        return DecodeAfterMark(bytes, forced);
    for (const TTextEncoding* marked : {TEncodings::UTF8(), TEncodings::Unicode(), TEncodings::BigEndianUnicode()})
        if (bytes.startsWith(marked->Preamble()))
            return DecodeAfterMark(bytes, marked);
    // The rule is "decode as ANSI, encode the text back, run the UTF-8 test".
    // The ANSI code page maps every byte back to itself, so the test can run
    // on the bytes and the text is decoded once.
    if (TUTF8Validator::IsUTF8(bytes))
        return {TEncodings::UTF8NoBOM()->Decode(bytes), TEncodings::UTF8NoBOM()};
    return {TEncodings::ANSI()->Decode(bytes), TEncodings::ANSI()};
}

std::optional<TDecodedText> TEncodingDetector::ReadFile(const QString& path, const TTextEncoding* forced,
                                                        QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    // Read into a buffer of the exact size: readAll() may grow and copy it.
    QByteArray bytes;
    if (file.isSequential() || file.size() == 0) {
        bytes = file.readAll();
    } else {
        bytes.resize(file.size());
        qint64 done = 0;
        while (done < bytes.size()) {
            const qint64 read = file.read(bytes.data() + done, bytes.size() - done);
            if (read <= 0)
                break;
            done += read;
        }
        // The file may have shrunk since its size was taken.
        bytes.truncate(done);
    }
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    file.close();
    return Decode(bytes, forced);
}
