/*
 * Owns the in-document search machinery of the main window: one TTextSearchEngine, one
 * TTextSearchModule, the rapid panels, the advanced dialogs and the replace confirmation dialog.
 * The constructor builds panels, actions and menus in that order, then gives the panels' buttons
 * their actions and filters every application event for the advanced commands' keys and Escape.
 * Actions open a rapid panel or go through RunDialog, which fills a dialog from the saved options,
 * copies its answers into the engine and runs it. The engine calls ReplaceDecision for each
 * replacement, and each editor's line marker asks MarkedQuery what to mark, so
 * FInSpecialLineSearch and FResultQuery together decide the marking.
 */
#include "search/SearchCommands.h"

#include "app/ActionList.h"
#include "app/CommandIds.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/MenuContainer.h"
#include "config/EditorConfig.h"
#include "config/TextSearchConfig.h"
#include "config/WinColor.h"
#include "search/RapidReplacePanel.h"
#include "search/RapidSearchPanel.h"
#include "config/HistoryConfig.h"
#include "search/ReplaceForm.h"
#include "search/ReplacesForm.h"
#include "search/SearchForm.h"
#include "search/SearchLineMarker.h"
#include "syntax/EditorBuffer.h"
#include "syntax/Highlighter.h"
#include "syntax/SyntaxModule.h"
#include "ui/ManagerForm.h"
#include "ui/ViewCommands.h"

#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>

#include <algorithm>

TSearchCommands::TSearchCommands(TManagerModule* manager)
    : QObject(manager)
    , FManager(manager)
    , FReplacesForm(new TReplacesForm(manager->MainForm()))
{
    SearchForm = new TSearchForm(manager->MainForm());
    ReplaceForm = new TReplaceForm(manager->MainForm());
    // Every replacement the engine would make goes through ReplaceDecision, which can replace,
    // skip, cancel or replace the rest without asking.
    FEngine.SetReplaceDecision([this](const TEditorSearch::TReplaceRequest& request) { return ReplaceDecision(request); });
    CreatePanels();
    CreateActions();
    CreateMenus();
    // The panels' buttons take actions made by CreateActions, so this must come after it; each
    // button then follows its action's enabled state.
    RapidSearchPanel->CloseButton->setDefaultAction(CloseSearchAction);
    RapidSearchPanel->PrevButton->setDefaultAction(PrevResultAction);
    RapidSearchPanel->NextButton->setDefaultAction(NextResultAction);
    RapidReplacePanel->CloseButton->setDefaultAction(CloseReplaceAction);
    // Filtering every application event lets eventFilter see the advanced commands' keys and
    // Escape before widgets and the shortcut map do.
    qApp->installEventFilter(this);
}

void TSearchCommands::CreatePanels()
{
    // Both panels go into the layout of the area holding the editor tabs, after what it already
    // holds.
    QWidget* area = FManager->ManagerForm()->EditorTabsWrapperPanel;
    RapidSearchPanel = new TRapidSearchPanel(this, area);
    RapidReplacePanel = new TRapidReplacePanel(this, area);
    area->layout()->addWidget(RapidSearchPanel);
    area->layout()->addWidget(RapidReplacePanel);
    // While one of their fields has the focus, cut, copy and paste work on it.
    TViewCommands* view = FManager->ViewCommands();
    view->RegisterRapidBox(RapidSearchPanel->RapidSearchQueryCombo->lineEdit());
    view->RegisterRapidBox(RapidReplacePanel->ReplaceThisCombo->lineEdit());
    view->RegisterRapidBox(RapidReplacePanel->ReplaceWithThisCombo->lineEdit());
}

TSearchCommands::~TSearchCommands() = default;

