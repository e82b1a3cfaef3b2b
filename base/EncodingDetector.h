#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

class TTextEncoding;

// A file's text and the encoding it was read with, which becomes the
// document's encoding.
struct TDecodedText
{
    QString Text;
    const TTextEncoding* Encoding = nullptr;
};

// The encoding chosen for a file's bytes and the length of the mark it skips.
struct TDetectedEncoding
{
    const TTextEncoding* Encoding = nullptr;
    qsizetype MarkLength = 0;
};

// Chooses the encoding of a file being opened and decodes it.
class TEncodingDetector
{
public:
    static TDetectedEncoding Detect(QByteArrayView bytes, const TTextEncoding* forced = nullptr);

    // With `forced`: decodes with it, skipping only its own leading mark.
    // Without: a leading mark picks UTF-8, UTF-16 LE or UTF-16 BE and is
    // skipped; otherwise bytes that pass the UTF-8 test are read as UTF-8
    // (NB) and all others as ANSI.
    static TDecodedText Decode(QByteArrayView bytes, const TTextEncoding* forced = nullptr);

    // Reads and decodes a whole file, holding no more than its bytes and its
    // text at once. Empty with `error` set when the file cannot be read.
    static std::optional<TDecodedText> ReadFile(const QString& path, const TTextEncoding* forced,
                                                QString* error = nullptr);

    // A whole file's bytes in a buffer of its exact size; empty with `error`
    // set when it cannot be read.
    static std::optional<QByteArray> ReadBytes(const QString& path, QString* error = nullptr);
};
