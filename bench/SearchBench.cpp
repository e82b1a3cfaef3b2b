// Counting the matches of a query in a 50 MB document, as the status bar's
// count and search in files do: the plain searcher with and without case,
// the regular-expression one, and memmem-like byte search as the floor.
//
// Then a 100 MB source file in an editor, against ripgrep on the same file
// in the same run: the status bar's count of a literal, the count of a
// regular expression, and replacing a literal with about a million matches
// (time and peak memory above the loaded document).

#include "app/EditorModule.h"
#include "bench/PeakMemory.h"
#include "search/EditorSearch.h"
#include "search/PlainSearcher.h"
#include "search/RegexSearcher.h"
#include "search/TextSearchEngine.h"
#include "search/TextSearchModule.h"
#include "syntax/EditorBuffer.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include <sys/resource.h>

namespace {
// Lines of prose and code with some accented letters, about 50 MB.
const QByteArray& Text()
{
    // The lambda runs once, on the first call, and every benchmark then shares the same 50 MB
    // buffer.
    static const QByteArray text = [] {
        const QByteArray lines = "procedure TForm1.Button1Click(Sender: TObject); // café, naïve, Ünïcödé\n"
                                 "    for (int index = 0; index < count; ++index) total += values[index];\n"
                                 "The quick brown fox jumps over the lazy dog; Größe, façade, señor.\n";
        QByteArray result;
        const qsizetype size = 50 * 1024 * 1024;
        // One extra block of room, so the final append never reallocates.
        result.reserve(size + lines.size());
        // Stops at the first size of at least 50 * 1024 * 1024 bytes.
        while (result.size() < size)
            result += lines;
        return result;
    }();
    return text;
}

void Report(benchmark::State& state, qsizetype matches)
{
    // Throughput is iterations times the 50 MB text, whatever the searcher found.
    state.SetBytesProcessed(state.iterations() * Text().size());
    state.counters["matches"] = double(matches);
}

void BytesFloor(benchmark::State& state)
{
    // A view on the shared buffer; no copy is made.
    const QByteArrayView text = Text();
    qsizetype matches = 0;
    for (auto _ : state) {
        matches = 0;
        // After a hit the search resumes 5 bytes later, the length of "index", so matches never
        // overlap: a hit at 10 resumes at 15.
        for (qsizetype at = 0; (at = text.indexOf("index", at)) >= 0; at += 5)
            ++matches;
        // Each pass resets matches, so the reported count is that of one pass.
        benchmark::DoNotOptimize(matches);
    }
    Report(state, matches);
}

template <class TSearcherType>
void Count(benchmark::State& state, const char* pattern, TSearchOptions options)
{
    TSearcherType searcher;
    // Options and pattern are set once, before the loop, so only FindAll is timed.
    searcher.SetOptions(options);
    searcher.SetPattern(pattern);
    qsizetype matches = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(matches = searcher.FindAll(Text()).size());
    Report(state, matches);
}

void Plain(benchmark::State& state, const char* query, TSearchOptions options)
{
    Count<TPlainSearcher>(state, query, options);
}

void Regex(benchmark::State& state, const char* pattern, TSearchOptions options)
{
    Count<TRegexSearcher>(state, pattern, options);
}
} // namespace

// The 100 MB source file and the editor holding it.
struct TSourceDocument
{
    // Declared first, so it is destroyed last, after the editor holding its file.
    QTemporaryDir Dir;
    QString Path;
    std::unique_ptr<QTabWidget> Tabs;
    // Destroyed before Tabs, its parent widget, because members are destroyed in reverse order.
    std::unique_ptr<TEditorModule> Module;
    qint64 Size = 0;
};

TSourceDocument& Source()
{
    // A function-local static, shared by every Source100MB case until the process ends.
    static TSourceDocument document;
    return document;
}

