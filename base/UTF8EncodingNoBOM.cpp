/*
 * UTF-8 as inherited, with an empty mark so saves write none.
 */
#include "base/UTF8EncodingNoBOM.h"

QByteArrayView TUTF8EncodingNoBOM::Preamble() const
{
    return {};
}
