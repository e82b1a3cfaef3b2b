#pragma once

#include "base/TextEncoding.h"

// UTF-8, written with the mark EF BB BF.
class TUTF8Encoding : public TTextEncoding
{
public:
    QByteArrayView Preamble() const override;
    QByteArray Encode(QStringView text) const override;
    QString Decode(QByteArrayView bytes) const override;
};
