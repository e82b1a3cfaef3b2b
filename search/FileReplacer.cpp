#include "search/FileReplacer.h"

#include "base/Encodings.h"
#include "base/SafeFile.h"
#include "base/TextEncoding.h"
#include "search/FileText.h"
#include "search/Searcher.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/stat.h>

TFileReplacer::TFileReplacer(const TFilesQuery& query, const QString& replaceText)
    : FSearcher(query.MakeSearcher())
    , FReplaceText(replaceText.toUtf8())
{
}

TFileReplacer::~TFileReplacer() = default;

bool TFileReplacer::IsReadOnly(const QString& path)
{
    // The mode bits, not access(): run as root, access() allows writing a
    // file its owner has made read-only.
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && (status.st_mode & S_IWUSR) == 0;
}

TReplaceOutcome TFileReplacer::Replace(const QString& path)
{
    TReplaceOutcome outcome;
    if (!FSearcher) {
        outcome.Kind = TReplaceOutcome::Unreadable;
        return outcome;
    }
    if (IsReadOnly(path))
        return {TReplaceOutcome::ReadOnly, 0, QCoreApplication::translate("TFileReplacer", "the file is read-only")};
    const TFileText file = TFileText::Read(path, FBuffer);
    if (file.Kind() == TFileText::Unreadable)
        return {TReplaceOutcome::Unreadable, 0, file.Error()};
    if (file.Kind() == TFileText::Binary)
        return {TReplaceOutcome::Binary, 0, QCoreApplication::translate("TFileReplacer", "not a text file")};

    const QByteArrayView text = file.Utf8();
    const QList<TSearchMatch> matches = FSearcher->FindAll(text);
    if (matches.isEmpty())
        return outcome;

    QByteArray replaced;
    replaced.reserve(text.size() + matches.size() * FReplaceText.size());
    qsizetype done = 0;
    for (const TSearchMatch& match : matches) {
        replaced.append(text.sliced(done, match.Start - done));
        replaced.append(FSearcher->Replacement(text, match, FReplaceText));
        done = match.End();
    }
    replaced.append(text.sliced(done));

    const TTextEncoding* encoding = file.Encoding();
    const QByteArrayView original(FBuffer);
    // A file of plain ASCII reads the same as UTF-8, which holds any
    // replacement without changing a byte of the rest.
    const bool utf8 = file.IsAscii() || encoding == TEncodings::UTF8() || encoding == TEncodings::UTF8NoBOM();
    QByteArray bytes;
    if (utf8) {
        // The file's own bytes around the replacements, ill-formed ones too.
        bytes = original.first(file.MarkLength()).toByteArray() + replaced;
    } else {
        // Each character of these encodings has bytes of its own, so a text
        // that writes back as the file's bytes (mark included) writes its
        // untouched parts back byte for byte. A lone surrogate or a cut
        // character does not survive the way through UTF-8.
        if (encoding->Encode(QString::fromUtf8(text)) != original)
            return {TReplaceOutcome::Undecodable, 0,
                    QCoreApplication::translate("TFileReplacer", "the file's bytes are not valid %1 text").arg(TEncodings::Name(encoding))};
        if (!encoding->CanHold(FReplaceText))
            return {TReplaceOutcome::Undecodable, 0,
                    QCoreApplication::translate("TFileReplacer", "the replacement text cannot be written in the file's encoding (%1)")
                        .arg(TEncodings::Name(encoding))};
        bytes = encoding->Encode(QString::fromUtf8(replaced));
    }
    const TSaveResult saved = TSafeFile::Write(path, {bytes});
    if (!saved)
        return {TReplaceOutcome::Unwritable, 0, saved.ErrorText};
    return {TReplaceOutcome::Replaced, matches.size(), {}};
}