void TSearchCommands::CreateActions()
{
    TActionList* actions = FManager->MainActions();
    // Each action is registered in the main list under "Search" and also added to the main window,
    // so its shortcut works wherever the focus is in that window.
    const auto add = [&](const char* id, const QString& caption, const QKeySequence& key, TActionList::THandler execute) {
        QAction* action = actions->Add(QString::fromLatin1(id), QStringLiteral("Search"), caption, key, std::move(execute));
        FManager->MainForm()->addAction(action);
        return action;
    };
    RapidSearchAction = add(TCommandIds::RapidSearchAction, tr("Rapid search"), QKeySequence(Qt::CTRL | Qt::Key_F),
                            [this] { RapidSearchPanel->Open(); });
    RapidReplaceAction = add(TCommandIds::RapidReplaceAction, tr("Rapid replace"),
                             QKeySequence(Qt::CTRL | Qt::Key_R), [this] { RapidReplacePanel->Open(); });
    SearchAction = add(TCommandIds::SearchAction, tr("Advanced search"), QKeySequence(Qt::ALT | Qt::Key_F),
                       [this] { RunDialog(false); });
    ReplaceAction = add(TCommandIds::ReplaceAction, tr("Advanced replace"), QKeySequence(Qt::ALT | Qt::Key_R), [this] {
        // Its replacements are asked about one by one.
        FIsRapidReplace = false;
        RunDialog(true);
    });
    SearchNextAction = add(TCommandIds::SearchNextAction, tr("Next result"), QKeySequence(Qt::Key_F3),
                           [this] { SearchNext(false); });
    SearchPrevAction = add(TCommandIds::SearchPrevAction, tr("Prev. result"), QKeySequence(Qt::Key_F2),
                           [this] { SearchNext(true); });
    // The panel's arrows forward to the next and previous result only while those are enabled, so
    // without a query they do nothing.
    NextResultAction = add(TCommandIds::NextResultAction, QStringLiteral(">"), {}, [this] {
        if (SearchNextAction->isEnabled())
            SearchNextAction->trigger();
    });
    PrevResultAction = add(TCommandIds::PrevResultAction, QStringLiteral("<"), {}, [this] {
        if (SearchPrevAction->isEnabled())
            SearchPrevAction->trigger();
    });
    CloseSearchAction = add(TCommandIds::CloseSearchAction, QStringLiteral("x"), {}, [this] { RapidSearchPanel->Close(); });
    CloseReplaceAction = add(TCommandIds::CloseReplaceAction, QStringLiteral("x"), {},
                             [this] { RapidReplacePanel->Close(); });
    // UpdateActions runs on each update pass of the action list, so enabled states follow the
    // current editor's text and query.
    actions->AddUpdateHandler([this] { UpdateActions(); });
}

void TSearchCommands::CreateMenus()
{
    using namespace TMenuIds;
    TActionList* actions = FManager->MainActions();
    // Both menus get the same three groups of the same action objects, so they share enabled state
    // and shortcuts.
    for (const char* id : {TMenuIds::Search, TMenuIds::EditorSearch}) {
        TMenuContainer* container = actions->MenuContainer(QString::fromLatin1(id));
        container->AddActions(SearchRapid, {RapidSearchAction, RapidReplaceAction});
        container->AddActions(SearchAdvanced, {SearchAction, ReplaceAction});
        container->AddActions(SearchResults, {SearchNextAction, SearchPrevAction});
    }
    SearchMenu = actions->MenuContainer(QString::fromLatin1(TMenuIds::Search))->Menu();
    EditorSearchMenu = actions->MenuContainer(QString::fromLatin1(TMenuIds::EditorSearch))->Menu();
}

QsciScintilla* TSearchCommands::CurrentEditor() const
{
    // Null when no document is current; every caller here checks for it.
    return FManager->CurrentModule() ? FManager->CurrentModule()->Editor() : nullptr;
}

