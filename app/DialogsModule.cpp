#include "app/DialogsModule.h"

#include "ui/DialogResponder.h"

#include <QApplication>
#include <QFileDialog>

namespace {
QStringList Answer(TChooserKind kind, const QString& title, const QString& directory, const QString& filter)
{
    return TDialogResponder::Current()->AnswerChooser({kind, title, directory, filter});
}

QString First(const QStringList& paths)
{
    return paths.isEmpty() ? QString() : paths.first();
}
} // namespace

QStringList TDialogsModule::ChooseFilesToOpen(const QString& title, const QString& directory,
                                              const QString& filter)
{
    if (TDialogResponder::Current())
        return Answer(TChooserKind::OpenFiles, title, directory, filter);
    return QFileDialog::getOpenFileNames(QApplication::activeWindow(), title, directory, filter);
}

QString TDialogsModule::ChooseFileToSave(const QString& title, const QString& directory, const QString& filter)
{
    if (TDialogResponder::Current())
        return First(Answer(TChooserKind::SaveFile, title, directory, filter));
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, directory, filter);
}

QString TDialogsModule::ChooseDirectory(const QString& title, const QString& directory)
{
    if (TDialogResponder::Current())
        return First(Answer(TChooserKind::Directory, title, directory, QString()));
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, directory);
}
