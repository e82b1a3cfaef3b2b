/*
 * Adds a Language submenu under the Edit menu's options, with one checkable action per culture in
 * an exclusive group; each action's data holds the culture name. Triggering an action calls
 * SwitchLanguage, and LanguageChanged brings the check mark back to the current culture.
 */
#include "ui/LanguageMenu.h"

#include "app/ActionList.h"
#include "app/CommandIds.h"
#include "app/ManagerModule.h"
#include "app/MenuContainer.h"
#include "ui/I18nModule.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

TLanguageMenu::TLanguageMenu(TManagerModule* manager)
    : QObject(manager)
    , Languages(new QActionGroup(this))
{
    Menu = manager->MainActions()->MenuContainer(TMenuIds::Edit)->AddMenu(TMenuIds::EditOptions, tr("Language"),
                                                                          QStringLiteral("LanguageMenu"));
    for (const QString& culture : TI18nModule::Cultures()) {
        QAction* action = Menu->addAction(TI18nModule::NativeName(culture));
        action->setObjectName(QStringLiteral("Language_") + culture);
        action->setData(culture);
        action->setCheckable(true);
        Languages->addAction(action);
    }
    // The instance is looked up at trigger time, so the menu still works however late the module
    // was created.
    connect(Languages, &QActionGroup::triggered, this, [](QAction* action) {
        if (TI18nModule* i18n = TI18nModule::Instance())
            i18n->SwitchLanguage(action->data().toString());
    });
    if (TI18nModule* i18n = TI18nModule::Instance())
        connect(i18n, &TI18nModule::LanguageChanged, this, &TLanguageMenu::CheckCurrent);
    CheckCurrent();
}

// Compares each action's data with Language(); with no instance, nothing is checked.
void TLanguageMenu::CheckCurrent()
{
    const QString current = TI18nModule::Instance() ? TI18nModule::Instance()->Language() : QString();
    for (QAction* action : Languages->actions())
        action->setChecked(action->data().toString() == current);
}
