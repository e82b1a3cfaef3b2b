#pragma once

#include "app/LineBreaks.h"
#include "base/SafeFile.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QsciScintilla;
class TTextEncoding;

// What loading a file into an editor found out about it.
struct TLoadedFile
{
    const TTextEncoding* Encoding = nullptr;
    TLineBreak LineBreak = TLineBreak::CRLF;
    bool MixedLineBreaks = false;
    qint64 Size = 0;
};

// Moves a document's text between its file and its editor control, in the
// document's encoding and line-break style.
class TDocumentFile
{
public:
    TDocumentFile() = delete;

    // Replaces the editor's text with the file's, detecting the encoding unless
    // one is forced. Empty with `error` set when the file cannot be read.
    static std::optional<TLoadedFile> Load(QsciScintilla* editor, const QString& path,
                                           const TTextEncoding* forced, QString* error);

    // Writes the editor's text to `path` in `encoding` with `lineBreak`
    // between lines (without one, each line end as it is), without ever
    // truncating the file it replaces.
    static TSaveResult Save(QsciScintilla* editor, const QString& path, const TTextEncoding* encoding,
                            std::optional<TLineBreak> lineBreak, bool trimTrailingSpaces);
    // False when Save would write "?" for some of the editor's text, which
    // `encoding` cannot hold.
    static bool CanHold(QsciScintilla* editor, const TTextEncoding* encoding);

private:
    // Reads and decodes the whole file at once: for encodings the control
    // cannot take a chunk at a time.
    static std::optional<TLoadedFile> LoadWhole(QsciScintilla* editor, const QString& path,
                                                const TTextEncoding* forced, QString* error);
};
