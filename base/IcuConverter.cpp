/*
 * Wraps one ICU converter for the life of one object. The constructor opens it or throws. Each
 * conversion resets the converter, converts the whole input in one call with the flush flag set,
 * and throws if ICU reports any error.
 */
#include "base/IcuConverter.h"

#include <unicode/ucnv.h>

#include <stdexcept>
#include <string>

namespace {
void Check(UErrorCode error, const char* what)
{
    if (U_FAILURE(error))
        throw std::runtime_error(std::string(what) + ": " + u_errorName(error));
}
} // namespace

TIcuConverter::TIcuConverter(const char* name)
{
    UErrorCode error = U_ZERO_ERROR;
    FConverter = ucnv_open(name, &error);
    // If this throws, construction never finished, so the destructor does not run.
    Check(error, name);
}

TIcuConverter::~TIcuConverter()
{
    ucnv_close(FConverter);
}

void TIcuConverter::SetSubstitute(char substitute)
{
    UErrorCode error = U_ZERO_ERROR;
    ucnv_setSubstChars(FConverter, &substitute, 1, &error);
    Check(error, "ucnv_setSubstChars");
}

QByteArray TIcuConverter::FromUnicode(QStringView text) const
{
    // Sized for the worst case, so one call converts everything; untouched
    // pages of the tail cost no memory.
    QByteArray bytes(UCNV_GET_MAX_BYTES_FOR_STRING(text.size(), ucnv_getMaxCharSize(FConverter)),
                     Qt::Uninitialized);
    char* out = bytes.data();
    char* const outEnd = out + bytes.size();
    const auto* in = reinterpret_cast<const UChar*>(text.utf16());
    const UChar* const inEnd = in + text.size();
    // Clears state left by an earlier conversion on the same converter; passing true for flush
    // below leaves none behind.
    ucnv_resetFromUnicode(FConverter);
    UErrorCode error = U_ZERO_ERROR;
    ucnv_fromUnicode(FConverter, &out, outEnd, &in, inEnd, nullptr, true, &error);
    Check(error, "ucnv_fromUnicode");
    bytes.truncate(out - bytes.constData());
    return bytes;
}

QString TIcuConverter::ToUnicode(QByteArrayView bytes) const
{
    // No converter used here makes more than one UTF-16 unit of a byte.
    QString text(bytes.size(), Qt::Uninitialized);
    auto* out = reinterpret_cast<UChar*>(text.data());
    UChar* const outEnd = out + text.size();
    const char* in = bytes.data();
    const char* const inEnd = in + bytes.size();
    ucnv_resetToUnicode(FConverter);
    UErrorCode error = U_ZERO_ERROR;
    ucnv_toUnicode(FConverter, &out, outEnd, &in, inEnd, nullptr, true, &error);
    Check(error, "ucnv_toUnicode");
    // Trimmed to the units ICU actually wrote, which can be fewer than the bytes.
    text.truncate(out - reinterpret_cast<const UChar*>(text.constData()));
    return text;
}
