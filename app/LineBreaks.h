#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

#include <QString>
#include <QStringView>

// How a saved document separates its lines. A document whose text was never
// loaded or pasted whole uses the default, CR LF. Only CR and LF break lines:
// U+2028 and the other Unicode separators are text, as for most other tools.
enum class TLineBreak { CRLF, LF, CR };

// Finds the line-break style of a text and writes a text in a style.
class TLineBreaks
{
public:
    // CR when the text holds CR but no LF; else CR LF when it holds no LF or
    // any CR; else LF.
    static TLineBreak Detect(QStringView text);

    // The text with each of its line breaks (CR LF, CR or LF) replaced by
    // `style`'s. A text already in that style is returned as is, without a
    // copy.
    static QString Apply(const QString& text, TLineBreak style);

    static QStringView Text(TLineBreak style);

    // The same rule from what a scan of the text found.
    static TLineBreak FromFound(bool cr, bool lf);
    // Apply for UTF-8 text, as the editor control holds it; nothing when the
    // text is already in the style.
    static std::optional<QByteArray> ApplyUtf8(QByteArrayView text, TLineBreak style);
};
