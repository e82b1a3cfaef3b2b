/*
 * A one-line panel for searching the current editor: Enter in its query field runs Search through
 * the commands object's shared engine with the saved options. Open fills the field from the
 * history and the editor's selection or word only when the panel was hidden, and shuts the rapid
 * replace panel through that panel's Close. When the query is found, it is added to the search
 * history, the match count is reported and the editor takes the focus.
 */
#include "search/RapidSearchPanel.h"

#include "config/HistoryConfig.h"
#include "search/RapidReplacePanel.h"
#include "search/SearchCommands.h"
#include "ui/HistoryComboBox.h"

#include <Qsci/qsciscintilla.h>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

TRapidSearchPanel::TRapidSearchPanel(TSearchCommands* commands, QWidget* parent)
    : QWidget(parent)
    , RapidSearchQueryCombo(new THistoryComboBox)
    , CloseButton(new QToolButton)
    , PrevButton(new QToolButton)
    , NextButton(new QToolButton)
    , FCommands(commands)
{
    setObjectName(QStringLiteral("RapidSearchPanel"));
    RapidSearchQueryCombo->setObjectName(QStringLiteral("RapidSearchQueryCombo"));
    TSearchCommands::SetUpField(RapidSearchQueryCombo, [this] { Search(); });
    RapidSearchQueryCombo->setToolTip(
        tr("Write here the text to be searched and then press ENTER to start the rapid search."));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(CloseButton);
    layout->addWidget(RapidSearchQueryCombo, 1);
    layout->addWidget(PrevButton);
    layout->addWidget(NextButton);
    setFixedHeight(TSearchCommands::PanelHeight);
    hide();
}

void TRapidSearchPanel::Open()
{
    QsciScintilla* editor = FCommands->CurrentEditor();
    if (!editor)
        return;
    if (isHidden()) {
        show();
        // The replace panel only hides this one, but this panel goes through the replace panel's
        // Close and so through PanelHidden.
        FCommands->RapidReplacePanel->Close();
        RapidSearchQueryCombo->clear();
        const QString query = TSearchCommands::SelectionOrWord(editor);
        // The engine gets the query as soon as the panel opens, before any Enter.
        FCommands->Engine().SearchQuery = query;
        RapidSearchQueryCombo->addItems(THistoryConfig::SearchQueries);
        RapidSearchQueryCombo->setEditText(query);
        TSearchCommands::PaintField(RapidSearchQueryCombo, false);
    }
    RapidSearchQueryCombo->FocusAllSelected();
}

void TRapidSearchPanel::Close()
{
    FCommands->PanelHidden(this);
}

void TRapidSearchPanel::Search()
{
    QsciScintilla* editor = FCommands->CurrentEditor();
    const QString query = RapidSearchQueryCombo->currentText();
    if (!editor || query.isEmpty())
        return;
    TTextSearchEngine& engine = FCommands->Engine();
    engine.SearchQuery = query;
    FCommands->TakeSavedOptions(editor);
    // False asks the engine to search only, not to replace.
    switch (engine.SearchOrReplace(editor, false)) {
    case TTextSearchEngine::TResult::Found:
        editor->setFocus();
        FCommands->SetInSpecialLineSearch(true);
        // A query that finds nothing is not added to the history here.
        if (THistoryConfig::Enabled(THistoryConfig::TList::SearchQueries))
            THistoryConfig::Add(THistoryConfig::TList::SearchQueries, query);
        FCommands->ReportMatchCount(query);
        TSearchCommands::PaintField(RapidSearchQueryCombo, false);
        break;
    case TTextSearchEngine::TResult::NotFound:
        FCommands->ReportNotFound(RapidSearchQueryCombo, query);
        break;
    case TTextSearchEngine::TResult::Failed:
        break;
    }
}
