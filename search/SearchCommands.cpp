#include "search/SearchCommands.h"

#include "app/ActionList.h"
#include "app/CommandIds.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/MenuContainer.h"
#include "search/ReplacesForm.h"
#include "search/SearchLineMarker.h"
#include "syntax/EditorBuffer.h"

#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QMenu>

TSearchCommands::TSearchCommands(TManagerModule* manager)
    : QObject(manager)
    , FManager(manager)
    , FReplacesForm(new TReplacesForm(manager->MainForm()))
{
    FEngine.SetReplaceDecision([this](const TEditorSearch::TReplaceRequest& request) { return ReplaceDecision(request); });
    CreateActions();
    CreateMenus();
}

TSearchCommands::~TSearchCommands() = default;

void TSearchCommands::CreateActions()
{
    TActionList* actions = FManager->MainActions();
    const auto add = [&](const char* id, const QString& caption, const QKeySequence& key, TActionList::THandler execute) {
        QAction* action = actions->Add(QString::fromLatin1(id), QStringLiteral("Search"), caption, key, std::move(execute));
        FManager->MainForm()->addAction(action);
        return action;
    };
    SearchNextAction = add(TCommandIds::SearchNextAction, tr("Next result"), QKeySequence(Qt::Key_F3),
                           [this] { SearchNext(false); });
    SearchPrevAction = add(TCommandIds::SearchPrevAction, tr("Prev. result"), QKeySequence(Qt::Key_F2),
                           [this] { SearchNext(true); });
    actions->AddUpdateHandler([this] { UpdateActions(); });
}

void TSearchCommands::CreateMenus()
{
    using namespace TMenuIds;
    TActionList* actions = FManager->MainActions();
    const QStringList groups{SearchRapid, SearchAdvanced, SearchResults, SearchFiles};
    SearchMenu = actions->MenuContainer(MainMenu)->AddMenu(MainSearch, tr("&Search"), QStringLiteral("SearchMenu"));
    EditorSearchMenu = actions->MenuContainer(EditorPopup)->AddMenu(EditorSearchGroup, tr("Search"),
                                                                     QStringLiteral("EditorSearchMenu"));
    for (auto [id, menu] : {std::pair{TMenuIds::Search, SearchMenu}, std::pair{TMenuIds::EditorSearch, EditorSearchMenu}})
        actions->AddMenuContainer(id, menu, groups)->AddActions(SearchResults, {SearchNextAction, SearchPrevAction});
}

QsciScintilla* TSearchCommands::CurrentEditor() const
{
    return FManager->CurrentModule() ? FManager->CurrentModule()->Editor() : nullptr;
}

void TSearchCommands::UpdateActions()
{
    const bool searched = CurrentEditor() && !FEngine.SearchQuery.isEmpty();
    SearchNextAction->setEnabled(searched);
    SearchPrevAction->setEnabled(searched);
}

void TSearchCommands::WireEditor(TEditorModule* module)
{
    new TSearchLineMarker(module->Editor(), [this] { return FInSpecialLineSearch ? FEngine.SearchQuery : QString(); });
}

void TSearchCommands::SetInSpecialLineSearch(bool marking)
{
    FInSpecialLineSearch = marking;
    RefreshMarking();
}

void TSearchCommands::RefreshMarking()
{
    if (QsciScintilla* editor = CurrentEditor())
        if (auto* marker = editor->findChild<TSearchLineMarker*>())
            marker->Refresh();
}

void TSearchCommands::SearchNext(bool backward)
{
    QsciScintilla* editor = CurrentEditor();
    if (!editor || FEngine.SearchQuery.isEmpty())
        return;
    switch (FEngine.SearchResults(editor, false, backward)) {
    case TTextSearchEngine::TResult::Found:
        SetInSpecialLineSearch(true);
        ReportMatchCount(FEngine.SearchQuery);
        break;
    case TTextSearchEngine::TResult::NotFound: {
        // The next search in the same direction starts over.
        TEditorBuffer buffer(editor);
        buffer.SetEmptySelection(backward ? buffer.Length() : 0);
        buffer.ScrollToCaret();
        break;
    }
    case TTextSearchEngine::TResult::Failed:
        break;
    }
}

TEditorSearch::TReplaceAction TSearchCommands::ReplaceDecision(const TEditorSearch::TReplaceRequest& request)
{
    using TAction = TEditorSearch::TReplaceAction;
    if (!FManager->CurrentModule())
        return TAction::Cancel;
    if (request.Search == request.Replace)
        return TAction::Skip;
    if (FIsRapidReplace)
        return TAction::ReplaceAll;

    QsciScintilla* editor = request.Editor;
    QWidget* viewport = editor->viewport();
    TEditorBuffer buffer(editor);
    const QPoint matchPoint = viewport->mapToGlobal(buffer.PointAt(request.MatchStart));
    const int lineHeight = buffer.TextHeight(buffer.LineOf(request.MatchStart));
    const QRect area(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    switch (FReplacesForm->Ask(area, matchPoint.x(), TReplacesForm::Message(request.Search, request.Replace),
                               matchPoint.y() + lineHeight, matchPoint.y())) {
    case QMessageBox::Yes: return TAction::Replace;
    case QMessageBox::No: return TAction::Skip;
    case QMessageBox::YesToAll: return TAction::ReplaceAll;
    default: return TAction::Cancel;
    }
}

void TSearchCommands::ReportMatchCount(const QString& query)
{
    QsciScintilla* editor = CurrentEditor();
    if (!editor)
        return;
    const qsizetype count = FSearchModule.CountMatches(query, TEditorBuffer(editor).Text());
    FManager->SetStatusMessage(MatchCountMessage(count, query));
}

// The English text for one is its own; the one for many also carries the
// plural forms of languages that have more than two.
QString TSearchCommands::MatchCountMessage(qsizetype count, const QString& query)
{
    return count == 1 ? tr("One coincidence for \"%1\"").arg(query)
                      : tr("%n coincidences for \"%1\"", nullptr, int(count)).arg(query);
}

QString TSearchCommands::NotFoundMessage(const QString& query)
{
    return tr("No \"%1\" found").arg(query);
}
