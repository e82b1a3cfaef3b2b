#pragma once

#include <QObject>
#include <QStringList>

// The shared file and folder choosers. Every chooser of the program goes
// through here, so an installed TDialogResponder can answer instead.
class TDialogsModule : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The open dialog: one or more files, or empty when cancelled.
    // `highlighterFilters` is the languages' filter list ("desc|*.a;*.b|...").
    QStringList ExecuteOpenDialog(const QString& initialDirectory, const QString& highlighterFilters);
    // The save dialog, which keeps its directory and file name between uses.
    // Empty when cancelled.
    QString ExecuteSaveDialog(const QString& highlighterFilters);
    QString SaveDialogInitialDir;
    QString SaveDialogFileName;

    static QString OpenDialogTitle();
    static QString SaveDialogTitle();

    // Empty when the user cancels.
    QStringList ChooseFilesToOpen(const QString& title, const QString& directory, const QString& filter);
    // One existing file; empty when the user cancels.
    QString ChooseFileToOpen(const QString& title, const QString& directory, const QString& filter);
    // `defaultSuffix` is added to a name typed without one, before the dialog
    // asks whether to overwrite an existing file.
    QString ChooseFileToSave(const QString& title, const QString& directory, const QString& filter,
                             const QString& defaultSuffix = QString());
    QString ChooseDirectory(const QString& title, const QString& directory);

    // "Text files|*.txt;*.text|" becomes "Text files (*.txt *.text)".
    static QString ToDialogFilter(const QString& pipeSeparatedFilter);
};
