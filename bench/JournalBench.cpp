// The recovery journal's cost on a 100 MB document: a typed key with and
// without the journal watching (the key goes through the editor's own key
// handling), the main thread's share of keeping the text (the copy), and
// keeping it until it is on the disk (copy, write, sync), which with the
// journal's quiet time gives how long after the last key a kill still loses
// nothing.

#include "app/EditorModule.h"
#include "app/RecoveryJournal.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
constexpr qsizetype DocumentSize = 100 * 1024 * 1024;

struct TDocument
{
    QTabWidget Tabs;
    TEditorModule* Module;
    std::unique_ptr<TRecoveryJournal> Journal;

    explicit TDocument(bool journal)
        : Module(new TEditorModule(&Tabs, &Tabs))
    {
        const QString line = QStringLiteral("    int value = compute(first, second) + 42; // a line of C\n");
        QString text;
        text.reserve(DocumentSize + line.size());
        while (text.size() < DocumentSize)
            text += line;
        Module->SetText(text);
        Module->Editor()->SendScintilla(QsciScintilla::SCI_DOCUMENTEND);
        if (journal) {
            Journal = std::make_unique<TRecoveryJournal>(QStringLiteral("/bench/Config"));
            Journal->Watch(Module);
        }
        Tabs.resize(800, 600);
        Tabs.show();
    }
};

void PressKey(QsciScintilla* editor)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(editor, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(editor, &release);
}

void TypeKey(benchmark::State& state)
{
    TDocument document(state.range(0) != 0);
    for (auto _ : state)
        PressKey(document.Module->Editor());
    state.SetLabel(state.range(0) ? "journal on" : "journal off");
}

void CopyOnMainThread(benchmark::State& state)
{
    TDocument document(true);
    PressKey(document.Module->Editor());
    for (auto _ : state) {
        // As a key does, without the key's own cost.
        document.Journal->MarkChanged(document.Module);
        document.Journal->JournalTimerTimer();
        state.PauseTiming();
        document.Journal->Flush();
        state.ResumeTiming();
    }
}

void KeptOnDisk(benchmark::State& state)
{
    TDocument document(true);
    PressKey(document.Module->Editor());
    QElapsedTimer elapsed;
    elapsed.start();
    for (auto _ : state) {
        document.Journal->MarkChanged(document.Module);
        document.Journal->Flush();
    }
    // The quiet time, then the copy and the write.
    state.counters["kill_safe_after_last_key_ms"] =
        TRecoveryJournal::DelayMs + double(elapsed.elapsed()) / double(state.iterations());
}
} // namespace

BENCHMARK(TypeKey)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CopyOnMainThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(KeptOnDisk)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char** argv)
{
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
