/*
 * Hands every lookup to the current catalogue and, under one mutex, maps each text it hands out to
 * the context, source and disambiguation it came from. After SetCatalogue swaps the catalogue,
 * RetranslateInterface walks every widget and each distinct action and looks each shown text up
 * through Retranslate. It sets only the texts whose result differs. A text whose source never
 * passed through translate here is not in the map and stays as it is.
 */
#include "ui/Retranslator.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {
// What QAction shows for a hint or an icon text it was not given.
QString ImplicitText(const QAction* action)
{
    // For "&Save As..." this gives "Save As", the form compared with an action's tool tip and icon
    // text.
    QString text = action->text();
    text.remove(QStringLiteral("...")).remove(u'&');
    return text.trimmed();
}
} // namespace

TRetranslator::TRetranslator() = default;

void TRetranslator::SetCatalogue(std::unique_ptr<QTranslator> catalogue)
{
    QMutexLocker lock(&FMutex);
    FCatalogue = std::move(catalogue);
}

QString TRetranslator::translate(const char* context, const char* sourceText, const char* disambiguation,
                                 int n) const
{
    // Texts are translated on worker threads too.
    QMutexLocker lock(&FMutex);
    // Without a catalogue the result is empty, which Qt treats as no translation, so the source
    // text is shown.
    const QString translated = FCatalogue ? FCatalogue->translate(context, sourceText, disambiguation, n) : QString();
    // Plural texts carry a number and are made again by their owners.
    if (n < 0 && sourceText) {
        // Old and new languages' forms both stay in the map, so texts can be retranslated again
        // after a later switch.
        const QString shown = translated.isEmpty() ? QString::fromUtf8(sourceText) : translated;
        // Only the first origin of a shown text is kept. When two contexts yield the same text,
        // both retranslate as the first.
        if (!shown.isEmpty() && !FSources.contains(shown))
            FSources.insert(shown, {context, sourceText, disambiguation});
    }
    return translated;
}

QString TRetranslator::Retranslate(const QString& shown) const
{
    TKey key;
    {
        QMutexLocker lock(&FMutex);
        const auto found = FSources.constFind(shown);
        if (found == FSources.constEnd())
            return shown;
        key = *found;
    }
    // An empty disambiguation is passed as null, the same as a text translated without one.
    return QCoreApplication::translate(key.Context.constData(), key.Source.constData(),
                                       key.Disambiguation.isEmpty() ? nullptr : key.Disambiguation.constData());
}

void TRetranslator::RetranslateInterface() const
{
    // Empty texts are skipped, and a setter runs only when the text really changes.
    const auto update = [this](const QString& text, auto set) {
        if (text.isEmpty())
            return;
        const QString retranslated = Retranslate(text);
        if (retranslated != text)
            set(retranslated);
    };

    QSet<QAction*> actions;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->property(KeepTextsProperty).toBool())
            continue;
        update(widget->windowTitle(), [widget](const QString& text) { widget->setWindowTitle(text); });
        update(widget->toolTip(), [widget](const QString& text) { widget->setToolTip(text); });
        update(widget->statusTip(), [widget](const QString& text) { widget->setStatusTip(text); });
        // A tool button with a default action is left out of the type-specific texts: it shows its
        // action's text, and the action loop below handles that.
        if (auto* label = qobject_cast<QLabel*>(widget))
            update(label->text(), [label](const QString& text) { label->setText(text); });
        else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                 button && !(qobject_cast<QToolButton*>(button) && static_cast<QToolButton*>(button)->defaultAction()))
            update(button->text(), [button](const QString& text) { button->setText(text); });
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            update(group->title(), [group](const QString& text) { group->setTitle(text); });
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            update(edit->placeholderText(), [edit](const QString& text) { edit->setPlaceholderText(text); });
        else if (auto* menu = qobject_cast<QMenu*>(widget))
            update(menu->title(), [menu](const QString& text) { menu->setTitle(text); });
        else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                update(tabs->tabText(i), [tabs, i](const QString& text) { tabs->setTabText(i, text); });
                update(tabs->tabToolTip(i), [tabs, i](const QString& text) { tabs->setTabToolTip(i, text); });
            }
        } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
            QTreeWidgetItem* header = tree->headerItem();
            for (int column = 0; column < header->columnCount(); ++column)
                update(header->text(column), [header, column](const QString& text) { header->setText(column, text); });
        }
        // One action can sit on several widgets, so the set makes each one handled once.
        for (QAction* action : widget->actions())
            actions.insert(action);
    }
    for (QAction* action : std::as_const(actions)) {
        // Hints and icon texts that only repeat the caption follow it.
        const bool ownToolTip = action->toolTip() != ImplicitText(action);
        // For the text "&Open..." and an unset tool tip, the tip reads "Open", equal to the
        // implicit text. Only the caption is retranslated, and the tip follows it.
        const bool ownIconText = action->iconText() != ImplicitText(action);
        update(action->text(), [action](const QString& text) { action->setText(text); });
        if (ownToolTip)
            update(action->toolTip(), [action](const QString& text) { action->setToolTip(text); });
        if (ownIconText)
            update(action->iconText(), [action](const QString& text) { action->setIconText(text); });
        update(action->statusTip(), [action](const QString& text) { action->setStatusTip(text); });
    }
}