void TSearchCommands::UpdateActions()
{
    QsciScintilla* editor = CurrentEditor();
    // The rapid commands need any text at all, even blanks; the advanced ones, below, need a byte
    // above a space.
    const bool hasText = editor && editor->length() > 0;
    RapidSearchAction->setEnabled(hasText);
    RapidReplaceAction->setEnabled(hasText);
    // Not blank: a byte above a space, most often near the start. Read in
    // small pieces: the whole text at once would move the control's gap
    // to the end on every idle update while the user types.
    bool notBlank = false;
    if (hasText) {
        TEditorBuffer buffer(editor);
        const long length = buffer.Length();
        constexpr long Piece = 4096;
        // A 10,000-byte text is read as 0 to 4096, 4096 to 8192 and 8192 to 10,000, and the loop
        // stops at the first piece holding such a byte.
        for (long at = 0; at < length && !notBlank; at += Piece) {
            const QByteArrayView bytes = buffer.Bytes({at, std::min(at + Piece, length)});
            notBlank = std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) > ' '; });
        }
    }
    SearchAction->setEnabled(notBlank);
    ReplaceAction->setEnabled(notBlank);
    // Next and previous need only an editor and a query left by an earlier search, not any text.
    const bool searched = editor && !FEngine.SearchQuery.isEmpty();
    SearchNextAction->setEnabled(searched);
    SearchPrevAction->setEnabled(searched);
}

void TSearchCommands::WireEditor(TEditorModule* module)
{
    // The marker is found later as a child of the editor by RefreshMarking, so no pointer to it is
    // kept here; it asks MarkedQuery each time it marks.
    new TSearchLineMarker(module->Editor(), [this] { return MarkedQuery(); });
}

void TSearchCommands::SetInSpecialLineSearch(bool marking)
{
    // Turning marking on from a panel or dialog drops the results tab's options, so MarkedQuery
    // falls back to the plain query text.
    if (marking)
        FResultQuery = {};
    FInSpecialLineSearch = marking;
    RefreshMarking();
}

void TSearchCommands::MarkResultQuery(const TFilesQuery& query)
{
    FResultQuery = query;
    // The stored copy is always forward, whatever direction the tab's query had.
    FResultQuery.Options.Backward = false;
    FInSpecialLineSearch = true;
    RefreshMarking();
}

TFilesQuery TSearchCommands::MarkedQuery() const
{
    // Empty, and so nothing marked, while marking is off or before any query exists.
    if (!FInSpecialLineSearch || FEngine.SearchQuery.isEmpty())
        return {};
    // A panel that found nothing changed the query without marking it: the
    // tab's options belong to the tab's query only.
    if (FResultQuery.Text == FEngine.SearchQuery)
        return FResultQuery;
    // A tab that searched "Foo" case-sensitively, followed by a panel search for "bar", marks
    // "bar" with default options and none of the tab's.
    TFilesQuery query;
    query.Text = FEngine.SearchQuery;
    return query;
}

void TSearchCommands::RefreshMarking()
{
    // Only the current document's marker is refreshed; others refresh when they next mark.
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
        // Marking as the search that made the query did.
        FInSpecialLineSearch = true;
        RefreshMarking();
        // Each hit recounts the query over the whole document for the status bar.
        ReportMatchCount(FEngine.SearchQuery);
        break;
    case TTextSearchEngine::TResult::NotFound: {
        // The next search in the same direction starts over.
        TEditorBuffer buffer(editor);
        // Length for a backward search and 0 for a forward one are the ends the next search starts
        // from.
        buffer.SetEmptySelection(backward ? buffer.Length() : 0);
        buffer.ScrollToCaret();
        break;
    }
    // A failed search leaves caret and marking as they were.
    case TTextSearchEngine::TResult::Failed:
        break;
    }
}

