#pragma once

#include "base/TextEncoding.h"

// UTF-16 in either byte order, written with its mark (FF FE or FE FF).
class TUTF16Encoding : public TTextEncoding
{
public:
    explicit TUTF16Encoding(bool bigEndian) : FBigEndian(bigEndian) {}

    bool BigEndian() const { return FBigEndian; }

    QByteArrayView Preamble() const override;
    QByteArray Encode(QStringView text) const override;
    QString Decode(QByteArrayView bytes) const override;

private:
    bool FBigEndian;
};
