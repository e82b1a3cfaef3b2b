/*
 * Saves and restores the open documents across runs using two files. Files.ini holds one section
 * per document with its selection, wrap flag and bookmark positions. Session.ini holds the current
 * document's path under [Files] LastPath. ReadSession rebuilds the records, drops those whose file
 * is gone and flags the one matching LastPath; LoadConfig keeps that result in Documents and
 * LastPath. SaveConfig erases every section of Files.ini, rewrites it from the given list, then
 * writes both files.
 */
#include "config/SessionConfig.h"

#include "config/GeneralConfig.h"
#include "config/HistoryConfig.h"
#include "config/IniFile.h"

#include <algorithm>

namespace {
const QString FilesSection = QStringLiteral("Files");
const QString LastPathKey = QStringLiteral("LastPath");
} // namespace

QString TSessionConfig::GetFilesPath()
{
    return TGeneralConfig::GetUserConfigIniDir() + QStringLiteral("Files.ini");
}

QString TSessionConfig::GetSessionPath()
{
    return TGeneralConfig::GetUserConfigIniDir() + QStringLiteral("Session.ini");
}

void TSessionConfig::Clear()
{
    Documents.clear();
    LastPath.clear();
}

void TSessionConfig::LoadConfig()
{
    Documents = ReadSession(&LastPath);
}

QList<TSessionConfig::TDocument> TSessionConfig::ReadSession(QString* lastPath)
{
    QList<TDocument> documents;
    const TIniFile files(GetFilesPath());
    for (const QString& section : files.ReadSections()) {
        TDocument document;
        document.FilePath = files.ReadString(section, QStringLiteral("FilePath"), QString());
        // The file check happens before anything else is read, so a vanished file leaves no record
        // and cannot become Current.
        if (!THistoryConfig::FileExists(document.FilePath))
            continue;
        document.SelStart = files.ReadInteger(section, QStringLiteral("SelStart"), 0);
        document.SelEnd = files.ReadInteger(section, QStringLiteral("SelEnd"), 0);
        document.SelMode = files.ReadInteger(section, QStringLiteral("SelMode"), 0);
        document.WordWrap = files.ReadBool(section, QStringLiteral("WordWrap"), false);
        // Each of the nine pairs is looked up on its own, and a pair counts only when both halves
        // are present (a stored -1 counts as absent). With pairs 1 and 3 stored but 2 missing, the
        // result is two marks, numbered 1 and 2.
        for (int n = 1; n <= MaxReadMarks; ++n) {
            const int charPos = files.ReadInteger(section, QStringLiteral("MarkC%1").arg(n), -1);
            const int line = files.ReadInteger(section, QStringLiteral("MarkL%1").arg(n), -1);
            // Former bookmark numbers are not kept: marks come back as 1, 2, ...
            if (charPos != -1 && line != -1)
                document.Marks.append(TMark{int(document.Marks.size()) + 1, charPos, line});
        }
        documents.append(document);
    }

    // Read even when no document survived, so the caller still gets the raw path, which may match
    // no record.
    const QString last = TIniFile(GetSessionPath()).ReadString(FilesSection, LastPathKey, QString());
    if (lastPath)
        *lastPath = last;
    // Only recorded files exist, so a deleted "LastPath" selects none.
    auto current = std::find_if(documents.begin(), documents.end(),
                                [&](const TDocument& document) { return document.FilePath == last; });
    // find_if stops at the first match, so if the same path was saved twice only the earlier
    // record is flagged.
    if (current != documents.end())
        current->Current = true;
    return documents;
}

bool TSessionConfig::SaveConfig(const QList<TDocument>& documents)
{
    TIniFile files(GetFilesPath());
    // Every old section is removed, not just the ones about to be overwritten. Saving three
    // documents after an earlier session of five would otherwise leave File3 and File4 to be
    // reopened.
    for (const QString& section : files.ReadSections())
        files.EraseSection(section);
    // Session.ini is not cleared, which is what leaves the old LastPath in place when no recorded
    // document is current.
    TIniFile session(GetSessionPath());

    for (qsizetype i = 0; i < documents.size(); ++i) {
        const TDocument& document = documents[i];
        if (document.Remote || !THistoryConfig::FileExists(document.FilePath))
            continue;
        // The section is numbered by list position, not by records written. If document 0 is
        // remote and document 1 is local, only "File1" is written.
        const QString section = QStringLiteral("File") + QString::number(i);
        files.WriteString(section, QStringLiteral("FilePath"), document.FilePath);
        files.WriteInteger(section, QStringLiteral("SelStart"), document.SelStart);
        files.WriteInteger(section, QStringLiteral("SelEnd"), document.SelEnd);
        files.WriteInteger(section, QStringLiteral("SelMode"), document.SelMode);
        files.WriteBool(section, QStringLiteral("WordWrap"), document.WordWrap);
        // Numbered from 1 to match the reader's MarkC1/MarkL1. Every mark is written, including
        // those past MaxReadMarks.
        for (qsizetype n = 1; n <= document.Marks.size(); ++n) {
            files.WriteInteger(section, QStringLiteral("MarkC") + QString::number(n), document.Marks[n - 1].CharPos);
            files.WriteInteger(section, QStringLiteral("MarkL") + QString::number(n), document.Marks[n - 1].Line);
        }
        if (document.Current)
            session.WriteString(FilesSection, LastPathKey, document.FilePath);
    }

    // Both writes are attempted and stored before they are combined, so a failure on Files.ini
    // does not skip writing Session.ini.
    const bool filesWritten = TGeneralConfig::UpdateIniFile(files);
    const bool sessionWritten = TGeneralConfig::UpdateIniFile(session);
    return filesWritten && sessionWritten;
}
