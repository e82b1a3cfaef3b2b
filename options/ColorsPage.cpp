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
                           "Selected words show the selection colours;\n"
                           "the caret's line shows the active line.\n"
                           "A line past the right edge column shows where the edge line is drawn.\n";
// Far enough right that the fourth line crosses it.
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
    PreviewEditor->setMinimumHeight(120);
    PageLayout()->addWidget(PreviewEditor, 1);
    for (TColorButton* button : findChildren<TColorButton*>())
        connect(button, &TColorButton::ColorChosen, this, &TColorsPage::UpdatePreview);
    UpdatePreview();
    PreviewEditor->setCursorPosition(3, 4);
    PreviewEditor->setSelection(2, 0, 2, 14);
}

void TColorsPage::UpdatePreview()
{
    TEditorConfig::TValues values = Edited<TEditorConfig>();
    values.RightEdge = PreviewEdgeColumn;
    TEditorSettings::ApplyEditorSettings(PreviewEditor, values);
}
