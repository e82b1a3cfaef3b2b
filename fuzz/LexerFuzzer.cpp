// libFuzzer target for the highlighters: every language's lexer, Scintilla's
// or ours, set up as the program sets it up, must end on any bytes. The
// first byte picks the language, the rest is the text. Scintilla's lexers
// carry no coverage counters, so a lexer that never ends shows as a timeout
// (-timeout) and one that stops the program as a crash.
#include "syntax/Highlighter.h"
#include "syntax/SyntaxModule.h"
#include "syntax/SyntaxUtils.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>

#include <cstdint>

namespace {
TSyntaxModule* Module = nullptr;
QStringList Languages;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    Module = new TSyntaxModule;
    TSyntaxUtils::GetAvailableHighlightersFriendlyNames(*Module, Languages);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    THighlighter* highlighter =
        TSyntaxUtils::GetHighlighterByFriendlyName(*Module, Languages.at(data[0] % Languages.size()));
    QsciScintilla editor;
    editor.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, (unsigned long)(size - 1),
                         reinterpret_cast<const char*>(data + 1));
    highlighter->Attach(&editor);
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
    return 0;
}
