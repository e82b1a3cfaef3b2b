#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QString>

#include <memory>

// A complete copy of a file, kept in the user's cache folder while the file
// is written in place, so that neither a failed write nor a killed program
// leaves the only copy cut short. A record beside the copy names the
// original; a copy whose save never ended is reported at the next start.
class TSaveBackup
{
    Q_DECLARE_TR_FUNCTIONS(TSaveBackup)

public:
    // Copies all that `file` (open for reading, at any position) holds and
    // waits until the copy is on the disk. Nothing, with `error` set, when no
    // complete copy could be made.
    static std::unique_ptr<TSaveBackup> Make(QFile& file, QString* error);
    // Without Discard, the copy and its record stay where they are.
    ~TSaveBackup();

    QString Path() const { return FCopy.fileName(); }
    // Puts the copied content back into `file` (open for writing); false
    // with `error` set when that failed.
    bool RestoreInto(QFile& file, QString* error);
    // Removes the copy and its record: the save is over.
    void Discard();

    // Where the copies are kept.
    static QString Folder();
    // A copy whose save never ended: the program died while writing.
    struct TLeftover
    {
        QString Original;
        QString Copy;
    };
    // The copies not handed out before, each once, for the user to be told.
    // Copies stay until the user removes them.
    static QList<TLeftover> TakeLeftovers();

private:
    TSaveBackup() = default;

    // Open and locked while its save runs, so a second copy of the program
    // does not take it for a leftover.
    QFile FCopy;
};
