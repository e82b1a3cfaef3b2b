/*
 * Picks the highlighter for a document from its path, through TSyntaxUtils lookups. Local files
 * are matched by extension and then by the user's extension table, and remote files by extension
 * only. Renamed files are matched by their full path, and that never opens a dialog. When a local
 * or remote lookup finds nothing, AskForUnknownExtension opens a dialog, and the user's answer is
 * recorded in the extension table.
 */
#include "syntax/HighlighterChooser.h"

#include "config/BehaviourConfig.h"
#include "config/ExtensionsConfig.h"
#include "syntax/SyntaxUtils.h"
#include "syntax/UnknowExtensionForm.h"

#include <QApplication>

THighlighter* THighlighterChooser::ChooseForLocalFile(const TSyntaxModule& module, const QString& filePath,
                                                      QWidget* parent)
{
    // The extension-table lookup is passed in as a callback, so the utility checks the user's own
    // table after the built-in extensions.
    if (THighlighter* highlighter = TSyntaxUtils::GetHighlighterForLocalFile(
            module, filePath, &TExtensionsConfig::GetLanguageFriendlyNameFromExtension))
        return highlighter;
    return AskForUnknownExtension(module, filePath, parent);
}

THighlighter* THighlighterChooser::ChooseForRemoteFile(const TSyntaxModule& module, const QString& remotePath,
                                                       QWidget* parent)
{
    if (THighlighter* highlighter =
            TSyntaxUtils::GetHighlighterByExtension(module, TSyntaxUtils::ExtractFileExt(remotePath)))
        return highlighter;
    return AskForUnknownExtension(module, remotePath, parent);
}

THighlighter* THighlighterChooser::ChooseForNewName(const TSyntaxModule& module, const QString& newPath)
{
    return TSyntaxUtils::GetHighlighterByFilePath(module, newPath);
}

THighlighter* THighlighterChooser::AskForUnknownExtension(const TSyntaxModule& module, const QString& filePath,
                                                          QWidget* parent)
{
    const QString extension = TSyntaxUtils::ExtractFileExt(filePath);
    if (!TBehaviourConfig::Values.AskForRareExtensions || extension.isEmpty())
        return nullptr;

    // The form needs the full path as well as the module, and it is parented to the active window
    // when the caller gives no parent.
    TUnknowExtensionForm form(module, parent ? parent : QApplication::activeWindow());
    form.FFilePath = filePath;
    const std::optional<QString> language = form.Execute();
    // An empty answer returns null, which keeps the document's current highlighter.
    if (!language)
        return nullptr;
    THighlighter* highlighter = TSyntaxUtils::GetHighlighterByFriendlyName(module, *language);
    // The extension is recorded only when the chosen name resolves to a highlighter of this
    // module, so an unmatched answer leaves the user's table unchanged.
    if (highlighter)
        TExtensionsConfig::UpdateLanguageExtensions(*language, extension);
    return highlighter;
}
