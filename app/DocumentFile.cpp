#include "app/DocumentFile.h"

#include "base/AnsiEncoding.h"

#include "base/EncodingDetector.h"
#include "base/Encodings.h"
#include "base/TextEncoding.h"
#include "base/UTF8Validator.h"
#include "syntax/EditorBuffer.h"
#include "syntax/EditorSettings.h"

#include <Qsci/qsciscintilla.h>
#include <QFile>

namespace {
bool IsUtf8(const TTextEncoding* encoding)
{
    return encoding == TEncodings::UTF8() || encoding == TEncodings::UTF8NoBOM();
}

void LoadText(QsciScintilla* editor, QByteArrayView utf8)
{
    TEditorBuffer::TLoading loading(editor, long(utf8.size()));
    loading.Append(utf8);
}

QsciScintilla::EolMode EolMode(TLineBreak lineBreak)
{
    switch (lineBreak) {
    case TLineBreak::LF: return QsciScintilla::EolUnix;
    case TLineBreak::CR: return QsciScintilla::EolMac;
    case TLineBreak::CRLF: break;
    }
    return QsciScintilla::EolWindows;
}
} // namespace

namespace {
constexpr qint64 ChunkSize = 8 * 1024 * 1024;

// What one pass over a file found, chunk by chunk, without keeping it.
struct TFileScan
{
    QByteArray Head;          // the first bytes, for the byte-order mark
    bool WellFormedUtf8 = true;
    bool HasHighBytes = false;
    // CR and LF are the same bytes in UTF-8 and in ANSI, the encodings read a
    // chunk at a time.
    TLineBreakCount LineBreaks;
    qsizetype AnsiUtf8Length = 0; // the file's size once read as ANSI into UTF-8
};

// The start of a UTF-8 sequence cut off by the end of `bytes`, or its size.
qsizetype CompleteLength(QByteArrayView bytes)
{
    for (qsizetype i = bytes.size() - 1; i >= 0 && i >= bytes.size() - 4; --i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80)
            return bytes.size();
        if (byte >= 0xC0) {
            const qsizetype needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
            return i + needed > bytes.size() ? i : bytes.size();
        }
    }
    return bytes.size();
}

// Reads `file` in chunks, handing each to `take`; false when reading failed.
template <class TTake>
bool ReadChunks(QFile& file, TTake take)
{
    QByteArray chunk(qMin(qMax(file.size(), qint64(1)), ChunkSize), Qt::Uninitialized);
    qint64 read = 0;
    while ((read = file.read(chunk.data(), chunk.size())) > 0)
        take(QByteArrayView(chunk.constData(), read));
    return read == 0 && file.error() == QFileDevice::NoError;
}

std::optional<TFileScan> ScanFile(QFile& file)
{
    TFileScan scan;
    const auto* ansi = static_cast<const TAnsiEncoding*>(TEncodings::ANSI());
    QByteArray pending;
    const auto look = [&](QByteArrayView text) {
        scan.LineBreaks.Add(text);
        if (!TUTF8Validator::IsAscii(text)) {
            scan.HasHighBytes = true;
            scan.WellFormedUtf8 = scan.WellFormedUtf8 && TUTF8Validator::IsUTF8(text);
        }
    };
    const bool read = ReadChunks(file, [&](QByteArrayView chunk) {
        if (scan.Head.size() < 4)
            scan.Head += chunk.first(qMin<qsizetype>(4 - scan.Head.size(), chunk.size()));
        scan.AnsiUtf8Length += ansi->Utf8Length(chunk);
        // A sequence cut by the chunk's end is checked with the next chunk.
        pending.append(chunk);
        const qsizetype complete = CompleteLength(pending);
        look(QByteArrayView(pending).first(complete));
        pending.remove(0, complete);
    });
    if (!read)
        return std::nullopt;
    if (!pending.isEmpty()) {
        look(pending);
        scan.WellFormedUtf8 = false; // cut short by the end of the file
    }
    return scan;
}

// What a scan says about the file as the detector would decide it.
TDetectedEncoding Detect(const TFileScan& scan, const TTextEncoding* forced)
{
    if (forced || scan.Head.startsWith("\xEF\xBB\xBF") || scan.Head.startsWith("\xFF\xFE")
        || scan.Head.startsWith("\xFE\xFF"))
        return TEncodingDetector::Detect(scan.Head, forced);
    if (scan.HasHighBytes && scan.WellFormedUtf8)
        return {TEncodings::UTF8NoBOM(), 0};
    return {TEncodings::ANSI(), 0};
}
} // namespace

