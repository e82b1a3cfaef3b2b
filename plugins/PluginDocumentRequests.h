#pragma once

#include <QString>
#include <QStringList>

class QsciScintilla;

// The requests that read or change the current document, answered on its
// editor control. Without a document they do nothing and answer empty.
class TPluginDocumentRequests
{
public:
    TPluginDocumentRequests() = delete;

    static bool Handles(int code);
    // The parameters a request needs at least.
    static int ParameterCount(int code);
    static QString Answer(QsciScintilla* editor, int code, const QStringList& params);
};
