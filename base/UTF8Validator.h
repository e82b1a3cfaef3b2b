#pragma once

#include <QByteArrayView>

// Decides whether bytes that are not plain ASCII read as UTF-8.
class TUTF8Validator
{
public:
    // False for plain ASCII (no byte from 80 up). Otherwise true only for
    // well-formed UTF-8 throughout, where the encoded surrogates ED A0 80 to
    // ED BF BF count as well formed.
    static bool IsUTF8(QByteArrayView bytes);
    // No byte from 80 up.
    static bool IsAscii(QByteArrayView bytes);
};
