/*
 * Builds the colours sub-page on the shared settings page for the editor and interface configs,
 * adding a read-only Scintilla editor under the bound controls. Each colour button's ColorChosen
 * reapplies the edited editor settings to the preview, so it follows the choices before they are
 * stored.
 */
#include "options/ColorsPage.h"

#include "config/EditorConfig.h"
#include "config/InterfaceConfig.h"
#include "options/ColorButton.h"
#include "syntax/EditorSettings.h"

#include <QBoxLayout>
#include <Qsci/qsciscintilla.h>

namespace {
const char PreviewText[] = "The quick brown fox\n"
                           "jumps over the lazy dog.\n"
                           "Selected words show the selection colours,\n"
                           "and the rest of their line the active line's.\n"
                           "A line past the right edge column shows where the edge line is drawn.\n";
// Far enough right that only the last line crosses it.
constexpr int PreviewEdgeColumn = 48;
} // namespace

TColorsPage::TColorsPage(QWidget* parent)
    : TSettingsPage({}, parent)
    , PreviewEditor(new QsciScintilla(this))
{
    Bind<TEditorConfig>(TOptionsPageId::EditorColors);
    Bind<TInterfaceConfig>(TOptionsPageId::EditorColors);

    PreviewEditor->setObjectName(QStringLiteral("ColorsPreviewEditor"));
    PreviewEditor->setText(QString::fromLatin1(PreviewText));
    PreviewEditor->setReadOnly(true);
    PreviewEditor->setMinimumHeight(150);
    PageLayout()->addWidget(PreviewEditor, 1);
    // Only buttons that already exist when the constructor reaches this loop are connected.
    for (TColorButton* button : findChildren<TColorButton*>())
        connect(button, &TColorButton::ColorChosen, this, &TColorsPage::UpdatePreview);
    UpdatePreview();
}

void TColorsPage::showEvent(QShowEvent* event)
{
    TSettingsPage::showEvent(event);
    // Once it has its width, so the view need not scroll sideways to them.
    if (FCaretPlaced)
        return;
    FCaretPlaced = true;
    // Selects the first 14 characters of the third line, "Selected words", to show the selection
    // colours; the flag keeps later shows from moving it.
    PreviewEditor->setSelection(2, 0, 2, 14);
}

void TColorsPage::UpdatePreview()
{
    TEditorConfig::TValues values = Edited<TEditorConfig>();
    // Only the edge column is overridden; every other value is the edited one, not yet stored.
    values.RightEdge = PreviewEdgeColumn;
    TEditorSettings::ApplyEditorSettings(PreviewEditor, values);
}
