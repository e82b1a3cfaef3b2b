#pragma once

#include "tests/common/ScriptedAnswers.h"
#include "tests/common/TestEnvironment.h"

#include <QStringList>

#include <memory>

class TEditorModule;
class TMainForm;
class TManagerModule;

// A running editor for one test: a fresh home folder, default settings,
// scripted answers, and a shown main window after its first activation.
class TEditorFixture
{
public:
    TEditorFixture();
    ~TEditorFixture();

    // Settings may be changed between construction and Start().
    void Start(const QStringList& arguments = {});
    // Closes the editor as the user would and starts it again in the same
    // home, with the settings it saved.
    void Restart(const QStringList& arguments = {});

    TTestEnvironment& Environment() { return FEnvironment; }
    TScriptedAnswers& Answers() { return FAnswers; }
    TMainForm* Form() const { return FForm.get(); }
    TManagerModule* Manager() const;

    // Opens `path` through OpenFiles and returns its document, now current.
    TEditorModule* Open(const QString& path) const;

    QStringList Captions() const;
    QString CurrentCaption() const;

private:
    TTestEnvironment FEnvironment;
    TScriptedAnswers FAnswers;
    std::unique_ptr<TMainForm> FForm;
};
