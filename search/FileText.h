#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class TTextEncoding;

// A file read for searching or rewriting: its text as UTF-8 and how it was
// stored. A file with a NUL byte anywhere, and no byte-order mark of
// UTF-16, is not text and is neither decoded nor ever rewritten: a NUL far
// into a file is as much a sign of binary data as one at its start.
class TFileText
{
public:
    enum TKind { Text, Binary, Unreadable };

    // Reads `path` into `buffer`, which a caller reading many files keeps, so
    // its memory is reused. The text may point into the buffer.
    static TFileText Read(const QString& path, QByteArray& buffer);
    // Whether bytes without a UTF-16 mark hold a NUL.
    static bool LooksBinary(QByteArrayView bytes);

    TKind Kind() const { return FKind; }
    // Why the file could not be read.
    QString Error() const { return FError; }
    qint64 Size() const { return FSize; }
    // The encoding the text was stored in; its mark, when the file had it, is
    // MarkLength() bytes.
    const TTextEncoding* Encoding() const { return FEncoding; }
    qsizetype MarkLength() const { return FMarkLength; }
    // No byte from 80 up: the same text in ANSI and in UTF-8.
    bool IsAscii() const { return FAscii; }
    // The text without the mark, valid while the buffer and this object are.
    QByteArrayView Utf8() const { return FUtf8; }

private:
    TKind FKind = Unreadable;
    QString FError;
    qint64 FSize = 0;
    const TTextEncoding* FEncoding = nullptr;
    qsizetype FMarkLength = 0;
    bool FAscii = false;
    QByteArray FConverted;
    QByteArrayView FUtf8;
};
