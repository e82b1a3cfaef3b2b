/*
 * Builds three syntax menus, each with a "Favorites" submenu at its top and bottom around the
 * letter submenus and "0..9", and fills them from the syntax module's languages. Choosing an item
 * attaches that highlighter to the current document's editor and applies the current theme. It
 * also registers the code proposal and completion shortcuts, enabled from the editor settings, and
 * owns the auto-correct, which is reported on the status bar and can play a sound. The constructor
 * adds every menu before filling them, because BuildLetterMenus and BuildFavoritesMenus only walk
 * the menus already held in SyntaxMenus and FavoritesMenus.
 */
#include "syntax/SyntaxCommands.h"

#include "app/ActionList.h"
#include "app/CommandIds.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/MenuContainer.h"
#include "config/AutoCorrectConfig.h"
#include "config/EditorConfig.h"
#include "config/SyntaxConfig.h"
#include "syntax/AutoCorrect.h"
#include "syntax/BracketHighlighter.h"
#include "syntax/CodeCompletion.h"
#include "syntax/CorrectionSound.h"
#include "syntax/Highlighter.h"
#include "syntax/SyntaxModule.h"
#include "syntax/SyntaxTheme.h"
#include "syntax/SyntaxUtils.h"
#include "syntax/WordMarker.h"
#include "ui/I18nModule.h"
#include "ui/ViewCommands.h"

#include <Qsci/qsciscintilla.h>
#include <QMenu>

namespace {
// Used both as a submenu title and as the value InitialOf returns, so the text comparison in
// BuildLetterMenus pairs them.
const QString DigitsMenu = QStringLiteral("0..9");

// The submenu a language goes under: its initial letter, or "0..9" for
// anything else.
QString InitialOf(const QString& friendlyName)
{
    const QString name = friendlyName.trimmed();
    // An empty name gives a null QChar, which fails the A–Z test. For example, "css" files under
    // "C", while " 4D" trims to '4' and goes under "0..9", as do names starting with non-ASCII
    // letters.
    const QChar first = name.isEmpty() ? QChar() : name.at(0).toUpper();
    return first >= u'A' && first <= u'Z' ? QString(first) : DigitsMenu;
}
} // namespace

TSyntaxCommands::TSyntaxCommands(TManagerModule* manager)
    : QObject(manager)
    , FManager(manager)
    , FAutoCorrect(new TAutoCorrect(this))
    , FSound(new TCorrectionSound(this))
{
    TActionList* actions = manager->MainActions();
    // Calls the given TCodeCompletion member on the current editor's completion, and does nothing
    // when no document is open.
    const auto completion = [this](void (TCodeCompletion::*show)()) {
        if (TEditorModule* module = FManager->CurrentModule())
            (TCodeCompletion::Of(module->Editor())->*show)();
    };
    CodeProposalAction = actions->Add(TCommandIds::CodeProposalAction, QStringLiteral("Edit"), tr("Code proposal"),
                                      QKeySequence(Qt::SHIFT | Qt::Key_Space),
                                      [completion] { completion(&TCodeCompletion::ShowProposals); });
    CodeCompletionAction = actions->Add(TCommandIds::CodeCompletionAction, QStringLiteral("Edit"),
                                        tr("Code completion"), QKeySequence(Qt::CTRL | Qt::Key_Space),
                                        [completion] { completion(&TCodeCompletion::Complete); });
    // Adding the actions to the main form keeps their shortcuts active across the window, not only
    // while a menu holds them.
    for (QAction* action : {CodeProposalAction, CodeCompletionAction})
        manager->MainForm()->addAction(action);
    // Switched off, the aids leave their keys to the editor: Shift+Space types a space.
    actions->AddUpdateHandler([this] {
        CodeProposalAction->setEnabled(TEditorConfig::Values.CodeProposal);
        CodeCompletionAction->setEnabled(TEditorConfig::Values.CodeComplete);
    });
    FAutoCorrect->LoadLists();
    connect(FAutoCorrect, &TAutoCorrect::Corrected, this, &TSyntaxCommands::Corrected);

    // Each AddSyntaxMenu call appends to SyntaxMenus, so this order sets the order of the list:
    // Format, editor popup, then status bar.
    AddSyntaxMenu(actions->MenuContainer(TMenuIds::Format)
                      ->AddMenu(TMenuIds::FormatSyntax, tr("Syntax"), QStringLiteral("MenuSyntaxMenu")));
    AddSyntaxMenu(actions->MenuContainer(TMenuIds::EditorPopup)
                      ->AddMenu(TMenuIds::EditorSyntax, tr("Syntax"), QStringLiteral("SyntaxMenu")));
    AddSyntaxMenu(manager->ViewCommands()->SyntaxPopup);
    // This must come after the three AddSyntaxMenu calls, since both builders only fill the menus
    // already listed.
    BuildLetterMenus();
    BuildFavoritesMenus();
}

