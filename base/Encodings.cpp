/*
 * Hands out one shared instance of each encoding, created on first use as a function-local static,
 * and maps menu tags and display names onto those instances by comparing pointers.
 */
#include "base/Encodings.h"

#include "base/ASCIIEncoding.h"
#include "base/AnsiEncoding.h"
#include "base/UTF16Encoding.h"
#include "base/UTF7Encoding.h"
#include "base/UTF8EncodingNoBOM.h"

const TTextEncoding* TEncodings::UTF8()
{
    static const TUTF8Encoding encoding;
    return &encoding;
}

const TTextEncoding* TEncodings::UTF8NoBOM()
{
    static const TUTF8EncodingNoBOM encoding;
    return &encoding;
}

const TTextEncoding* TEncodings::UTF7()
{
    static const TUTF7Encoding encoding;
    return &encoding;
}

const TTextEncoding* TEncodings::Unicode()
{
    // False gives the little-endian instance; the true one below is big-endian.
    static const TUTF16Encoding encoding(false);
    return &encoding;
}

const TTextEncoding* TEncodings::BigEndianUnicode()
{
    static const TUTF16Encoding encoding(true);
    return &encoding;
}

const TTextEncoding* TEncodings::ANSI()
{
    static const TAnsiEncoding encoding;
    return &encoding;
}

const TTextEncoding* TEncodings::ASCII()
{
    static const TASCIIEncoding encoding;
    return &encoding;
}

const TTextEncoding* TEncodings::FromTag(int tag)
{
    switch (tag) {
    // UTF8NoBOMTag has no case of its own: it reaches UTF-8 (NB) through the default, as unknown
    // tags do.
    case UTF8Tag:
        return UTF8();
    case UTF7Tag:
        return UTF7();
    case UnicodeTag:
        return Unicode();
    case ANSITag:
        return ANSI();
    case ASCIITag:
        return ASCII();
    default:
        return UTF8NoBOM();
    }
}

QString TEncodings::Name(const TTextEncoding* encoding)
{
    // The comparisons are by pointer, so only encodings obtained from these functions get their
    // own names; an equivalent object built elsewhere would not match.
    if (encoding == UTF8())
        return QStringLiteral("UTF-8");
    if (encoding == UTF7())
        return QStringLiteral("UTF-7");
    if (encoding == Unicode())
        return QStringLiteral("Unicode");
    if (encoding == ANSI())
        return QStringLiteral("ANSI");
    if (encoding == ASCII())
        return QStringLiteral("ASCII");
    return QStringLiteral("UTF-8 (NB)");
}
