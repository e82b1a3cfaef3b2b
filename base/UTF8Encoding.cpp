#include "base/UTF8Encoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>

QByteArrayView TUTF8Encoding::Preamble() const
{
    return "\xEF\xBB\xBF";
}

QByteArray TUTF8Encoding::Encode(QStringView text) const
{
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const QByteArrayView mark = Preamble();
    // Sized for the worst case and cut back, so a big text is converted once
    // and never copied; the unused tail is address space, not memory.
    QByteArray bytes(mark.size() + encoder.requiredSpace(text.size()), Qt::Uninitialized);
    if (!mark.isEmpty())
        std::memcpy(bytes.data(), mark.data(), size_t(mark.size()));
    char* end = encoder.appendToBuffer(bytes.data() + mark.size(), text);
    bytes.truncate(end - bytes.constData());
    return bytes;
}

QString TUTF8Encoding::Decode(QByteArrayView bytes) const
{
    // QString::fromUtf8 would drop a leading U+FEFF.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}
