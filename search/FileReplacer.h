#pragma once

#include "search/FilesQuery.h"

#include <QByteArray>
#include <QString>

#include <memory>

class TSearcher;

// How rewriting one file ended.
struct TReplaceOutcome
{
    enum TKind {
        Replaced,
        NoMatch,
        // Not text: a NUL byte.
        Binary,
        // Its owner may not write it: whoever runs the program leaves it alone.
        ReadOnly,
        Unreadable,
        // The bytes do not read back as they are in their encoding, or the
        // replacement cannot be written in it.
        Undecodable,
        Unwritable,
    };
    TKind Kind = NoMatch;
    qint64 Replacements = 0;
    QString Reason;
};

// Replaces a query's matches in files on disk. The file keeps its encoding,
// byte-order mark and line breaks, and every byte outside the matches (a
// plain ASCII file takes a replacement beyond ASCII as UTF-8); it is
// written with the same safe save as a document (a temporary file renamed
// over it, its permissions kept). A file that cannot be read, decoded or
// written is left as it was. Has no user interface, so it can run on any
// one thread.
class TFileReplacer
{
public:
    // The query must make a searcher (see TFilesQuery::MakeSearcher).
    TFileReplacer(const TFilesQuery& query, const QString& replaceText);
    ~TFileReplacer();
    TFileReplacer(const TFileReplacer&) = delete;
    TFileReplacer& operator=(const TFileReplacer&) = delete;

    bool IsValid() const { return FSearcher != nullptr; }
    // Its owner has taken away the right to write it.
    static bool IsReadOnly(const QString& path);
    TReplaceOutcome Replace(const QString& path);

private:
    std::unique_ptr<TSearcher> FSearcher;
    QByteArray FReplaceText;
    QByteArray FBuffer;
};
