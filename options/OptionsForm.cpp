/*
 * The options dialog: a row of page tabs whose Editor tab is itself a tab widget of editor
 * sub-pages, with each page placed in a scroll area. CreatePages fills FPages and FEditorPages in
 * tab order, so TPage and TEditorPage values index both the tabs and those lists. Save and Apply
 * both call StoreAllPages, which stores groups of pages and saves each config file after its
 * pages. Save closes the dialog only if every save succeeded. Every close passes through done,
 * which records the window placement and tabs and saves the interface config unless an import
 * asked for a restart.
 */
#include "options/OptionsForm.h"

#include "app/ConfigCommands.h"
#include "app/DialogsModule.h"
#include "app/ManagerModule.h"
#include "app/UserConfigExportForm.h"
#include "app/UserConfigImportForm.h"
#include "app/WindowPlacement.h"
#include "config/AutoCorrectConfig.h"
#include "config/BehaviourConfig.h"
#include "config/EditorConfig.h"
#include "config/InterfaceConfig.h"
#include "config/SyntaxConfig.h"
#include "config/TextSearchConfig.h"
#include "options/AssociationsPage.h"
#include "options/AutoCompletePage.h"
#include "options/AutoCorrectPage.h"
#include "options/ColorsPage.h"
#include "options/ExtensionsPage.h"
#include "options/HelpsPage.h"
#include "options/HistoryPage.h"
#include "options/InterfacePage.h"
#include "options/PluginsPage.h"
#include "options/PressworkPage.h"
#include "options/ProgramsPage.h"
#include "options/ServersPage.h"
#include "options/ShortcutsPage.h"
#include "options/SyntaxPage.h"
#include "plugins/PluginCommands.h"
#include "syntax/Highlighter.h"
#include "syntax/SyntaxModule.h"
#include "ui/I18nModule.h"
#include "ui/ProgramHelp.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

namespace {
// Every highlighter's friendly name feeds the syntax choices. The directory chooser ignores its
// first argument and always uses one fixed caption.
TSettingEditor::TChoices Choices(TManagerModule* manager)
{
    TSettingEditor::TChoices choices;
    for (const THighlighter* highlighter : manager->SyntaxModule()->Highlighters())
        choices.SyntaxNames << highlighter->FriendlyName();
    choices.ChooseDirectory = [dialogs = manager->DialogsModule()](const QString&, const QString& directory) {
        return dialogs->ChooseDirectory(
            QCoreApplication::translate("TOptionsForm", "Choose the files list initial directory path"), directory);
    };
    return choices;
}

template <class TConfig>
TSettingsPage* GeneratedPage(const TSettingEditor::TChoices& choices, TOptionsPageId id)
{
    // Unparented here; the scroll area made by AddPage takes it.
    auto* page = new TSettingsPage(choices);
    page->Bind<TConfig>(id);
    return page;
}
} // namespace

TOptionsForm::TOptionsForm(TManagerModule* manager, QWidget* parent)
    : QDialog(parent)
    , OptionsTabs(new QTabWidget(this))
    , EditorTabs(new QTabWidget)
    , FManager(manager)
{
    setObjectName(QStringLiteral("OptionsForm"));
    // MinimumWidth is a floor, which FitTabs raises to fit the translated tabs.
    setMinimumSize(MinimumWidth, 592);
    setSizeGripEnabled(true);
    OptionsTabs->setObjectName(QStringLiteral("OptionsTabs"));
    EditorTabs->setObjectName(QStringLiteral("EditorTabs"));

    CancelButton = new QPushButton(this);
    SaveButton = new QPushButton(this);
    ApplyButton = new QPushButton(this);
    ImportButton = new QPushButton(this);
    ExportButton = new QPushButton(this);
    SaveButton->setDefault(true);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(SaveButton, &QPushButton::clicked, this, [this] {
        // A file that could not be written was reported; the dialog stays
        // so the user can try again or cancel.
        if (StoreAllPages())
            accept();
    });
    // Apply stores and saves without closing; any failure was already reported.
    connect(ApplyButton, &QPushButton::clicked, this, [this] { StoreAllPages(); });
    connect(ImportButton, &QPushButton::clicked, this, &TOptionsForm::ImportButtonClick);
    connect(ExportButton, &QPushButton::clicked, this, &TOptionsForm::ExportButtonClick);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ImportButton);
    buttons->addWidget(ExportButton);
    buttons->addStretch();
    buttons->addWidget(CancelButton);
    buttons->addWidget(SaveButton);
    buttons->addWidget(ApplyButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(OptionsTabs, 1);
    layout->addLayout(buttons);

    // Tabs are added with empty text, so the captions must exist before RetranslateCaptions names
    // the tabs.
    CreatePages();
    RetranslateCaptions();

    const TInterfaceConfig::TValues& stored = TInterfaceConfig::Values;
    // A stored index outside the tab range, such as -1, leaves the first tab shown.
    if (stored.OptionsTab >= 0 && stored.OptionsTab < PageCount)
        OptionsTabs->setCurrentIndex(stored.OptionsTab);
    if (stored.OptionsEditorTab >= 0 && stored.OptionsEditorTab < EditorPageCount)
        EditorTabs->setCurrentIndex(stored.OptionsEditorTab);
    connect(OptionsTabs, &QTabWidget::currentChanged, this, &TOptionsForm::UpdateCaption);
    connect(EditorTabs, &QTabWidget::currentChanged, this, &TOptionsForm::UpdateCaption);
    UpdateCaption();
    // Runs after FitTabs has raised the minimum size, which serves as the floor for the stored
    // size.
    RestorePlacement();
}

