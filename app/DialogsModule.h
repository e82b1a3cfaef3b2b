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

    // Empty when the user cancels.
    QStringList ChooseFilesToOpen(const QString& title, const QString& directory, const QString& filter);
    QString ChooseFileToSave(const QString& title, const QString& directory, const QString& filter);
    QString ChooseDirectory(const QString& title, const QString& directory);
};