void MakeSource()
{
    TSourceDocument& document = Source();
    // One "index" a line, about 1.2 million lines; "_t" types for the pattern.
    const QByteArray lines[] = {
        "static size_t count_of(const node_t* list, uint32_t flags) { return list->index + flags; }\n",
        "    for (offset_t at = 0; at < total; ++at) sum += table[index].value; /* café Größe */\n",
        "    Node* next = nodes.at(index)->children().front(); // the INDEX by its key_t\n",
    };
    QByteArray text;
    const qsizetype size = 100 * 1024 * 1024;
    text.reserve(size + 200);
    // Cycles through the three lines. Each one has exactly one lowercase "index", and the third
    // also has "INDEX", which only a case-blind count finds.
    for (int i = 0; text.size() < size; ++i)
        text += lines[i % 3];
    document.Path = document.Dir.filePath(QStringLiteral("source.c"));
    QFile file(document.Path);
    // A failed open or a short write stops the whole run.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(document.Path));
    // The byte count written; used for throughput and for peak_x_doc.
    document.Size = text.size();
    document.Tabs = std::make_unique<QTabWidget>();
    document.Module = std::make_unique<TEditorModule>(document.Tabs.get());
    QString error;
    // Any failure to load stops the run before a single benchmark starts.
    if (!document.Module->LoadFromFile(document.Path, nullptr, &error))
        qFatal("cannot load %s", qPrintable(error));
}

void ReportSource(benchmark::State& state, qsizetype matches)
{
    // Throughput is iterations times the file's size in bytes.
    state.SetBytesProcessed(state.iterations() * Source().Size);
    state.counters["matches"] = double(matches);
}

// `rg --count-matches` on the file, started as the user would.
void Ripgrep(benchmark::State& state, const std::string& options)
{
    const QString rg = QStandardPaths::findExecutable(QStringLiteral("rg"));
    if (rg.isEmpty()) {
        state.SkipWithError("ripgrep (rg) is not installed");
        return;
    }
    // Run through the shell with the path in single quotes. Output goes to /dev/null, so ripgrep's
    // counts are never read.
    const std::string command =
        rg.toStdString() + " --count-matches " + options + " '" + Source().Path.toStdString() + "' > /dev/null";
    // The machine may be busy: ripgrep's own processor time is the figure
    // to set beside ours.
    const auto childCpu = [] {
        // RUSAGE_CHILDREN covers children that have been waited for, here the shell and ripgrep.
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        // User and system time are summed in milliseconds: 1 s plus 250,000 µs gives 1,250 ms.
        return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
               + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    };
    // Only the difference is reported, so children from earlier cases are left out.
    const double before = childCpu();
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("rg failed");
    // The match count is reported as 0 because ripgrep's output is discarded.
    ReportSource(state, 0);
    state.counters["rg_cpu_ms"] = (childCpu() - before) / double(state.iterations());
}

// The status bar's count: the query as literal text in the editor's buffer.
void StatusCount(benchmark::State& state, const char* query, bool caseSensitive)
{
    TTextSearchModule module;
    // Only case sensitivity is set. The literal runs compare "index" with and without case.
    module.PlainSearcher().SetOptions({.CaseSensitive = caseSensitive});
    QsciScintilla* editor = Source().Module->Editor();
    qsizetype matches = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(matches = module.CountMatches(query, TEditorBuffer(editor).Text()));
    ReportSource(state, matches);
}

void RegexCount(benchmark::State& state, const char* pattern)
{
    TRegexSearcher searcher;
    searcher.SetOptions({.CaseSensitive = true});
    searcher.SetPattern(pattern);
    QsciScintilla* editor = Source().Module->Editor();
    qsizetype matches = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(matches = searcher.Count(TEditorBuffer(editor).Text()));
    ReportSource(state, matches);
}

