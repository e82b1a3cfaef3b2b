#include "base/EncodingDetector.h"

#include "base/Encodings.h"
#include "base/TextEncoding.h"
#include "base/UTF8Validator.h"

#include <QFile>

TDetectedEncoding TEncodingDetector::Detect(QByteArrayView bytes, const TTextEncoding* forced)
{
    const auto after = [&](const TTextEncoding* encoding) {
        const QByteArrayView mark = encoding->Preamble();
        return TDetectedEncoding{encoding, !mark.isEmpty() && bytes.startsWith(mark) ? mark.size() : 0};
    };
    if (forced)
        return after(forced);
    for (const TTextEncoding* marked : {TEncodings::UTF8(), TEncodings::Unicode(), TEncodings::BigEndianUnicode()})
        if (bytes.startsWith(marked->Preamble()))
            return after(marked);
    // The rule is "decode as ANSI, encode the text back, run the UTF-8 test".
    // The ANSI code page maps every byte back to itself, so the test can run
    // on the bytes.
    if (TUTF8Validator::IsUTF8(bytes))
        return {TEncodings::UTF8NoBOM(), 0};
    return {TEncodings::ANSI(), 0};
}

TDecodedText TEncodingDetector::Decode(QByteArrayView bytes, const TTextEncoding* forced)
{
    const TDetectedEncoding detected = Detect(bytes, forced);
    return {detected.Encoding->Decode(bytes.sliced(detected.MarkLength)), detected.Encoding};
}

std::optional<TDecodedText> TEncodingDetector::ReadFile(const QString& path, const TTextEncoding* forced,
                                                        QString* error)
{
    const std::optional<QByteArray> bytes = ReadBytes(path, error);
    if (!bytes)
        return std::nullopt;
    return Decode(*bytes, forced);
}

std::optional<QByteArray> TEncodingDetector::ReadBytes(const QString& path, QString* error)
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
    return bytes;
}