TEditorSearch::TReplaceAction TSearchCommands::ReplaceDecision(const TEditorSearch::TReplaceRequest& request)
{
    using TAction = TEditorSearch::TReplaceAction;
    // With no document, every request is cancelled.
    if (!FManager->CurrentModule())
        return TAction::Cancel;
    // Equal texts would change nothing, so the match is skipped without asking.
    if (request.Search == request.Replace)
        return TAction::Skip;
    // Rapid replacements go through without the dialog.
    if (FIsRapidReplace)
        return TAction::ReplaceAll;

    QsciScintilla* editor = request.Editor;
    QWidget* viewport = editor->viewport();
    TEditorBuffer buffer(editor);
    // The match's viewport position becomes screen coordinates, as Placement expects; the line's
    // top is its y and its bottom that plus the line height, so y 300 with height 16 gives a
    // bottom of 316.
    const QPoint matchPoint = viewport->mapToGlobal(buffer.PointAt(request.MatchStart));
    const int lineHeight = buffer.TextHeight(buffer.LineOf(request.MatchStart));
    // The area is the viewport's rectangle on screen, so the editor's scroll bars lie outside it.
    const QRect area(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    switch (FReplacesForm->Ask(area, matchPoint.x(), TReplacesForm::Message(request.Search, request.Replace),
                               matchPoint.y() + lineHeight, matchPoint.y())) {
    case QMessageBox::Yes: return TAction::Replace;
    case QMessageBox::No: return TAction::Skip;
    case QMessageBox::YesToAll: return TAction::ReplaceAll;
    // Cancel and a closed dialog both land here and stop the replacing.
    default: return TAction::Cancel;
    }
}

void TSearchCommands::ReportMatchCount(const QString& query)
{
    QsciScintilla* editor = CurrentEditor();
    if (!editor)
        return;
    // The whole document's text is read and counted on each call.
    const qsizetype count = FSearchModule.CountMatches(query, TEditorBuffer(editor).Text());
    FManager->SetStatusMessage(MatchCountMessage(count, query));
}

// The English text for one is its own; the one for many also carries the
// plural forms of languages that have more than two.
QString TSearchCommands::MatchCountMessage(qsizetype count, const QString& query)
{
    // Count 1 gives "One coincidence for "x""; 0 or 5 go through %n, as in "5 coincidences for
    // "x"".
    return count == 1 ? tr("One coincidence for \"%1\"").arg(query)
                      : tr("%n coincidences for \"%1\"", nullptr, int(count)).arg(query);
}

QString TSearchCommands::NotFoundMessage(const QString& query)
{
    return tr("No \"%1\" found").arg(query);
}

void TSearchCommands::TakeSavedOptions(QsciScintilla* editor)
{
    const auto& saved = TTextSearchConfig::Values;
    FEngine.Backward = saved.BackwardDir;
    FEngine.RegExp = saved.UseRegExp;
    FEngine.FromCursor = saved.FromCursor;
    FEngine.WholeWords = saved.WholeWords;
    FEngine.CaseSensitive = saved.CaseSensitive;
    // Saved options come back as they are, except selection-only, which needs a live selection and
    // otherwise falls back to the whole text.
    FEngine.Selection = saved.OnlySelection && editor->hasSelectedText();
}

QString TSearchCommands::SelectionOrWord(QsciScintilla* editor)
{
    TEditorBuffer buffer(editor);
    TEditorBuffer::TRange range = buffer.SelectedRange(0);
    // An empty selection falls back to the word at the caret.
    if (range.Length() == 0)
        range = buffer.WordAt(buffer.Caret());
    return QString::fromUtf8(buffer.Bytes(range));
}

namespace {
// Enter in a field, whether the field or its line edit has the key first;
// taken, so that it does not reach the other as well.
class TEnterKey : public QObject
{
public:
    TEnterKey(QObject* parent, std::function<void()> enter)
        : QObject(parent)
        , FEnter(std::move(enter))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Every other event passes through untouched.
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        FEnter();
        // Returning true consumes the key, so neither the combo box nor its line edit handles
        // Enter afterwards.
        return true;
    }

private:
    std::function<void()> FEnter;
};
} // namespace

void TSearchCommands::SetUpField(QComboBox* field, std::function<void()> enter)
{
    // One filter serves both the box and its line edit; it is a child of the box and goes with it.
    auto* filter = new TEnterKey(field, std::move(enter));
    field->installEventFilter(filter);
    // setEditable must come before lineEdit(), which returns null for a box that is not editable.
    field->setEditable(true);
    field->lineEdit()->installEventFilter(filter);
    // NoInsert keeps Enter from adding the typed text as an item; the lists are filled from the
    // histories.
    field->setInsertPolicy(QComboBox::NoInsert);
    field->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The box keeps room for at least 10 characters however short its items are.
    field->setMinimumContentsLength(10);
}

