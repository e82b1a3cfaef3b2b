#pragma once

#include <QString>
#include <QStringList>

// One external program the user can start on the current document.
struct TProgramLinkData
{
    QString ExecPath;
    // One line; "$EditorFile$" and "$EditorFolder$" stand for the document.
    QString Arguments;

    bool operator==(const TProgramLinkData&) const = default;
};

// "Programs.ini": one section per program link, named by its identifier, in
// the order the links were created. Every operation reads the file afresh
// and writes at once.
class TProgramsConfig
{
public:
    TProgramsConfig() = delete;

    static QString GetConfigPath();

    static QStringList GetAllProgramLinksIDs();
    // Empty fields for an identifier without a section.
    static TProgramLinkData GetProgramLinkByID(const QString& programID);
    static bool SaveProgramLinksData(const QString& programID, const TProgramLinkData& linkData);
    static bool DeleteProgramLinkByID(const QString& programID);
    static bool ExistsSomeProgramLink();
};
