/*
 * Holds one highlighter per catalogue row, created in catalogue order and owned by the module.
 * Lookups scan that list linearly and return the first match.
 */
#include "syntax/SyntaxModule.h"

#include "syntax/Highlighter.h"
#include "syntax/SyntaxCatalogue.h"
#include "syntax/SyntaxTheme.h"

TSyntaxModule::TSyntaxModule(QObject* parent)
    : QObject(parent)
{
    for (const TSyntaxLanguage& language : SyntaxCatalogue())
        FHighlighters.append(new THighlighter(language, this));
}

THighlighter* TSyntaxModule::Highlighter(const QString& componentName) const
{
    for (THighlighter* highlighter : FHighlighters)
        if (highlighter->ComponentName() == componentName)
            return highlighter;
    return nullptr;
}

void TSyntaxModule::Attach(QsciScintilla* editor, THighlighter* highlighter)
{
    // A null highlighter detaches the editor's current one, if any. Otherwise the new highlighter
    // is attached and then styled by the theme.
    if (highlighter) {
        highlighter->Attach(editor);
        TSyntaxTheme::Apply(editor);
    } else if (THighlighter* current = THighlighter::Of(editor))
        current->Detach(editor);
}

THighlighter* TSyntaxModule::HighlighterOf(const QsciScintilla* editor)
{
    return THighlighter::Of(editor);
}
