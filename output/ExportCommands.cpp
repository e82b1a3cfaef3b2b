/*
 * Creates the four Export actions, HTML, RTF, TeX and PDF, and places them in the Export submenus
 * of the File menu and the document tab menu. Every action calls one execute method with its own
 * format. One update handler enables all four together, and only while the current document has
 * text other than blanks. Executing passes the current editor, its caption and a starting folder
 * to TExporterUtils::ExportEditor, which does the rest.
 */
#include "output/ExportCommands.h"

#include "app/ActionList.h"
#include "app/CommandIds.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/MenuContainer.h"
#include "app/SysUtils.h"

#include <QFileInfo>
#include <QMenu>

TExportCommands::TExportCommands(TManagerModule* manager)
    : QObject(manager)
    , FManager(manager)
{
    TActionList* actions = manager->MainActions();
    // The format is captured by value, so each action keeps the format it was made with after this
    // lambda returns.
    const auto add = [&](const char* id, const QString& caption, const QKeySequence& shortcut, TExporterFormat format) {
        QAction* action = actions->Add(QString::fromLatin1(id), QStringLiteral("Export"), caption, shortcut,
                                       [this, format] { ExportToHTMLActionExecute(format); });
        manager->MainForm()->addAction(action);
        return action;
    };
    ExportToHTMLAction = add(TCommandIds::ExportToHTMLAction, tr("To HTML"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_H),
                             TExporterFormat::HTML);
    // Ctrl+Alt+R is "Replace in files"'s; a second owner would leave the key to neither.
    ExportToRTFAction = add(TCommandIds::ExportToRTFAction, tr("To RTF"), QKeySequence(), TExporterFormat::RTF);
    ExportToTEXAction = add(TCommandIds::ExportToTEXAction, tr("To TeX"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T),
                            TExporterFormat::TEX);
    ExportToPDFAction = add(TCommandIds::ExportToPDFAction, tr("To PDF"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P),
                            TExporterFormat::PDF);
    // One handler covers all four actions, since they share the same condition.
    actions->AddUpdateHandler([this] { ExportToHTMLActionUpdate(); });

    // The menus list the actions in this order, not in the order they were created.
    const QList<QAction*> inOrder{ExportToPDFAction, ExportToRTFAction, ExportToTEXAction, ExportToHTMLAction};
    const auto addMenu = [&](const char* container, const char* group, const char* name) {
        QMenu* menu = actions->MenuContainer(QString::fromLatin1(container))
                          ->AddMenu(QString::fromLatin1(group), tr("Export"), QString::fromLatin1(name));
        menu->addActions(inOrder);
        actions->WatchMenu(menu);
    };
    // The same action objects appear in both menus, so enabling and shortcuts stay shared between
    // them.
    addMenu(TMenuIds::File, TMenuIds::FileExport, "MenuExportMenu");
    addMenu(TMenuIds::TabsPopup, TMenuIds::TabsExport, "ExportMenu");
}

void TExportCommands::ExportToHTMLActionUpdate()
{
    const TEditorModule* current = FManager->CurrentModule();
    const bool enabled = current && TExporterUtils::HasText(current->Editor());
    for (QAction* action : {ExportToHTMLAction, ExportToRTFAction, ExportToTEXAction, ExportToPDFAction})
        action->setEnabled(enabled);
}

void TExportCommands::ExportToHTMLActionExecute(TExporterFormat format)
{
    TEditorModule* current = FManager->CurrentModule();
    if (!current)
        return;
    // A document that has never been saved has no path, so the save dialog starts on the user's
    // desktop; otherwise it starts in the file's folder.
    const QString directory = current->FilePath().isEmpty() ? TSysUtils::GetUserDesktopDirPath()
                                                            : QFileInfo(current->FilePath()).absolutePath();
    // The caption becomes the title, from which the suggested file name is taken.
    TExporterUtils::ExportEditor(current->Editor(), current->Caption(), format, FManager->DialogsModule(),
                                 FManager->CommandGuard(), directory);
}
