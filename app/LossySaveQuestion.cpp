/*
 * Decides whether a save may go on when the document's encoding would lose characters, asking the
 * user unless the save is an autosave.
 */
#include "app/LossySaveQuestion.h"

#include "app/DocumentFile.h"
#include "app/EditorModule.h"
#include "base/Encodings.h"
#include "ui/I18nModule.h"

#include <QFileInfo>

bool TLossySaveQuestion::Ask(TEditorModule* module, const QString& path, bool autosave)
{
    // Nothing would be lost, so the save goes on without a question.
    if (TDocumentFile::CanHold(module->Editor(), module->Encoding()))
        return true;
    // The document stays modified, for the user to decide on the next save.
    if (autosave)
        return false;
    const QString text = tr("The file \"%1\" contains characters that %2 cannot hold; they would be saved as \"?\". "
                            "Do you want to save it as %3 instead?")
                             .arg(QFileInfo(path).fileName(), TEncodings::Name(module->Encoding()),
                                  TEncodings::Name(TEncodings::UTF8NoBOM()));
    switch (TI18nModule::Instance()->Question(text)) {
    case QMessageBox::Yes:
        module->SetEncoding(TEncodings::UTF8NoBOM());
        return true;
    case QMessageBox::No:
        return true;
    // Cancel, or a box closed any other way, stops the save.
    default:
        return false;
    }
}
