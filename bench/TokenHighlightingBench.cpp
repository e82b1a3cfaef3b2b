// Bracket and word highlighting in a 100 MB document: what a caret move or
// a word selection costs before control returns to typing (goal: a few
// milliseconds), and how long the idle slices take to finish the document.
#include "syntax/BracketHighlighter.h"
#include "syntax/EditorBuffer.h"
#include "syntax/SyntaxModule.h"
#include "syntax/WordMarker.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype DocumentSize = 100 * 1024 * 1024;

// Plain text with a bracket that opens at the start and closes at the end,
// and a word on every line.
QsciScintilla* Document()
{
    static QsciScintilla* editor = [] {
        static TSyntaxModule module;
        auto* made = new QsciScintilla;
        made->resize(800, 600);
        const QByteArray line = "the quick brown fox jumps over the lazy dog\n";
        QByteArray text = "(";
        text.reserve(DocumentSize + line.size());
        while (text.size() < DocumentSize)
            text += line;
        text += ")";
        made->SendScintilla(QsciScintillaBase::SCI_SETTEXT, text.constData());
        TSyntaxModule::Attach(made, module.Highlighter("PlainText"));
        TWordMarker::Install(made);
        return made;
    }();
    return editor;
}

void BracketCaretMove(benchmark::State& state)
{
    QsciScintilla* editor = Document();
    TBracketHighlighter* brackets = TBracketHighlighter::Of(editor);
    for (auto _ : state) {
        TEditorBuffer(editor).SetEmptySelection(0);
        brackets->Update();
        benchmark::DoNotOptimize(brackets->Searching());
    }
}
BENCHMARK(BracketCaretMove)->Unit(benchmark::kMillisecond);

void BracketPartnerWhileIdle(benchmark::State& state)
{
    QsciScintilla* editor = Document();
    TBracketHighlighter* brackets = TBracketHighlighter::Of(editor);
    for (auto _ : state) {
        TEditorBuffer(editor).SetEmptySelection(0);
        brackets->Update();
        while (brackets->Searching())
            QCoreApplication::processEvents();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * DocumentSize);
}
BENCHMARK(BracketPartnerWhileIdle)->Unit(benchmark::kMillisecond)->Iterations(2);

void WordSelection(benchmark::State& state)
{
    QsciScintilla* editor = Document();
    TWordMarker* marker = TWordMarker::Of(editor);
    for (auto _ : state) {
        TEditorBuffer(editor).SetEmptySelection(0);
        marker->Update();
        TEditorBuffer(editor).Select({11, 16}); // "brown"
        marker->Update();
    }
}
BENCHMARK(WordSelection)->Unit(benchmark::kMillisecond);

void WordMarksWhileIdle(benchmark::State& state)
{
    QsciScintilla* editor = Document();
    TWordMarker* marker = TWordMarker::Of(editor);
    for (auto _ : state) {
        TEditorBuffer(editor).SetEmptySelection(0);
        marker->Update();
        TEditorBuffer(editor).Select({11, 16});
        marker->Update();
        while (marker->Searching())
            QCoreApplication::processEvents();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * DocumentSize);
}
BENCHMARK(WordMarksWhileIdle)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
