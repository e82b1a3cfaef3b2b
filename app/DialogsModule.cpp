/*
 * Provides the program's file and folder choosers over QFileDialog. Each first hands the request
 * to the current TDialogResponder when one is installed, so the answer comes from it instead of a
 * dialog. The open and save dialogs build their filter strings from pipe-separated lists with
 * ToDialogFilter. The save dialog keeps the folder and file name of its last accepted path in
 * public fields for the next call.
 */
#include "app/DialogsModule.h"

#include "ui/DialogResponder.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace {
// Packs the request for the installed responder; every caller checks that one exists first.
QStringList Answer(TChooserKind kind, const QString& title, const QString& directory, const QString& filter,
                   const QString& defaultSuffix = QString())
{
    return TDialogResponder::Current()->AnswerChooser({kind, title, directory, filter, defaultSuffix});
}

// Single-path choosers take the first answer, and an empty list, as from a cancel, becomes an
// empty string.
QString First(const QStringList& paths)
{
    return paths.isEmpty() ? QString() : paths.first();
}

const QString DefaultSuffix = QStringLiteral("txt");
} // namespace

QString TDialogsModule::OpenDialogTitle()
{
    return tr("Choose one or more files to be openned by Tovel Editor");
}

QString TDialogsModule::SaveDialogTitle()
{
    return tr("Choose the location in which Tovel Editor save the file");
}

QStringList TDialogsModule::ExecuteOpenDialog(const QString& initialDirectory, const QString& highlighterFilters)
{
    const QString filter = ToDialogFilter(tr("All files|*|Text files|*.txt|") + highlighterFilters);
    return ChooseFilesToOpen(OpenDialogTitle(), initialDirectory, filter);
}

QString TDialogsModule::ExecuteSaveDialog(const QString& highlighterFilters)
{
    const QString filter = ToDialogFilter(tr("Text files|*.txt|") + highlighterFilters);
    // With a remembered file name, the dialog starts on that file in the remembered folder;
    // otherwise it starts in the folder alone.
    const QString start = SaveDialogFileName.isEmpty() ? SaveDialogInitialDir
                                                       : QDir(SaveDialogInitialDir).filePath(SaveDialogFileName);
    // The dialog adds the suffix itself, so that it asks before overwriting
    // the file the name ends up as.
    const QString path = ChooseFileToSave(SaveDialogTitle(), start, filter, DefaultSuffix);
    // A cancel leaves the remembered folder and name as they were.
    if (path.isEmpty())
        return path;
    SaveDialogInitialDir = QFileInfo(path).absolutePath();
    SaveDialogFileName = QFileInfo(path).fileName();
    return path;
}

QString TDialogsModule::ToDialogFilter(const QString& pipeSeparatedFilter)
{
    const QStringList parts = pipeSeparatedFilter.split(u'|');
    QStringList filters;
    // Parts are read in pairs of description and patterns, so the empty part after a final "|" is
    // never used: "All files|*|Text files|*.txt;*.text|" splits into five parts and gives "All
    // files (*);;Text files (*.txt *.text)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            continue;
        QString description = parts[i];
        // The description may already name its patterns in parentheses.
        const qsizetype parenthesis = description.indexOf(QStringLiteral(" ("));
        // Cutting at " (" keeps "C (*.c)" from becoming "C (*.c) (*.c)"; a match at position 0 is
        // left alone, so the description never becomes empty.
        if (parenthesis > 0)
            description.truncate(parenthesis);
        filters.append(description + QStringLiteral(" (") + QString(parts[i + 1]).replace(u';', u' ') + u')');
    }
    return filters.join(QStringLiteral(";;"));
}

QStringList TDialogsModule::ChooseFilesToOpen(const QString& title, const QString& directory,
                                              const QString& filter)
{
    if (TDialogResponder::Current())
        return Answer(TChooserKind::OpenFiles, title, directory, filter);
    return QFileDialog::getOpenFileNames(QApplication::activeWindow(), title, directory, filter);
}

QString TDialogsModule::ChooseFileToOpen(const QString& title, const QString& directory, const QString& filter)
{
    if (TDialogResponder::Current())
        return First(Answer(TChooserKind::OpenFiles, title, directory, filter));
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, directory, filter);
}

QString TDialogsModule::ChooseFileToSave(const QString& title, const QString& directory, const QString& filter,
                                         const QString& defaultSuffix)
{
    if (TDialogResponder::Current())
        return First(Answer(TChooserKind::SaveFile, title, directory, filter, defaultSuffix));
    QFileDialog dialog(QApplication::activeWindow(), title, directory, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // A rejected dialog gives an empty path, as the static QFileDialog calls do on cancel.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return First(dialog.selectedFiles());
}

QString TDialogsModule::ChooseDirectory(const QString& title, const QString& directory)
{
    if (TDialogResponder::Current())
        return First(Answer(TChooserKind::Directory, title, directory, QString()));
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, directory);
}
