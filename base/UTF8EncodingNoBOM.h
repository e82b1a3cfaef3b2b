#pragma once

#include "base/UTF8Encoding.h"

// UTF-8 written without a mark: the encoding of every new document.
class TUTF8EncodingNoBOM : public TUTF8Encoding
{
public:
    QByteArrayView Preamble() const override;
};
