#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

#include <QString>
#include <QStringView>

// How a saved document separates its lines. A document whose text was never
// loaded or pasted whole uses the default, CR LF.
enum class TLineBreak { CRLF, LF, CR, LineSeparator };

// Finds the line-break style of a text and writes a text in a style.
class TLineBreaks
{
public:
    // U+2028 when the text holds one; else CR when it holds CR but no LF;
    // else CR LF when it holds no LF or any CR; else LF.
    static TLineBreak Detect(QStringView text);

    // The text with each of its line breaks (CR LF, CR, LF or U+2028)
    // replaced by `style`'s. A text already in that style is returned as is,
    // without a copy.
    static QString Apply(const QString& text, TLineBreak style);

    static QStringView Text(TLineBreak style);

    // The same rule from what a scan of the bytes found.
    static TLineBreak FromFound(bool lineSeparator, bool cr, bool lf);
    // Apply for UTF-8 text, as the editor control holds it; nothing when the
    // text is already in the style.
    static std::optional<QByteArray> ApplyUtf8(QByteArrayView text, TLineBreak style);
};