TOptionsForm::~TOptionsForm() = default;

void TOptionsForm::CreatePages()
{
    const TSettingEditor::TChoices choices = Choices(FManager);
    TSyntaxModule* syntaxModule = FManager->SyntaxModule();

    // ShowPage and EditorSubPage index the tabs and FEditorPages by TEditorPage values, so these
    // calls must stay in that enum's order. The same holds below for TPage.
    AddPage(EditorTabs, GeneratedPage<TEditorConfig>(choices, TOptionsPageId::EditorGeneral),
            QT_TRANSLATE_NOOP("TOptionsForm", "General"));
    AddPage(EditorTabs, new TColorsPage, QT_TRANSLATE_NOOP("TOptionsForm", "Colors"));
    AddPage(EditorTabs, new TSyntaxPage(*syntaxModule), QT_TRANSLATE_NOOP("TOptionsForm", "Syntax"));
    AddPage(EditorTabs, new TExtensionsPage(*syntaxModule), QT_TRANSLATE_NOOP("TOptionsForm", "Extensions"));
    AddPage(EditorTabs, new TAutoCompletePage(*syntaxModule), QT_TRANSLATE_NOOP("TOptionsForm", "Autocomplete"));
    AddPage(EditorTabs, new TAutoCorrectPage(FManager->DialogsModule()),
            QT_TRANSLATE_NOOP("TOptionsForm", "Autocorrect"));
    AddPage(EditorTabs, GeneratedPage<TBehaviourConfig>(choices, TOptionsPageId::EditorAutosave),
            QT_TRANSLATE_NOOP("TOptionsForm", "Autosave"));
    AddPage(EditorTabs, GeneratedPage<TTextSearchConfig>(choices, TOptionsPageId::EditorSearch),
            QT_TRANSLATE_NOOP("TOptionsForm", "Search"));
    AddPage(EditorTabs, new TPressworkPage(syntaxModule), QT_TRANSLATE_NOOP("TOptionsForm", "Presswork"));

    // The "Editor" page is the sub-pages' tabs themselves.
    OptionsTabs->addTab(EditorTabs, QString());
    // A null slot keeps FPages aligned with the tab indices, so Page(EditorPage) gives null.
    FPages.append(nullptr);
    FPageCaptions.append(QT_TRANSLATE_NOOP("TOptionsForm", "Editor"));
    AddPage(OptionsTabs, new TInterfacePage(choices), QT_TRANSLATE_NOOP("TOptionsForm", "Interface"));
    AddPage(OptionsTabs, GeneratedPage<TBehaviourConfig>(choices, TOptionsPageId::Behaviour),
            QT_TRANSLATE_NOOP("TOptionsForm", "Behaviour"));
    AddPage(OptionsTabs, new TAssociationsPage(*syntaxModule), QT_TRANSLATE_NOOP("TOptionsForm", "Associations"));
    AddPage(OptionsTabs, new TShortcutsPage(FManager->MainActions()), QT_TRANSLATE_NOOP("TOptionsForm", "Shortcuts"));
    // Only clearing the recent files refreshes the tabs popup's recent menu.
    AddPage(OptionsTabs, new THistoryPage([this](THistoryConfig::TList list) {
                if (list == THistoryConfig::TList::RecentFiles)
                    FManager->UpdateTabsPopupFilesRecentMenu();
            }),
            QT_TRANSLATE_NOOP("TOptionsForm", "History"));
    AddPage(OptionsTabs, new THelpsPage(*syntaxModule), QT_TRANSLATE_NOOP("TOptionsForm", "Helps"));
    AddPage(OptionsTabs, new TProgramsPage(FManager->ProgramLinks(), FManager->DialogsModule()),
            QT_TRANSLATE_NOOP("TOptionsForm", "Programs"));
    AddPage(OptionsTabs, new TServersPage(FManager->CommandGuard()), QT_TRANSLATE_NOOP("TOptionsForm", "Servers"));
    AddPage(OptionsTabs, new TPluginsPage(FManager->PluginCommands()->PluginsModule()),
            QT_TRANSLATE_NOOP("TOptionsForm", "Plugins"));
}

