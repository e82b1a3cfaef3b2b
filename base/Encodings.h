#pragma once

#include <QString>

class TTextEncoding;

// The program's shared encodings, their menu tags and their names. The
// instances live for the whole run; documents point at them and never own
// them.
class TEncodings
{
public:
    enum TTag { UTF8Tag = 1, UTF8NoBOMTag, UTF7Tag, UnicodeTag, ANSITag, ASCIITag };

    static const TTextEncoding* UTF8();
    // The TUTF8EncodingNoBOM instance; every new document starts with it.
    static const TTextEncoding* UTF8NoBOM();
    static const TTextEncoding* UTF7();
    // UTF-16 little-endian.
    static const TTextEncoding* Unicode();
    // Has no tag: only a file opened with the FE FF mark gets it.
    static const TTextEncoding* BigEndianUnicode();
    static const TTextEncoding* ANSI();
    static const TTextEncoding* ASCII();

    // Any tag outside 1..6 gives UTF-8 (NB).
    static const TTextEncoding* FromTag(int tag);
    // "UTF-8", "UTF-7", "Unicode", "ANSI" or "ASCII" for those shared
    // instances, "UTF-8 (NB)" for anything else (UTF-16 big-endian too).
    static QString Name(const TTextEncoding* encoding);
};
