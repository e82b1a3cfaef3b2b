#pragma once

#include <QCoreApplication>
#include <QString>

class TEditorModule;

// Before a save would write "?" for characters the document's encoding
// cannot hold (ANSI, ASCII), offers to save in UTF-8 (NB) instead.
class TLossySaveQuestion
{
    Q_DECLARE_TR_FUNCTIONS(TLossySaveQuestion)

public:
    TLossySaveQuestion() = delete;

    // Whether saving `module` to `path` may go on: Yes switches the document
    // to UTF-8 (NB) first, No keeps its encoding, Cancel saves nothing. An
    // autosave never asks and never writes such a save.
    static bool Ask(TEditorModule* module, const QString& path, bool autosave);
};