void TOptionsForm::AddPage(QTabWidget* tabs, TOptionsPage* page, const char* caption)
{
    // Long pages scroll rather than stretch the dialog.
    auto* scroller = new QScrollArea;
    // Resizable, so the page fills the viewport's width and scrolls only when it is taller.
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidget(page);
    tabs->addTab(scroller, QString());
    if (tabs == EditorTabs) {
        FEditorPages.append(page);
        FEditorPageCaptions.append(caption);
    } else {
        FPages.append(page);
        FPageCaptions.append(caption);
    }
}

TOptionsPage* TOptionsForm::Page(TPage page) const
{
    // value gives null for an index past the end.
    return FPages.value(page);
}

TOptionsPage* TOptionsForm::EditorSubPage(TEditorPage page) const
{
    return FEditorPages.value(page);
}

void TOptionsForm::ShowPage(TPage page, TEditorPage editorPage)
{
    // ShowPage(EditorPage, SyntaxPage) shows the Editor tab, then its Syntax sub-tab. For any
    // other page the sub-tab stays as it was.
    OptionsTabs->setCurrentIndex(page);
    if (page == EditorPage)
        EditorTabs->setCurrentIndex(editorPage);
}

bool TOptionsForm::StoreAllPages()
{
    // Each save is combined with &=, so a failure marks the result, but the remaining pages and
    // files are still written.
    bool saved = true;
    Page(PluginsPage)->Store();
    Page(InterfacePage)->Store();
    // The status bar's colours, shown among the editor's, are kept in Interface.ini.
    EditorSubPage(ColorsPage)->Store();
    saved &= TInterfaceConfig::SaveConfig();
    // Saves "Print.ini" itself, as its preview button does.
    EditorSubPage(PressworkPage)->Store();
    EditorSubPage(GeneralPage)->Store();
    EditorSubPage(ColorsPage)->Store();
    EditorSubPage(SyntaxPage)->Store();
    saved &= TEditorConfig::SaveConfig();
    Page(BehaviourPage)->Store();
    Page(HistoryPage)->Store();
    EditorSubPage(AutosavePage)->Store();
    saved &= TBehaviourConfig::SaveConfig();
    EditorSubPage(AutocorrectPage)->Store();
    saved &= TAutoCorrectConfig::SaveConfig();
    saved &= TSyntaxConfig::SaveConfig();
    // The cast holds because CreatePages puts a TShortcutsPage in that slot. Its Apply reports its
    // own success.
    saved &= static_cast<TShortcutsPage*>(Page(ShortcutsPage))->Apply();
    EditorSubPage(SearchPage)->Store();
    saved &= TTextSearchConfig::SaveConfig();
    return saved;
}

void TOptionsForm::RetranslateCaptions()
{
    setWindowTitle(tr("Tovel Editor - Options"));
    for (int index = 0; index < FPageCaptions.size(); ++index)
        OptionsTabs->setTabText(index, QCoreApplication::translate("TOptionsForm", FPageCaptions[index]));
    for (int index = 0; index < FEditorPageCaptions.size(); ++index)
        EditorTabs->setTabText(index, QCoreApplication::translate("TOptionsForm", FEditorPageCaptions[index]));
    CancelButton->setText(tr("Cancel"));
    SaveButton->setText(tr("Save"));
    ApplyButton->setText(tr("Apply"));
    ImportButton->setText(tr("Import"));
    ExportButton->setText(tr("Export"));
    UpdateCaption();
    // Runs after the captions change, because the tab bars' widths depend on the translated text.
    FitTabs();
}

