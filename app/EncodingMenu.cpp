/*
 * Fills a menu with one item per encoding tag, stores the tag as the item's data and emits Chosen
 * with it when the item is triggered. In radio mode the items also join an exclusive group, so
 * checking one unchecks the others.
 */
#include "app/EncodingMenu.h"

#include "base/Encodings.h"

#include <QActionGroup>
#include <QMenu>

TEncodingMenu::TEncodingMenu(QMenu* menu, bool radio)
    : QObject(menu)
    , FMenu(menu)
{
    if (radio) {
        FGroup = new QActionGroup(this);
        FGroup->setExclusive(true);
    }
    // Assumes the tags run without gaps from UTF8Tag to ASCIITag.
    for (int tag = TEncodings::UTF8Tag; tag <= TEncodings::ASCIITag; ++tag) {
        // The names are the encodings' own and are not translated.
        QAction* item = menu->addAction(TEncodings::Name(TEncodings::FromTag(tag)));
        item->setData(tag);
        if (FGroup) {
            item->setCheckable(true);
            FGroup->addAction(item);
        }
        connect(item, &QAction::triggered, this, [this, tag] { emit Chosen(tag); });
    }
}

void TEncodingMenu::Check(const QString& name)
{
    for (QAction* item : FMenu->actions())
        if (item->text() == name)
            item->setChecked(true);
}

QAction* TEncodingMenu::Item(int tag) const
{
    for (QAction* item : FMenu->actions())
        if (item->data().toInt() == tag)
            return item;
    return nullptr;
}
