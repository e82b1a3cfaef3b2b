#pragma once

#include <QObject>

class QAction;
class TManagerModule;

// "Format > Editor font": asks for the editors' font, stores it in the
// editor settings and gives it to every open document.
class TEditorFontCommands : public QObject
{
    Q_OBJECT

public:
    explicit TEditorFontCommands(TManagerModule* manager);

    void ChooseEditorFont();

    QAction* EditorFontAction;

private:
    TManagerModule* FManager;
};
