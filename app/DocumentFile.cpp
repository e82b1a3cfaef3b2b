#include "app/DocumentFile.h"

#include "app/AnsiEncoding.h"

#include "app/EncodingDetector.h"
#include "app/Encodings.h"
#include "app/TextEncoding.h"
#include "app/UTF8Validator.h"

#include <Qsci/qsciscintilla.h>
#include <QRegularExpression>

namespace {
// Text that is already UTF-8 goes to the control as it is: no decoding, and
// no UTF-16 copy three times its size.
bool IsEditorReady(const TDetectedEncoding& detected, QByteArrayView text)
{
    const TTextEncoding* encoding = detected.Encoding;
    if (detected.CheckedUtf8)
        return true;
    if (encoding == TEncodings::UTF8() || encoding == TEncodings::UTF8NoBOM())
        return TUTF8Validator::IsAscii(text) || TUTF8Validator::IsUTF8(text);
    if (encoding == TEncodings::ANSI() || encoding == TEncodings::ASCII())
        return TUTF8Validator::IsAscii(text);
    return false;
}

bool IsUtf8(const TTextEncoding* encoding)
{
    return encoding == TEncodings::UTF8() || encoding == TEncodings::UTF8NoBOM();
}

void ReplaceText(QsciScintilla* editor, QByteArrayView utf8)
{
    // Change notifications carry a copy of the inserted text: for a whole
    // file that is a second copy of it, and nobody needs them while it loads.
    const auto eventMask = editor->SendScintilla(QsciScintilla::SCI_GETMODEVENTMASK);
    editor->SendScintilla(QsciScintilla::SCI_SETMODEVENTMASK, 0ul);
    editor->SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 0ul);
    editor->SendScintilla(QsciScintilla::SCI_CLEARALL);
    // One allocation of the final size instead of growing step by step.
    editor->SendScintilla(QsciScintilla::SCI_ALLOCATE, static_cast<unsigned long>(utf8.size()) + 1);
    editor->SendScintilla(QsciScintilla::SCI_APPENDTEXT, static_cast<unsigned long>(utf8.size()), utf8.data());
    editor->SendScintilla(QsciScintilla::SCI_SETMODEVENTMASK, static_cast<unsigned long>(eventMask));
    editor->SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 1ul);
    editor->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
    editor->SendScintilla(QsciScintilla::SCI_GOTOPOS, 0ul);
    editor->SendScintilla(QsciScintilla::SCI_SETSAVEPOINT);
}

QByteArrayView EditorText(QsciScintilla* editor)
{
    const auto length = editor->SendScintilla(QsciScintilla::SCI_GETLENGTH);
    const auto* text = reinterpret_cast<const char*>(editor->SendScintilla(QsciScintilla::SCI_GETCHARACTERPOINTER));
    return QByteArrayView(text, qsizetype(length));
}

int EolMode(TLineBreak lineBreak)
{
    switch (lineBreak) {
    case TLineBreak::LF: return QsciScintilla::SC_EOL_LF;
    case TLineBreak::CR: return QsciScintilla::SC_EOL_CR;
    case TLineBreak::CRLF:
    case TLineBreak::LineSeparator: break;
    }
    return QsciScintilla::SC_EOL_CRLF;
}
} // namespace

std::optional<TLoadedFile> TDocumentFile::Load(QsciScintilla* editor, const QString& path,
                                               const TTextEncoding* forced, QString* error)
{
    std::optional<QByteArray> bytes = TEncodingDetector::ReadBytes(path, error);
    if (!bytes)
        return std::nullopt;

    TLoadedFile loaded;
    loaded.Size = bytes->size();
    const TDetectedEncoding detected = TEncodingDetector::Detect(*bytes, forced);
    loaded.Encoding = detected.Encoding;
    const QByteArrayView text = QByteArrayView(*bytes).sliced(detected.MarkLength);
    if (IsEditorReady(detected, text)) {
        loaded.LineBreak = TLineBreaks::DetectUtf8(text);
        ReplaceText(editor, text);
    } else if (detected.Encoding == TEncodings::ANSI()) {
        const QByteArray utf8 = static_cast<const TAnsiEncoding*>(TEncodings::ANSI())->DecodeToUtf8(text);
        bytes.reset();
        loaded.LineBreak = TLineBreaks::DetectUtf8(utf8);
        ReplaceText(editor, utf8);
    } else {
        QString decoded = detected.Encoding->Decode(text);
        bytes.reset();
        loaded.LineBreak = TLineBreaks::Detect(decoded);
        const QByteArray utf8 = decoded.toUtf8();
        decoded = QString();
        ReplaceText(editor, utf8);
    }
    editor->SendScintilla(QsciScintilla::SCI_SETEOLMODE, EolMode(loaded.LineBreak));
    return loaded;
}

QByteArray TDocumentFile::Bytes(QsciScintilla* editor, const TTextEncoding* encoding, TLineBreak lineBreak,
                                bool trimTrailingSpaces)
{
    const QByteArrayView text = EditorText(editor);
    if (IsUtf8(encoding) && !trimTrailingSpaces) {
        const std::optional<QByteArray> converted = TLineBreaks::ApplyUtf8(text, lineBreak);
        QByteArray bytes = encoding->Preamble().toByteArray();
        return bytes.append(converted ? QByteArrayView(*converted) : text);
    }
    // Decoded without dropping a leading U+FEFF, which is part of the text.
    QString decoded = TEncodings::UTF8NoBOM()->Decode(text);
    if (trimTrailingSpaces)
        decoded = TrimTrailingSpaces(decoded);
    return encoding->Encode(TLineBreaks::Apply(decoded, lineBreak));
}

QString TDocumentFile::TrimTrailingSpaces(const QString& text)
{
    static const QRegularExpression trailing(QStringLiteral("[ \\t]+(?=\\r\\n|\\r|\\n|\\x{2028}|$)"));
    QString trimmed = text;
    return trimmed.remove(trailing);
}
