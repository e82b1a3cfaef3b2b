#pragma once

#include <QString>

class QWidget;
class THighlighter;
class TSyntaxModule;

// Chooses the highlighter of an opened or renamed document. Each returns the
// catalogue instance to use, or null to keep the document's highlighter.
class THighlighterChooser
{
public:
    THighlighterChooser() = delete;

    // By the path's extension, then by the user's extension table, then by
    // asking the user.
    static THighlighter* ChooseForLocalFile(const TSyntaxModule& module, const QString& filePath,
                                            QWidget* parent = nullptr);
    // By the extension, then by asking; the user's table is not consulted.
    static THighlighter* ChooseForRemoteFile(const TSyntaxModule& module, const QString& remotePath,
                                             QWidget* parent = nullptr);
    // By the new name's extension only; never asks.
    static THighlighter* ChooseForNewName(const TSyntaxModule& module, const QString& newPath);

    // Asks the user which language the file's extension belongs to and adds
    // the extension to that language in the user's table. Asks nothing when
    // the user turned the question off or the file has no extension.
    // `parent` defaults to the active window.
    static THighlighter* AskForUnknownExtension(const TSyntaxModule& module, const QString& filePath,
                                                QWidget* parent = nullptr);
};
