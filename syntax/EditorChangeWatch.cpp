/*
 * Sets a flag when SCN_MODIFIED reports inserted or deleted text, and on each SCN_UPDATEUI calls
 * `changed` when the selection moved or that flag is set. Only TakeTextChanged clears the flag, so
 * until a callback takes it, every later UI update calls back.
 */
#include "syntax/EditorChangeWatch.h"

#include <Qsci/qsciscintilla.h>

TEditorChangeWatch::TEditorChangeWatch(QsciScintilla* editor, QObject* owner, std::function<void()> changed)
    : QObject(owner)
{
    connect(editor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int type, const char*, int, int, int, int, int, int, int) {
                if (type & (QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT))
                    FTextChanged = true;
            });
    connect(editor, &QsciScintillaBase::SCN_UPDATEUI, this, [this, changed = std::move(changed)](int updated) {
        if ((updated & QsciScintillaBase::SC_UPDATE_SELECTION) || FTextChanged)
            changed();
    });
}
