/*
 * Shows a modal list of open documents as rows of name and location, narrowed by a filter typed
 * above it. A chosen row is matched back to its document by text through FindDocument, handed to
 * the activate callback, and then the dialog is accepted. The filter box passes Down to the list,
 * and Enter activates the selected row. FilterRows and FindDocument are static and work on the
 * document list alone, so the two must build and read rows the same way.
 */
#include "ui/OpenTabsForm.h"

#include "app/EditorModule.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

TOpenTabsForm::TOpenTabsForm(const QList<TEditorModule*>& documents, std::function<void(TEditorModule*)> activate,
                             QWidget* parent)
    : QDialog(parent)
    , FilterEdit(new QLineEdit)
    , TabsListView(new QTreeWidget)
    , OpenTabsLabel(new QLabel)
    , StatusBar(new QStatusBar)
    , FDocuments(documents)
    , FActivate(std::move(activate))
{
    setObjectName(QStringLiteral("OpenTabsForm"));
    setWindowTitle(tr("Tovel Editor - Open tabs"));
    FilterEdit->setObjectName(QStringLiteral("FilterEdit"));
    TabsListView->setObjectName(QStringLiteral("TabsListView"));
    OpenTabsLabel->setObjectName(QStringLiteral("OpenTabsLabel"));

    auto* filterLabel = new QLabel(tr("Name filter"));
    filterLabel->setBuddy(FilterEdit);
    QFont bold = OpenTabsLabel->font();
    bold.setBold(true);
    OpenTabsLabel->setFont(bold);
    TabsListView->setHeaderLabels({tr("Name"), tr("Location")});
    TabsListView->setRootIsDecorated(false);
    TabsListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    TabsListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabsListView->setSortingEnabled(false);
    StatusBar->setSizeGripEnabled(false);
    StatusBar->showMessage(tr("Ready"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filterLabel);
    layout->addWidget(FilterEdit);
    layout->addWidget(OpenTabsLabel);
    layout->addWidget(TabsListView, 1);
    layout->addWidget(StatusBar);
    resize(560, 380);

    // The list follows the text after each change, not the key before it.
    connect(FilterEdit, &QLineEdit::textChanged, this, &TOpenTabsForm::FillOpenTabsList);
    connect(TabsListView, &QTreeWidget::itemDoubleClicked, this, &TOpenTabsForm::ActivateSelectedTab);
    connect(TabsListView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            StatusBar->showMessage(item->text(0));
    });
    FilterEdit->installEventFilter(this);
    FillOpenTabsList(QString());
    FilterEdit->setFocus();
}

QList<TOpenTabsForm::TRow> TOpenTabsForm::FilterRows(const QList<TEditorModule*>& documents, const QString& filter)
{
    // Matching ignores case because both sides are upper-cased. Documents with a path are matched
    // on the full path, so "src" matches "/work/Src/a.txt"; documents without a path are matched
    // on their caption.
    const QString wanted = filter.toUpper();
    QList<TRow> rows;
    for (const TEditorModule* document : documents) {
        const QString path = document->FilePath();
        if (!path.isEmpty()) {
            if (!wanted.isEmpty() && !path.toUpper().contains(wanted))
                continue;
            // A remote document shows its caption as the name and its whole path as the location.
            if (document->IsRemoteFile())
                rows.append({document->Caption(), path});
            else
                rows.append({QFileInfo(path).fileName(), QFileInfo(path).path()});
        } else if (document->Caption().toUpper().contains(wanted)) {
            rows.append({document->Caption(), QString()});
        }
    }
    return rows;
}

TEditorModule* TOpenTabsForm::FindDocument(const QList<TEditorModule*>& documents, const TRow& row)
{
    // This reverses FilterRows and returns the first match. An empty location means an unnamed
    // document matched by caption, and a local row "a.txt" at "/work" matches the path
    // "/work/a.txt".
    for (TEditorModule* document : documents) {
        if (row.Location.isEmpty()) {
            if (document->Caption() == row.Name)
                return document;
        } else if (document->IsRemoteFile() ? document->FilePath() == row.Location
                                             : document->FilePath() == row.Location + u'/' + row.Name) {
            return document;
        }
    }
    return nullptr;
}

void TOpenTabsForm::FillOpenTabsList(const QString& filter)
{
    // The list is rebuilt from scratch on each change, and its first row becomes current so Enter
    // picks it right away.
    TabsListView->clear();
    const QList<TRow> rows = FilterRows(FDocuments, filter);
    for (const TRow& row : rows)
        new QTreeWidgetItem(TabsListView, {row.Name, QDir::toNativeSeparators(row.Location)});
    if (!rows.isEmpty()) {
        TabsListView->setCurrentItem(TabsListView->topLevelItem(0));
        TabsListView->resizeColumnToContents(0);
        TabsListView->resizeColumnToContents(1);
    }
    // The first number counts the rows that passed the filter and the second counts every
    // document.
    OpenTabsLabel->setText(tr("Showing %1 of %2 tabs").arg(rows.size()).arg(FDocuments.size()));
}

void TOpenTabsForm::ActivateSelectedTab()
{
    const QTreeWidgetItem* item = TabsListView->currentItem();
    if (!item)
        return;
    // Native separators are turned back so the location compares equal with stored paths.
    const TRow row{item->text(0), QDir::fromNativeSeparators(item->text(1))};
    if (TEditorModule* document = FindDocument(FDocuments, row)) {
        FActivate(document);
        // The dialog closes only when a document was found; otherwise it stays open.
        accept();
    }
}

bool TOpenTabsForm::eventFilter(QObject* watched, QEvent* event)
{
    // Down in the filter box goes on to the list.
    if (watched == FilterEdit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        TabsListView->setFocus();
        // The Down key is consumed here and does not move the filter box's cursor.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TOpenTabsForm::keyPressEvent(QKeyEvent* event)
{
    // With no rows, Enter falls through to QDialog's usual handling.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && TabsListView->topLevelItemCount() > 0) {
        ActivateSelectedTab();
        return;
    }
    QDialog::keyPressEvent(event);
}
