#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

#include <QString>
#include <QStringView>

// How a saved document separates its lines. A document whose text was never
// loaded or pasted whole uses the default, CR LF. Only CR and LF break lines:
// U+2028 and the other Unicode separators are text, as for most other tools.
// In a text of LF or CR LF lines a CR alone is text as well (a shell script's
// "\r" in a string, a binary file's bytes).
enum class TLineBreak { CRLF, LF, CR };

// The line ends of a text counted by kind, a piece at a time.
class TLineBreakCount
{
public:
    // ASCII-compatible bytes (UTF-8, ANSI): CR and LF are the same bytes.
    void Add(QByteArrayView text);
    void Add(QStringView text);

    // The kind most line ends have, the first line end's on a tie; CR LF for
    // a text without any.
    TLineBreak Style() const;
    // Line ends of more than one kind: saving keeps each as it is.
    bool Mixed() const;

private:
    void Count(qsizetype lf, qsizetype cr, qsizetype pairs, qsizetype firstCr, qsizetype firstLf, bool startsWithLf,
               bool endsWithCr);
    qsizetype Of(TLineBreak kind) const;

    qsizetype FLf = 0;      // LF not after a CR
    qsizetype FCrLf = 0;
    qsizetype FLoneCr = 0;  // CR not before an LF
    std::optional<TLineBreak> FFirst;
    bool FPendingCr = false;  // the last piece ended with a CR
};

// Finds the line-break style of a text and writes a text in a style.
class TLineBreaks
{
public:
    static TLineBreak Detect(QStringView text);

    // The text with each of its line ends replaced by `style`'s; a CR alone
    // stays unless `style` is CR. A text already in that style is returned as
    // is, without a copy.
    static QString Apply(const QString& text, TLineBreak style);

    static QStringView Text(TLineBreak style);

    // Apply for UTF-8 text, as the editor control holds it; nothing when the
    // text is already in the style.
    static std::optional<QByteArray> ApplyUtf8(QByteArrayView text, TLineBreak style);
};
