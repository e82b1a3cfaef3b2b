/*
 * Places a radio-style encoding menu in three spots: the Format menu, the editor's popup menu, and
 * a popup kept for the status bar. All three show the current document's encoding. A choice from
 * any of them reaches SetEncodingFromMenu, which sets the encoding the document will be saved in
 * and marks it modified. UpdateEncodingDisplay then checks the matching item in every menu and
 * refreshes the caption and the status bar.
 */
#include "app/EncodingCommands.h"

#include "app/ActionList.h"
#include "app/CommandIds.h"
#include "app/EditorModule.h"
#include "app/EncodingMenu.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/MenuContainer.h"
#include "base/Encodings.h"
#include "ui/ViewCommands.h"

#include <QMenu>

TEncodingCommands::TEncodingCommands(TManagerModule* manager)
    : QObject(manager)
    , FManager(manager)
{
    TActionList* actions = manager->MainActions();
    AddMenu(actions->MenuContainer(TMenuIds::Format)
                ->AddMenu(TMenuIds::FormatEncoding, tr("Encoding"), QStringLiteral("MenuEncodingMenu")));
    AddMenu(actions->MenuContainer(TMenuIds::EditorPopup)
                ->AddMenu(TMenuIds::EditorEncoding, tr("Encoding"), QStringLiteral("EncodingMenu")));
    // Parented to the main form, because no menu container holds this popup.
    EncodingPopup = new QMenu(manager->MainForm());
    EncodingPopup->setObjectName(QStringLiteral("EncodingPopup"));
    AddMenu(EncodingPopup);
    actions->WatchMenu(EncodingPopup);
}

void TEncodingCommands::AddMenu(QMenu* target)
{
    auto* encodings = new TEncodingMenu(target, true);
    connect(encodings, &TEncodingMenu::Chosen, this, &TEncodingCommands::SetEncodingFromMenu);
    EncodingMenus.append(encodings);
}

void TEncodingCommands::SetEncodingFromMenu(int tag)
{
    TEditorModule* module = FManager->CurrentModule();
    if (!module)
        return;
    const TTextEncoding* encoding = TEncodings::FromTag(tag);
    // Choosing the encoding it already has changes nothing.
    if (TEncodings::Name(encoding) == TEncodings::Name(module->Encoding())) {
        UpdateEncodingDisplay();
        return;
    }
    module->SetEncoding(encoding);
    // A new encoding is not an edit the control can see, so the forced mark keeps the document
    // modified until the next save.
    module->SetModified(true);
    UpdateEncodingDisplay();
    FManager->ViewCommands()->UpdateStatusBar();
}

void TEncodingCommands::UpdateEncodingDisplay()
{
    TEditorModule* module = FManager->CurrentModule();
    if (!module)
        return;
    const QString name = TEncodings::Name(module->Encoding());
    // Padded with one space on each side for the status bar.
    FEncodingCaption = u' ' + name + u' ';
    for (TEncodingMenu* menu : std::as_const(EncodingMenus))
        menu->Check(name);
    FManager->ViewCommands()->ShowEncoding(name);
}

QString TEncodingCommands::CheckedEncodingName(int menu) const
{
    // `menu` indexes EncodingMenus in the order the constructor built them: 0 Format, 1 editor
    // popup, 2 status bar. The result is empty when no item is checked.
    for (QAction* item : EncodingMenus.at(menu)->Menu()->actions())
        if (item->isChecked())
            return item->text();
    return QString();
}
