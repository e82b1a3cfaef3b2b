#pragma once

#include <QDialog>

class QPushButton;
class QTabWidget;
class TAssociationsPage;
class THistoryPage;
class TInterfacePage;
class TManagerModule;
class TOptionsPage;
class TPressworkPage;
class TSettingsPage;
class TShortcutsPage;

// The one dialog in which the user edits every setting: ten pages, the first
// of which, "Editor", holds nine sub-pages. "Save" and "Apply" store every
// page and save the files in a fixed order; "Cancel" stores nothing, but what
// the pages' own buttons did at once stays done.
class TOptionsForm : public QDialog
{
    Q_OBJECT

public:
    // The page indices "Interface.ini" stores.
    enum TPage { EditorPage, InterfacePage, BehaviourPage, AssociationsPage, ShortcutsPage, HistoryPage, HelpsPage,
                 ProgramsPage, ServersPage, PluginsPage, PageCount };
    enum TEditorPage { GeneralPage, ColorsPage, SyntaxPage, ExtensionsPage, AutocompletePage, AutocorrectPage,
                       AutosavePage, SearchPage, PressworkPage, EditorPageCount };

    explicit TOptionsForm(TManagerModule* manager, QWidget* parent = nullptr);
    ~TOptionsForm() override;

    // Shows `page` (and `editorPage` when it is the "Editor" page) instead
    // of the stored pages.
    void ShowPage(TPage page, TEditorPage editorPage = GeneralPage);

    // Stores every page and saves their files; false when a file could not
    // be written (each failure is reported).
    bool StoreAllPages();

    TOptionsPage* Page(TPage page) const;
    TOptionsPage* EditorSubPage(TEditorPage page) const;

    QTabWidget* OptionsTabs;
    QTabWidget* EditorTabs;
    QPushButton* CancelButton;
    QPushButton* SaveButton;
    QPushButton* ApplyButton;
    QPushButton* ImportButton;
    QPushButton* ExportButton;

protected:
    void done(int result) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreatePages();
    void AddPage(QTabWidget* tabs, TOptionsPage* page, const char* caption);
    void RetranslateCaptions();
    void UpdateCaption();
    void FitTabs();
    void RestorePlacement();
    void StorePlacement();
    void ImportButtonClick();
    void ExportButtonClick();

    static constexpr int MinimumWidth = 760;

    TManagerModule* FManager;
    QList<TOptionsPage*> FPages;
    QList<TOptionsPage*> FEditorPages;
    QList<const char*> FPageCaptions;
    QList<const char*> FEditorPageCaptions;
    bool FRestartAfterImport = false;
};
