#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// One way of turning a document's text into bytes and back. Instances are
// shared for the whole run (see TEncodings) and immutable, so documents hold
// them by pointer and any thread may use them.
class TTextEncoding
{
public:
    TTextEncoding() = default;
    TTextEncoding(const TTextEncoding&) = delete;
    TTextEncoding& operator=(const TTextEncoding&) = delete;
    virtual ~TTextEncoding() = default;

    // The byte-order mark written before the text; empty when there is none.
    virtual QByteArrayView Preamble() const = 0;
    // The bytes a save writes: the mark, then the text.
    virtual QByteArray Encode(QStringView text) const = 0;
    // Decodes `bytes` as they are: a leading mark is decoded as U+FEFF.
    virtual QString Decode(QByteArrayView bytes) const = 0;
    // Whether a save keeps every character of `utf8`, text as the editor
    // control holds it, instead of writing "?" for some.
    virtual bool CanHold(QByteArrayView utf8) const
    {
        Q_UNUSED(utf8);
        return true;
    }
};
