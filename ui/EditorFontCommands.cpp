/*
 * Registers the editor font action in the Format menu, enabled only while a document is current.
 * When triggered, it runs the font dialog, saves an accepted choice to the editor settings and
 * applies the settings to every editor.
 */
#include "ui/EditorFontCommands.h"

#include "app/ActionList.h"
#include "app/CommandIds.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/MenuContainer.h"
#include "config/EditorConfig.h"
#include "ui/EditorFontForm.h"

#include <QAction>

TEditorFontCommands::TEditorFontCommands(TManagerModule* manager)
    : QObject(manager)
    , FManager(manager)
{
    TActionList* actions = manager->MainActions();
    // Ctrl+F is the rapid search's: the font has no key of its own.
    EditorFontAction = actions->Add(QString::fromLatin1(TCommandIds::EditorFontAction), QStringLiteral("Format"),
                                    tr("Editor font"), {}, [this] { ChooseEditorFont(); });
    manager->MainForm()->addAction(EditorFontAction);
    actions->AddUpdateHandler([this] { EditorFontAction->setEnabled(FManager->CurrentModule() != nullptr); });
    actions->MenuContainer(TMenuIds::Format)->AddAction(TMenuIds::FormatFont, EditorFontAction);
}

void TEditorFontCommands::ChooseEditorFont()
{
    auto& settings = TEditorConfig::Values;
    TEditorFontForm form(settings.FontName, settings.FontSize, FManager->MainForm());
    // Cancelling leaves the settings and the editors untouched.
    if (form.exec() != QDialog::Accepted)
        return;
    settings.FontSize = form.FontSize();
    settings.FontName = form.FontName();
    TEditorConfig::SaveConfig();
    // The new font goes to every open editor, not only the current one.
    FManager->ApplyEditorSettingsToAll();
}