void TOptionsForm::FitTabs()
{
    // Every tab in sight, in every language: Qt's tab bars keep one row.
    // The sub-pages' tabs sit inside the frame of the pages' tabs.
    constexpr int Frames = 16;
    const int sides = layout()->contentsMargins().left() + layout()->contentsMargins().right();
    // With a 700-pixel tab bar, margins of 11 on each side and the 16 for frames, the minimum
    // becomes 738 unless MinimumWidth is larger.
    const int tabs = std::max(OptionsTabs->tabBar()->sizeHint().width(), EditorTabs->tabBar()->sizeHint().width());
    setMinimumWidth(std::max(MinimumWidth, tabs + sides + Frames));
}

void TOptionsForm::UpdateCaption()
{
    if (OptionsTabs->currentIndex() == EditorPage)
        setWindowTitle(tr("Tovel Editor - Options - Editor - %1").arg(EditorTabs->tabText(EditorTabs->currentIndex())));
    else
        setWindowTitle(tr("Tovel Editor - Options - %1").arg(OptionsTabs->tabText(OptionsTabs->currentIndex())));
}

void TOptionsForm::changeEvent(QEvent* event)
{
    // The interface language can change while the dialog is open, from the Interface page.
    if (event->type() == QEvent::LanguageChange)
        RetranslateCaptions();
    QDialog::changeEvent(event);
}

void TOptionsForm::mouseDoubleClickEvent(QMouseEvent* event)
{
    // On the body only: the pages' controls take their own double clicks.
    if (TInterfaceConfig::Values.EnhanceControls)
        setWindowState(windowState() ^ Qt::WindowMaximized);
    QDialog::mouseDoubleClickEvent(event);
}

void TOptionsForm::keyReleaseEvent(QKeyEvent* event)
{
    // F1 opens the help on key release and is not passed on.
    if (event->key() == Qt::Key_F1) {
        TProgramHelp::Open();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

void TOptionsForm::done(int result)
{
    // A connection test waits inside the Servers page.
    if (static_cast<TServersPage*>(Page(ServersPage))->Testing())
        return;
    // Every close, whether by Save, Cancel or Escape, stores the placement and the current tabs.
    StorePlacement();
    // After an import the files on disk are the imported ones.
    if (!FRestartAfterImport)
        TInterfaceConfig::SaveConfig();
    QDialog::done(result);
    if (FRestartAfterImport)
        FManager->ConfigCommands()->RestartAfterImport();
}

void TOptionsForm::RestorePlacement()
{
    const TInterfaceConfig::TValues& stored = TInterfaceConfig::Values;
    if (!stored.LoadOptionsFormPos)
        return;
    // A stored width of 500 with a minimum of 738 gives 738.
    const QRect frame(stored.OptionsLeft, stored.OptionsTop, qMax(stored.OptionsWidth, minimumWidth()),
                      qMax(stored.OptionsHeight, minimumHeight()));
    const QRect placed = TWindowPlacement::FitToScreens(frame, TWindowPlacement::AvailableAreas());
    move(placed.topLeft());
    resize(placed.size());
    // 2 is the maximized state that StorePlacement writes.
    if (stored.OptionsWindowState == 2)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TOptionsForm::StorePlacement()
{
    TInterfaceConfig::TValues& stored = TInterfaceConfig::Values;
    // While the dialog is maximized, the last normal frame is kept, so the next opening restores
    // it.
    if (!isMaximized()) {
        stored.OptionsLeft = pos().x();
        stored.OptionsTop = pos().y();
        stored.OptionsWidth = width();
        stored.OptionsHeight = height();
    }
    stored.OptionsWindowState = isMaximized() ? 2 : 0;
    stored.OptionsTab = OptionsTabs->currentIndex();
    stored.OptionsEditorTab = EditorTabs->currentIndex();
}

void TOptionsForm::ImportButtonClick()
{
    TUserConfigImportForm form(FManager, this);
    form.exec();
    if (!form.RestartRequested())
        return;
    // The program restarts once this dialog has closed.
    FRestartAfterImport = true;
    // reject goes through done, which then skips saving the interface config and restarts the
    // program.
    reject();
}

void TOptionsForm::ExportButtonClick()
{
    TUserConfigExportForm form(FManager, this);
    form.exec();
}