void TSearchCommands::PaintField(QComboBox* field, bool failed)
{
    const auto& colours = TEditorConfig::Values;
    QPalette palette = field->palette();
    // The line edit gets the palette too, since it paints the text area the user sees.
    palette.setColor(QPalette::Base, failed ? QColor(Qt::red) : TWinColor::ToQColor(colours.Background));
    palette.setColor(QPalette::Text, failed ? QColor(Qt::white) : TWinColor::ToQColor(colours.Foreground));
    field->setPalette(palette);
    field->lineEdit()->setPalette(palette);
}

void TSearchCommands::ReportNotFound(QComboBox* field, const QString& query)
{
    // A failed search turns marking off so no stale lines stay marked, and the query text is
    // selected so typing replaces it.
    SetInSpecialLineSearch(false);
    PaintField(field, true);
    field->lineEdit()->selectAll();
    FManager->SetStatusMessage(NotFoundMessage(query));
}

void TSearchCommands::PanelHidden(QWidget* panel)
{
    SetInSpecialLineSearch(false);
    panel->hide();
    if (QsciScintilla* editor = CurrentEditor()) {
        editor->viewport()->update();
        // Only a visible editor gets the focus back.
        if (editor->isVisible())
            editor->setFocus();
    }
}

bool TSearchCommands::eventFilter(QObject* watched, QEvent* event)
{
    // Alt+F is also the File menu's mnemonic, and Qt runs neither of two
    // owners of one key: the advanced commands take their keys as plain key
    // presses in the main window before the shortcut map sees them.
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == FManager->MainForm()) {
        // keyCombination carries key and modifiers, so Alt+F matches the action's shortcut while a
        // plain F does not.
        const QKeySequence key(static_cast<QKeyEvent*>(event)->keyCombination());
        for (QAction* action : {SearchAction, ReplaceAction}) {
            // Actions without a shortcut are skipped, so they never claim a key.
            if (action->shortcut().isEmpty() || key != action->shortcut())
                continue;
            // Accepting the ShortcutOverride makes Qt deliver the key as a KeyPress instead of
            // running a shortcut, and that KeyPress is caught here too.
            event->accept();
            // Run once the key has been handled, not in the middle of it.
            if (event->type() == QEvent::KeyPress)
                QMetaObject::invokeMethod(
                    action,
                    [this, action] {
                        // Enabled states are refreshed first, since no update pass may have run
                        // since the text last changed.
                        FManager->MainActions()->UpdateActions();
                        if (action->isEnabled())
                            action->trigger();
                    },
                    Qt::QueuedConnection);
            // Both event kinds are consumed, so the key goes to no other receiver.
            return true;
        }
    }
    // The key goes to the focused widget first and then up to its parents:
    // seen at the first, it hides the panels once.
    if (event->type() == QEvent::KeyRelease && watched->isWidgetType() && watched == QApplication::focusWidget()) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        QWidget* area = FManager->ManagerForm();
        // Only a fresh Escape inside the manager form closes the panels; auto-repeats and keys in
        // other windows are ignored.
        if (key->key() == Qt::Key_Escape && !key->isAutoRepeat() && area->isAncestorOf(widget)) {
            RapidSearchPanel->Close();
            RapidReplacePanel->Close();
        }
    }
    // Every other event goes on as usual.
    return QObject::eventFilter(watched, event);
}

