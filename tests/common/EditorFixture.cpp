#include "tests/common/EditorFixture.h"

#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "config/BehaviourConfig.h"
#include "config/GeneralConfig.h"
#include "ui/ManagerForm.h"
#include "ui/PageControl.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

TEditorFixture::TEditorFixture()
{
    // The fresh home has no settings files: every value is its default,
    // except that the program has run before. A first run opens the history
    // shipped beside the program; the tests of the first run ask for one.
    TGeneralConfig::LoadConfig();
    TBehaviourConfig::Values.FirstRun = false;
    QApplication::clipboard()->clear();
}

TEditorFixture::~TEditorFixture()
{
    if (FForm && FForm->Manager())
        FForm->close();
    FForm.reset();
}

void TEditorFixture::Start(const QStringList& arguments)
{
    FForm = std::make_unique<TMainForm>(QStringList{QStringLiteral("TovelEditor")} + arguments);
    FForm->show();
    FForm->FormActivate();
}

void TEditorFixture::Restart(const QStringList& arguments)
{
    if (FForm && FForm->Manager())
        FForm->close();
    // Gone before the next one starts, so that one runs as the only copy.
    FForm.reset();
    TGeneralConfig::LoadConfig();
    QApplication::clipboard()->clear();
    Start(arguments);
}

TManagerModule* TEditorFixture::Manager() const
{
    return FForm ? FForm->Manager() : nullptr;
}

TEditorModule* TEditorFixture::Open(const QString& path) const
{
    Manager()->OpenFiles({path});
    return Manager()->FindEditor(path);
}

QStringList TEditorFixture::Captions() const
{
    QStringList captions;
    const QTabWidget* tabs = Manager()->ManagerForm()->EditorTabs;
    for (int i = 0; i < tabs->count(); ++i)
        captions.append(tabs->tabText(i));
    return captions;
}

QString TEditorFixture::CurrentCaption() const
{
    const TEditorModule* current = Manager()->CurrentModule();
    return current ? current->Caption() : QString();
}