// Replace all, as rapid replace runs it, then one Undo (not timed).
void ReplaceAll(benchmark::State& state, const char* query, const char* replacement, bool regExp)
{
    TTextSearchEngine engine;
    engine.RegExp = regExp;
    engine.CaseSensitive = true;
    engine.SearchQuery = QString::fromUtf8(query);
    engine.ReplaceText = QString::fromUtf8(replacement);
    // The callback always answers ReplaceAll, so no request is ever left waiting for a user.
    engine.SetReplaceDecision([](const TEditorSearch::TReplaceRequest&) { return TEditorSearch::TReplaceAction::ReplaceAll; });
    QsciScintilla* editor = Source().Module->Editor();
    // Picks the searcher that matches the engine's mode, only to count the matches beforehand.
    TSearcher& searcher = regExp ? static_cast<TSearcher&>(engine.RegExpSearch()) : engine.NormalSearch();
    searcher.SetOptions({.CaseSensitive = true});
    searcher.SetPattern(engine.SearchQuery);
    // Counted once, outside the loop, and reported as the match count.
    const qsizetype matches = searcher.Count(TEditorBuffer(editor).Text());
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The length before replacing; after undo it must come back to the same value.
        const long length = TEditorBuffer(editor).Length();
        TPeakMemory memory;
        state.ResumeTiming();
        // Only the replacement itself is timed.
        if (engine.SearchResults(editor, true, false) != TTextSearchEngine::TResult::Found)
            state.SkipWithError("nothing replaced");
        state.PauseTiming();
        // The peak above the loaded document; the largest one over all iterations is kept.
        peak = std::max(peak, memory.ExtraMb());
        // Undo brings the text back, so every iteration replaces the same matches. Only the length
        // is checked.
        editor->undo();
        if (TEditorBuffer(editor).Length() != length)
            state.SkipWithError("undo did not restore the text");
        state.ResumeTiming();
    }
    ReportSource(state, matches);
    state.counters["peak_MB"] = peak;
    // The peak in bytes over the file's size: 200 MB over a 100 MB file gives 2.
    state.counters["peak_x_doc"] = peak * 1024 * 1024 / double(Source().Size);
}

BENCHMARK(BytesFloor)->Unit(benchmark::kMillisecond);
// One hit per line of the shared text.
BENCHMARK_CAPTURE(Plain, CaseSensitive, "index", TSearchOptions{.CaseSensitive = true})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Plain, CaseFolded, "INDEX", TSearchOptions{})->Unit(benchmark::kMillisecond);
// The upper-case query with Ç is meant to find "façade" with case ignored.
BENCHMARK_CAPTURE(Plain, CaseFoldedAccents, "FAÇADE", TSearchOptions{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Plain, WholeWords, "index", TSearchOptions{.CaseSensitive = true, .WholeWords = true})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Regex, Literal, "index", TSearchOptions{.CaseSensitive = true})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Regex, CaseFoldedWords, "\\bINDEX\\b", TSearchOptions{})->Unit(benchmark::kMillisecond);
// An identifier, spaces, an equals sign, spaces and digits, captured as two groups.
BENCHMARK_CAPTURE(Regex, Groups, "(\\w+)\\s*=\\s*(\\d+)", TSearchOptions{.CaseSensitive = true})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Offscreen is only the default; a platform the user sets is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Unknown flags end the run before the 100 MB file is written.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Needs the application object, and must run before registration, because the Source100MB
    // cases all use Source().
    MakeSource();

    // The extra arguments are handed on to RegisterBenchmark, which passes them to the function on
    // each run.
    const auto add = [](const std::string& name, auto function, auto... arguments) {
        benchmark::RegisterBenchmark(name.c_str(), function, arguments...)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(5);
    };
    add("Source100MB/Ripgrep/Literal", Ripgrep, std::string("-F index"));
    add("Source100MB/StatusCount/Literal", StatusCount, "index", true);
    add("Source100MB/Ripgrep/LiteralIgnoreCase", Ripgrep, std::string("-i -F index"));
    add("Source100MB/StatusCount/LiteralIgnoreCase", StatusCount, "index", false);
    add("Source100MB/Ripgrep/Regex", Ripgrep, std::string("'\\b[a-z_]+_t\\b'"));
    add("Source100MB/RegexCount/Regex", RegexCount, "\\b[a-z_]+_t\\b");
    // Three iterations for the literal; the regular-expression replace runs once.
    benchmark::RegisterBenchmark("Source100MB/ReplaceAll/Literal", ReplaceAll, "index", "position", false)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
    // Turns "list->index" into "list.at", once in every three lines.
    benchmark::RegisterBenchmark("Source100MB/ReplaceAll/RegexGroups", ReplaceAll, "(\\w+)->index", "$1.at", true)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