void TSearchCommands::RunDialog(bool replace)
{
    QsciScintilla* editor = CurrentEditor();
    if (!editor)
        return;
    TSearchForm* form = replace ? ReplaceForm : SearchForm;
    if (replace) {
        // Both lists are reloaded from the histories on every run, so entries added since the last
        // run show up.
        ReplaceForm->ReplaceTextComboBox->clear();
        ReplaceForm->ReplaceTextComboBox->addItems(THistoryConfig::ReplaceQueries);
    }
    form->SearchQueryComboBox->clear();
    form->SearchQueryComboBox->addItems(THistoryConfig::SearchQueries);
    // The word at the caret, never the selection; it stays the query even
    // when the dialog is cancelled.
    TEditorBuffer buffer(editor);
    // With the caret inside "value" in "x = value;", the query is "value" even when "x =" is
    // selected.
    FEngine.SearchQuery = QString::fromUtf8(buffer.Bytes(buffer.WordAt(buffer.Caret())));
    form->SearchQueryComboBox->setEditText(FEngine.SearchQuery);

    const auto& saved = TTextSearchConfig::Values;
    form->FromCursorRadio->setChecked(saved.FromCursor);
    form->GloballyRadio->setChecked(!saved.FromCursor);
    form->SelectionRadio->setChecked(saved.OnlySelection);
    form->AllTextRadio->setChecked(!saved.OnlySelection);
    form->WholeWordsCheckBox->setChecked(saved.WholeWords);
    form->BackwardRadio->setChecked(saved.BackwardDir);
    form->ForwardRadio->setChecked(!saved.BackwardDir);
    form->RegExpCheckBox->setChecked(saved.UseRegExp);
    form->CaseSensitiveCheckBox->setChecked(saved.CaseSensitive);
    // A cancelled dialog leaves the engine's options and the saved ones untouched, though the
    // query set above remains.
    if (form->exec() != QDialog::Accepted)
        return;
    TakeDialogOptions(form, replace);

    // The dialog runs events while open, so the current document is looked up again; an empty
    // query stops here.
    if (FEngine.SearchQuery.isEmpty() || !CurrentEditor())
        return;
    editor = CurrentEditor();
    // Histories only get the new entries in memory here; no Save follows.
    if (THistoryConfig::Enabled(THistoryConfig::TList::SearchQueries))
        THistoryConfig::Add(THistoryConfig::TList::SearchQueries, FEngine.SearchQuery);
    if (THistoryConfig::Enabled(THistoryConfig::TList::ReplaceQueries))
        THistoryConfig::Add(THistoryConfig::TList::ReplaceQueries, FEngine.ReplaceText);
    // A replace changes the text many times; the highlighter styles it once, after.
    THighlighter* highlighter = replace ? TSyntaxModule::HighlighterOf(editor) : nullptr;
    if (highlighter)
        highlighter->SetEnabled(false);
    // The guard turns highlighting back on however SearchOrReplace returns, including by an
    // exception.
    const auto highlighterOn = qScopeGuard([highlighter] {
        if (highlighter)
            highlighter->SetEnabled(true);
    });
    // Found turns marking on; NotFound turns it off and says so in the status bar; Failed changes
    // neither.
    switch (FEngine.SearchOrReplace(editor, replace)) {
    case TTextSearchEngine::TResult::Found:
        SetInSpecialLineSearch(true);
        break;
    case TTextSearchEngine::TResult::NotFound:
        SetInSpecialLineSearch(false);
        FManager->SetStatusMessage(NotFoundMessage(FEngine.SearchQuery));
        break;
    case TTextSearchEngine::TResult::Failed:
        break;
    }
}

void TSearchCommands::TakeDialogOptions(const TSearchForm* form, bool replace)
{
    // Each engine option comes from the dialog; the same values then go into the saved settings
    // and are written, so the rapid panels take them next through TakeSavedOptions.
    FEngine.SearchQuery = form->SearchQueryComboBox->currentText();
    FEngine.Backward = form->BackwardRadio->isChecked();
    FEngine.RegExp = form->RegExpCheckBox->isChecked();
    FEngine.Selection = form->SelectionRadio->isChecked();
    FEngine.FromCursor = form->FromCursorRadio->isChecked();
    FEngine.WholeWords = form->WholeWordsCheckBox->isChecked();
    FEngine.CaseSensitive = form->CaseSensitiveCheckBox->isChecked();
    auto& saved = TTextSearchConfig::Values;
    saved.FromCursor = FEngine.FromCursor;
    saved.WholeWords = FEngine.WholeWords;
    saved.OnlySelection = FEngine.Selection;
    saved.CaseSensitive = FEngine.CaseSensitive;
    saved.UseRegExp = FEngine.RegExp;
    saved.BackwardDir = FEngine.Backward;
    TTextSearchConfig::SaveConfig();
    // Only the replace dialog has a replacement field; after a plain search the engine keeps its
    // earlier ReplaceText.
    if (replace)
        FEngine.ReplaceText = ReplaceForm->ReplaceTextComboBox->currentText();
}