void TSyntaxCommands::AddSyntaxMenu(QMenu* menu)
{
    SyntaxMenus.append(menu);
    // Two favourites submenus per menu, its first and last entries. BuildLetterMenus relies on
    // this layout when it takes everything between them.
    FavoritesMenus.append(menu->addMenu(tr("Favorites")));
    menu->addSeparator();
    // 26 letter submenus plus "0..9". BuildLetterMenus hides those that stay empty.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        menu->addMenu(QString(QChar(letter)));
    menu->addMenu(DigitsMenu);
    menu->addSeparator();
    FavoritesMenus.append(menu->addMenu(tr("Favorites")));
}

QAction* TSyntaxCommands::NewSyntaxItem(QMenu* menu, const QString& friendlyName)
{
    QAction* item = menu->addAction(QIcon::fromTheme(QStringLiteral("text-x-script")), friendlyName);
    // The text is read when the item fires, and ChooseSyntax drops any '&' accelerators from it.
    connect(item, &QAction::triggered, this, [this, item] { ChooseSyntax(item->text()); });
    return item;
}

void TSyntaxCommands::BuildLetterMenus()
{
    QStringList names;
    TSyntaxUtils::GetAvailableHighlightersFriendlyNames(*FManager->SyntaxModule(), names);
    // Clearing each letter submenu before refilling lets this run again without duplicating items.
    for (QMenu* menu : std::as_const(SyntaxMenus)) {
        const QList<QAction*> items = menu->actions();
        // Between the two favourites items: the separators, the letters and "0..9".
        const QList<QAction*> middle = items.mid(1, items.size() - 2);
        for (QAction* item : middle)
            if (item->menu())
                item->menu()->clear();
        // Names come in catalogue order, so each letter submenu lists its languages in that order,
        // not sorted.
        for (const QString& name : std::as_const(names)) {
            const QString initial = InitialOf(name);
            for (QAction* item : middle)
                if (item->menu() && item->text() == initial)
                    NewSyntaxItem(item->menu(), name);
        }
        // Separators have no submenu, so they are hidden too, along with any letter submenu left
        // empty.
        for (QAction* item : middle)
            item->setVisible(item->menu() && !item->menu()->isEmpty());
    }
}

void TSyntaxCommands::WireEditor(TEditorModule* module)
{
    TBracketHighlighter::Of(module->Editor());
    TWordMarker::Install(module->Editor());
    TCodeCompletion::Of(module->Editor());
}

void TSyntaxCommands::CurrentChanged()
{
    TEditorModule* module = FManager->CurrentModule();
    // With no current document, auto-correct gets a null editor.
    FAutoCorrect->Attach(module ? module->Editor() : nullptr);
}

void TSyntaxCommands::Corrected(const QString& wrong, const QString& right)
{
    FManager->SetStatusMessage(tr("\"%1\" corrected by \"%2\"").arg(wrong, right));
    const QString sound = TAutoCorrectConfig::Values.SoundPath;
    // The status message is shown either way. The sound plays only when enabled, and an error is
    // reported only if playing fails.
    if (TAutoCorrectConfig::Values.PlaySound && !FSound->Play(sound))
        TI18nModule::Instance()->ShowError(
            tr("Sorry, an error occur when try to play the auto correct sound: \"%1\"").arg(sound));
}

void TSyntaxCommands::BuildFavoritesMenus()
{
    for (QMenu* favorites : std::as_const(FavoritesMenus)) {
        favorites->clear();
        // The submenus are still rebuilt when the list is empty, just disabled.
        favorites->menuAction()->setEnabled(!TSyntaxConfig::Favorites.isEmpty());
        for (const QString& name : std::as_const(TSyntaxConfig::Favorites))
            NewSyntaxItem(favorites, name);
    }
}

void TSyntaxCommands::ChooseSyntax(const QString& caption)
{
    TEditorModule* module = FManager->CurrentModule();
    if (!module)
        return;
    QString name = caption;
    // For example, "&C++" becomes "C++", which must equal a highlighter's friendly name exactly.
    name.remove(u'&');
    THighlighter* highlighter = TSyntaxUtils::GetHighlighterByFriendlyName(*FManager->SyntaxModule(), name);
    // An unknown name leaves the editor's language unchanged.
    if (!highlighter)
        return;
    TSyntaxModule::Attach(module->Editor(), highlighter);
    FManager->ViewCommands()->UpdateStatusBar();
}

void TSyntaxCommands::ApplySettings()
{
    BuildFavoritesMenus();
    FAutoCorrect->LoadLists();
    // Apply reloads a definition only when its file stamp changed, and Repaint then redraws the
    // editor with the look the highlighter holds.
    for (TEditorModule* module : FManager->EditorModules()) {
        QsciScintilla* editor = module->Editor();
        TSyntaxTheme::Apply(editor);
        if (THighlighter* highlighter = THighlighter::Of(editor))
            highlighter->Repaint(editor);
    }
}
