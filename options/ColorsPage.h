#pragma once

#include "options/SettingsPage.h"

class QsciScintilla;

// The "Colors" sub-page: the editor's and the status bar's colours, with an
// editor that shows the colours as they are chosen.
class TColorsPage : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TColorsPage(QWidget* parent = nullptr);

    QsciScintilla* PreviewEditor;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdatePreview();

    bool FCaretPlaced = false;
};
