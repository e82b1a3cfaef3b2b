/*
 * Declares the UTF-7 encoding, which writes no mark before its text.
 */
#pragma once

#include "base/TextEncoding.h"

// UTF-7 (RFC 2152), without a mark.
class TUTF7Encoding : public TTextEncoding
{
public:
    QByteArrayView Preamble() const override;
    QByteArray Encode(QStringView text) const override;
    QString Decode(QByteArrayView bytes) const override;
};
