/*
 * Answers the document requests a plug-in sends to the host by reading or changing the given
 * editor, either through TEditorBuffer or through QScintilla's own calls; requests that change the
 * document answer with an empty text.
 */
#include "plugins/PluginDocumentRequests.h"

#include "plugins/TovelEditorPlugin.h"
#include "syntax/EditorBuffer.h"
#include "syntax/Highlighter.h"
#include "syntax/SyntaxModule.h"

#include <Qsci/qsciscintilla.h>

bool TPluginDocumentRequests::Handles(int code)
{
    // The document requests form one contiguous range of codes, from HOST_GET_SYNTAX_NAME to
    // HOST_INSERT_TEXT.
    return code >= HOST_GET_SYNTAX_NAME && code <= HOST_INSERT_TEXT;
}

int TPluginDocumentRequests::ParameterCount(int code)
{
    switch (code) {
    case HOST_SET_TEXT:
    case HOST_SET_SELECTED_TEXT:
    case HOST_APPEND_LINE:
    case HOST_INSERT_TEXT:
        return 1;
    default:
        return 0;
    }
}

QString TPluginDocumentRequests::Answer(QsciScintilla* editor, int code, const QStringList& params)
{
    // A missing editor or too few parameters gives an empty answer without touching the document;
    // extra parameters are ignored.
    if (!editor || params.size() < ParameterCount(code))
        return {};
    TEditorBuffer buffer(editor);
    switch (code) {
    case HOST_GET_SYNTAX_NAME:
        if (const THighlighter* highlighter = TSyntaxModule::HighlighterOf(editor))
            return highlighter->LanguageName();
        return {};
    case HOST_GET_TEXT:
        // The buffer works in UTF-8 bytes, so texts are converted in both directions here.
        return QString::fromUtf8(buffer.Text());
    case HOST_SET_TEXT:
        buffer.ReplaceText(params[0].toUtf8());
        return {};
    case HOST_GET_SELECTED_TEXT:
        // The selection goes straight through QScintilla as a QString, without the buffer.
        return editor->selectedText();
    case HOST_SET_SELECTED_TEXT:
        editor->replaceSelectedText(params[0]);
        return {};
    case HOST_APPEND_LINE:
        buffer.AppendLine(params[0].toUtf8());
        return {};
    case HOST_INSERT_TEXT:
        buffer.InsertBlock(params[0].toUtf8());
        return {};
    default:
        return {};
    }
}
