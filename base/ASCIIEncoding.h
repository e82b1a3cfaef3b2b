#pragma once

#include "base/TextEncoding.h"

// 7-bit ASCII: each character above 127 is written as "?".
class TASCIIEncoding : public TTextEncoding
{
public:
    QByteArrayView Preamble() const override;
    QByteArray Encode(QStringView text) const override;
    // Bytes above 127 decode to U+FFFD.
    QString Decode(QByteArrayView bytes) const override;
    bool CanHold(QByteArrayView utf8) const override;
};
