/*
 * Converts text to and from UTF-7 through an ICU converter made anew on each call, with no mark.
 */
#include "base/UTF7Encoding.h"

#include "base/IcuConverter.h"

QByteArrayView TUTF7Encoding::Preamble() const
{
    return {};
}

QByteArray TUTF7Encoding::Encode(QStringView text) const
{
    return TIcuConverter("UTF-7").FromUnicode(text);
}

QString TUTF7Encoding::Decode(QByteArrayView bytes) const
{
    return TIcuConverter("UTF-7").ToUnicode(bytes);
}