std::optional<TLoadedFile> TDocumentFile::Load(QsciScintilla* editor, const QString& path,
                                               const TTextEncoding* forced, QString* error)
{
    QFile file(path);
    const auto failed = [&]() -> std::optional<TLoadedFile> {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    };
    if (!file.open(QIODevice::ReadOnly) || file.isSequential())
        return file.isOpen() ? LoadWhole(editor, path, forced, error) : failed();
    const std::optional<TFileScan> scan = ScanFile(file);
    if (!scan)
        return failed();

    TLoadedFile loaded;
    loaded.Size = file.size();
    const TDetectedEncoding detected = Detect(*scan, forced);
    loaded.Encoding = detected.Encoding;
    const TTextEncoding* encoding = detected.Encoding;
    const bool ascii = !scan->HasHighBytes;
    // Text that is UTF-8 (ASCII included) goes in as it is, ANSI text through
    // a table, a chunk at a time: the whole file is never held twice. UTF-16,
    // UTF-7 and text that does not match a forced encoding are decoded whole.
    const bool asItIs = (IsUtf8(encoding) && scan->WellFormedUtf8)
                        || ((encoding == TEncodings::ANSI() || encoding == TEncodings::ASCII()) && ascii);
    const bool convert = encoding == TEncodings::ANSI() && !ascii;
    if (!asItIs && !convert)
        return LoadWhole(editor, path, forced, error);

    const qsizetype length = convert ? scan->AnsiUtf8Length : loaded.Size - detected.MarkLength;
    TEditorBuffer::TLoading loading(editor, long(length));
    file.seek(detected.MarkLength);
    const auto* table = static_cast<const TAnsiEncoding*>(TEncodings::ANSI());
    const bool read = ReadChunks(file, [&](QByteArrayView chunk) {
        loading.Append(convert ? QByteArrayView(table->DecodeToUtf8(chunk)) : chunk);
    });
    if (!read) {
        loading.Clear();
        return failed();
    }
    loaded.LineBreak = scan->LineBreaks.Style();
    loaded.MixedLineBreaks = scan->LineBreaks.Mixed();
    editor->setEolMode(EolMode(loaded.LineBreak));
    return loaded;
}

std::optional<TLoadedFile> TDocumentFile::LoadWhole(QsciScintilla* editor, const QString& path,
                                                    const TTextEncoding* forced, QString* error)
{
    std::optional<QByteArray> bytes = TEncodingDetector::ReadBytes(path, error);
    if (!bytes)
        return std::nullopt;

    TLoadedFile loaded;
    loaded.Size = bytes->size();
    const TDetectedEncoding detected = TEncodingDetector::Detect(*bytes, forced);
    loaded.Encoding = detected.Encoding;
    QString decoded = detected.Encoding->Decode(QByteArrayView(*bytes).sliced(detected.MarkLength));
    bytes.reset();
    TLineBreakCount lineBreaks;
    lineBreaks.Add(decoded);
    loaded.LineBreak = lineBreaks.Style();
    loaded.MixedLineBreaks = lineBreaks.Mixed();
    const QByteArray utf8 = decoded.toUtf8();
    decoded = QString();
    LoadText(editor, utf8);
    editor->setEolMode(EolMode(loaded.LineBreak));
    return loaded;
}

TSaveResult TDocumentFile::Save(QsciScintilla* editor, const QString& path, const TTextEncoding* encoding,
                               std::optional<TLineBreak> lineBreak, bool trimTrailingSpaces)
{
    const QByteArrayView text = TEditorBuffer(editor).Text();
    const auto applyUtf8 = [&]() -> std::optional<QByteArray> {
        return lineBreak ? TLineBreaks::ApplyUtf8(text, *lineBreak) : std::nullopt;
    };
    if (IsUtf8(encoding) && !trimTrailingSpaces) {
        // Usually the text is written straight from the control.
        const std::optional<QByteArray> converted = applyUtf8();
        return TSafeFile::Write(path, {encoding->Preamble(), converted ? QByteArrayView(*converted) : text});
    }
    if (encoding == TEncodings::ANSI() && !trimTrailingSpaces) {
        const std::optional<QByteArray> converted = applyUtf8();
        const auto* ansi = static_cast<const TAnsiEncoding*>(encoding);
        return TSafeFile::Write(path, {ansi->EncodeUtf8(converted ? QByteArrayView(*converted) : text)});
    }
    // Decoded without dropping a leading U+FEFF, which is part of the text.
    QString decoded = TEncodings::UTF8NoBOM()->Decode(text);
    if (trimTrailingSpaces)
        decoded = TEditorSettings::TrimTrailingSpaces(decoded);
    if (lineBreak)
        decoded = TLineBreaks::Apply(decoded, *lineBreak);
    return TSafeFile::Write(path, {encoding->Encode(decoded)});
}

bool TDocumentFile::CanHold(QsciScintilla* editor, const TTextEncoding* encoding)
{
    // Line breaks are CR and LF, which every encoding holds.
    return encoding->CanHold(TEditorBuffer(editor).Text());
}
