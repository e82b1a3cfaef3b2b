#pragma once

#include <QByteArrayView>

// Steps through UTF-8 bytes one character at a time. An ill-formed byte
// reads as one character of its own with the code -1.
namespace TUtf8Cursor {

// The character starting at `position`; `next` becomes where the following
// one starts.
int Decode(QByteArrayView text, qsizetype position, qsizetype& next);
// The character ending at `position`; `previous` becomes where it starts.
int DecodeBefore(QByteArrayView text, qsizetype position, qsizetype& previous);
// `position` moved forwards to the start of a character, when it is inside one.
qsizetype Align(QByteArrayView text, qsizetype position);
// `position` moved back to the start of a character, when it is inside one.
qsizetype AlignBack(QByteArrayView text, qsizetype position);

} // namespace TUtf8Cursor
