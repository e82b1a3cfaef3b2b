#pragma once

#include <QList>
#include <QString>

// "Files.ini" (the documents of the last session) and "Session.ini" (which of
// them was current). Knows nothing of editors: the document manager turns its
// documents into records and records back into selections and bookmarks.
class TSessionConfig
{
public:
    TSessionConfig() = delete;

    struct TMark
    {
        int Bookmark = 0; // when read: 1, 2, ... in saved order; ignored when written
        int CharPos = 0;  // the editor's character offset
        int Line = 0;

        bool operator==(const TMark&) const = default;
    };

    struct TDocument
    {
        QString FilePath;
        int SelStart = 0; // character offsets, as the editor measures them
        int SelEnd = 0;
        int SelMode = 0; // 0 normal, 1 line, 2 column
        bool WordWrap = false;
        QList<TMark> Marks; // in the editor's mark list order
        // Written only: remote documents are never recorded.
        bool Remote = false;
        // Written: makes "LastPath". Read: the first record whose path is "LastPath".
        bool Current = false;

        bool operator==(const TDocument&) const = default;
    };

    // Marks after the ninth are written but never read back.
    static constexpr int MaxReadMarks = 9;

    // The session loaded at start-up, in the order it was saved.
    static QList<TDocument> Documents;
    static QString LastPath;

    static QString GetFilesPath();   // Files.ini
    static QString GetSessionPath(); // Session.ini

    // Fills Documents and LastPath.
    static void LoadConfig();
    // Reads both files: only records whose file still exists, in saved
    // order, which is the order of opening them again. An empty list when
    // there is no session.
    static QList<TDocument> ReadSession(QString* lastPath = nullptr);
    // Rewrites Files.ini from the documents in tab order; positions of
    // documents not recorded (remote, or not an existing file) leave gaps in
    // the section numbers. "LastPath" changes only when the current document
    // is recorded. Reports a failed write.
    static bool SaveConfig(const QList<TDocument>& documents);

    static void Clear();
};

inline QList<TSessionConfig::TDocument> TSessionConfig::Documents;
inline QString TSessionConfig::LastPath;
