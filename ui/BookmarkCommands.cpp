/*
 * Builds the nine set actions, the nine go actions and the clear action, then puts these same
 * action objects into three menus: the status bar popup given to the constructor, and the Marks
 * submenus of the Edit menu and of the editor popup. Each handler works on the current module's
 * editor through TBookmarks and does nothing when there is none. An update handler on the main
 * action list enables Go and Clear only for bookmarks set in the current editor. Captions come
 * from Retranslate, which runs once here and again on each language change.
 */
#include "ui/BookmarkCommands.h"

#include "app/ActionList.h"
#include "app/CommandIds.h"
#include "app/EditorModule.h"
#include "app/ManagerModule.h"
#include "app/MenuContainer.h"
#include "config/InterfaceConfig.h"
#include "ui/BookmarkGlyphs.h"
#include "ui/Bookmarks.h"
#include "ui/I18nModule.h"

#include <QAction>
#include <QMenu>

TBookmarkCommands::TBookmarkCommands(TManagerModule* manager, QMenu* marksPopup)
    : QObject(manager)
    , MarksPopup(marksPopup)
    , FManager(manager)
{
    // The order matters: CreateMenus places the actions CreateActions made, and Retranslate writes
    // texts on those actions and on the two submenus CreateMenus created, so any other order would
    // index empty lists and touch unset menu pointers.
    CreateActions();
    CreateMenus();
    Retranslate();
    if (TI18nModule* i18n = TI18nModule::Instance())
        connect(i18n, &TI18nModule::LanguageChanged, this, &TBookmarkCommands::Retranslate);
}

void TBookmarkCommands::CreateActions()
{
    TActionList* actions = FManager->MainActions();
    // Each action is registered under its id in the "Bookmarks" category, and the id also serves
    // as its caption until Retranslate replaces it.
    const auto add = [&](const QString& id, const QKeySequence& key, TActionList::THandler execute) {
        QAction* action = actions->Add(id, QStringLiteral("Bookmarks"), id, key, std::move(execute));
        // The editor takes these keys itself (and Alt+4 also closes the
        // program): the menus only show them.
        action->setShortcutContext(Qt::WidgetShortcut);
        return action;
    };
    for (int number = TBookmarkGlyphs::FirstBookmark; number <= TBookmarkGlyphs::LastBookmark; ++number) {
        // Qt's digit key codes are consecutive, so bookmark 3 gives Qt::Key_3, shown as Alt+3 to
        // set and Ctrl+3 to go.
        const auto digit = Qt::Key(Qt::Key_0 + number);
        // The id tables start at index 0, so bookmark n takes entry n - 1, and both lists hold
        // bookmark n at index n - 1, which SetMarkAction, GoMarkAction and every loop below rely
        // on.
        FSetMarkActions.append(add(QString::fromLatin1(TCommandIds::SetMarkActions[number - 1]),
                                   QKeySequence(Qt::ALT | digit), [this, number] {
                                       if (QsciScintilla* editor = CurrentEditor())
                                           TBookmarks::Set(editor, number);
                                   }));
        FGoMarkActions.append(add(QString::fromLatin1(TCommandIds::GoMarkActions[number - 1]),
                                  QKeySequence(Qt::CTRL | digit), [this, number] {
                                      if (QsciScintilla* editor = CurrentEditor())
                                          TBookmarks::Go(editor, number);
                                  }));
    }
    // An empty key sequence gives Clear no shortcut to show.
    ClearMarksAction = add(QString::fromLatin1(TCommandIds::ClearMarksAction), {}, [this] {
        if (QsciScintilla* editor = CurrentEditor())
            TBookmarks::ClearAll(editor);
    });
    // The interface setting is read only here, when the actions are created.
    ApplyProgramIcons(TInterfaceConfig::Values.ProgramIconsShow);
    // The handler is registered with the main action list, so it runs whenever that list runs its
    // update handlers, not only when a Marks menu opens.
    actions->AddUpdateHandler([this] { MarksPopupPopup(); });
}

void TBookmarkCommands::CreateMenus()
{
    using namespace TMenuIds;
    TActionList* actions = FManager->MainActions();
    // All three menus share these three groups in this order, so set, go and clear look the same
    // in each of them.
    const QStringList groups{MarksSet, MarksGo, MarksClear};
    const auto fill = [&](TMenuContainer* container) {
        container->AddActions(MarksSet, FSetMarkActions);
        container->AddActions(MarksGo, FGoMarkActions);
        container->AddAction(MarksClear, ClearMarksAction);
    };
    fill(actions->AddMenuContainer(TMenuIds::MarksPopup, MarksPopup, groups));
    // The submenu is added with an empty title, which Retranslate replaces with "Marks". A
    // container is then registered for it so that fill can place the groups.
    EditMarksMenu = actions->MenuContainer(Edit)->AddMenu(TMenuIds::EditMarksMenu, QString(), QString::fromLatin1(EditMarks));
    fill(actions->AddMenuContainer(EditMarks, EditMarksMenu, groups));
    EditorMarksMenu = actions->MenuContainer(TMenuIds::EditorPopup)
                          ->AddMenu(TMenuIds::EditorMarksMenu, QString(), QString::fromLatin1(EditorMarks));
    fill(actions->AddMenuContainer(EditorMarks, EditorMarksMenu, groups));
}

void TBookmarkCommands::Retranslate()
{
    for (int number = TBookmarkGlyphs::FirstBookmark; number <= TBookmarkGlyphs::LastBookmark; ++number) {
        // tr is evaluated on every call, so the texts follow the current language; %1 takes the
        // bookmark number, as in "Set mark 5".
        FSetMarkActions[number - 1]->setText(tr("Set mark %1").arg(number));
        FGoMarkActions[number - 1]->setText(tr("Go mark %1").arg(number));
    }
    ClearMarksAction->setText(tr("Clear marks"));
    EditMarksMenu->setTitle(tr("Marks"));
    EditorMarksMenu->setTitle(tr("Marks"));
}

void TBookmarkCommands::ApplyProgramIcons(bool show)
{
    for (int number = TBookmarkGlyphs::FirstBookmark; number <= TBookmarkGlyphs::LastBookmark; ++number) {
        // An empty QIcon removes the glyph. When icons are shown, each number uses its shared
        // cached pixmap at the default ratio of 1.0.
        const QIcon glyph = show ? QIcon(TBookmarkGlyphs::SharedGlyph(number)) : QIcon();
        FSetMarkActions[number - 1]->setIcon(glyph);
        FGoMarkActions[number - 1]->setIcon(glyph);
    }
}

QsciScintilla* TBookmarkCommands::CurrentEditor() const
{
    // Null when no module is current; every handler above checks for this before acting.
    return FManager->CurrentModule() ? FManager->CurrentModule()->Editor() : nullptr;
}

int TBookmarkCommands::CountBookmarks() const
{
    QsciScintilla* editor = CurrentEditor();
    return editor ? TBookmarks::Count(editor) : 0;
}

void TBookmarkCommands::MarksPopupPopup()
{
    QsciScintilla* editor = CurrentEditor();
    if (!editor)
        return;
    ClearMarksAction->setEnabled(CountBookmarks() > 0);
    // The set actions are left enabled, because a bookmark can always be set; only Go depends on
    // the bookmark being present.
    for (int number = TBookmarkGlyphs::FirstBookmark; number <= TBookmarkGlyphs::LastBookmark; ++number)
        FGoMarkActions[number - 1]->setEnabled(TBookmarks::IsSet(editor, number));
}
