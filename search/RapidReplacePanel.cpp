/*
 * A one-line panel for replacing in the current editor: one field holds the text to find and one
 * its replacement, and Enter in either runs Replace. Open fills the fields only when the panel was
 * hidden, using the histories and the editor's selection or word, and hides the rapid search panel
 * so the two are not shown together. Replace gives both texts to the commands object's shared
 * search engine with the saved options and, when something is found, adds both texts to the
 * histories.
 */
#include "search/RapidReplacePanel.h"

#include "config/HistoryConfig.h"
#include "search/RapidSearchPanel.h"
#include "search/SearchCommands.h"
#include "ui/HistoryComboBox.h"

#include <Qsci/qsciscintilla.h>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

TRapidReplacePanel::TRapidReplacePanel(TSearchCommands* commands, QWidget* parent)
    : QWidget(parent)
    , ReplaceThisCombo(new THistoryComboBox)
    , ReplaceWithThisCombo(new THistoryComboBox)
    , CloseButton(new QToolButton)
    , FCommands(commands)
{
    setObjectName(QStringLiteral("RapidReplacePanel"));
    ReplaceThisCombo->setObjectName(QStringLiteral("ReplaceThisCombo"));
    ReplaceWithThisCombo->setObjectName(QStringLiteral("ReplaceWithThisCombo"));
    // Both fields get the same Enter action, so Enter in the search field also replaces.
    for (QComboBox* field : {ReplaceThisCombo, ReplaceWithThisCombo}) {
        TSearchCommands::SetUpField(field, [this] { Replace(); });
    }
    ReplaceThisCombo->setToolTip(tr("Write here the text to be searched."));
    ReplaceWithThisCombo->setToolTip(
        tr("Write here the replacement text and then press ENTER to start the rapid replace over the selected text."));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(CloseButton);
    // An equal stretch of 1 makes the two fields share the width left by the close button.
    layout->addWidget(ReplaceThisCombo, 1);
    layout->addWidget(ReplaceWithThisCombo, 1);
    setFixedHeight(TSearchCommands::PanelHeight);
    // The panel starts hidden, so the first Open counts as opening and fills the fields.
    hide();
}

void TRapidReplacePanel::Open()
{
    QsciScintilla* editor = FCommands->CurrentEditor();
    if (!editor)
        return;
    // A second Open while the panel is shown keeps what the user typed and only focuses the search
    // field again.
    if (isHidden()) {
        show();
        // Only hidden: the marking of the last rapid search stays.
        FCommands->RapidSearchPanel->hide();
        ReplaceThisCombo->clear();
        ReplaceWithThisCombo->clear();
        ReplaceThisCombo->addItems(THistoryConfig::SearchQueries);
        ReplaceWithThisCombo->addItems(THistoryConfig::ReplaceQueries);
        ReplaceThisCombo->setEditText(TSearchCommands::SelectionOrWord(editor));
        ReplaceWithThisCombo->setEditText(QString());
        TSearchCommands::PaintField(ReplaceThisCombo, false);
    }
    ReplaceThisCombo->FocusAllSelected();
}

void TRapidReplacePanel::Close()
{
    FCommands->PanelHidden(this);
}

void TRapidReplacePanel::Replace()
{
    QsciScintilla* editor = FCommands->CurrentEditor();
    const QString search = ReplaceThisCombo->currentText();
    if (!editor || search.isEmpty())
        return;
    const QString replace = ReplaceWithThisCombo->currentText();
    // The rapid-replace flag and the saved options are set before SearchOrReplace, whose second
    // argument asks it to replace.
    FCommands->SetIsRapidReplace(true);
    TTextSearchEngine& engine = FCommands->Engine();
    engine.SearchQuery = search;
    engine.ReplaceText = replace;
    FCommands->TakeSavedOptions(editor);
    switch (engine.SearchOrReplace(editor, true)) {
    case TTextSearchEngine::TResult::Found:
        editor->setFocus();
        FCommands->SetInSpecialLineSearch(true);
        if (THistoryConfig::Enabled(THistoryConfig::TList::SearchQueries))
            THistoryConfig::Add(THistoryConfig::TList::SearchQueries, search);
        if (THistoryConfig::Enabled(THistoryConfig::TList::ReplaceQueries))
            THistoryConfig::Add(THistoryConfig::TList::ReplaceQueries, replace);
        FCommands->ReportMatchCount(search);
        TSearchCommands::PaintField(ReplaceThisCombo, false);
        break;
    case TTextSearchEngine::TResult::NotFound:
        FCommands->ReportNotFound(ReplaceThisCombo, search);
        break;
    // Failed leaves the fields and the histories as they are.
    case TTextSearchEngine::TResult::Failed:
        break;
    }
}
