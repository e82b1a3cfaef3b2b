// Counting the matches of a query in a 50 MB document, as the status bar's
// count and search in files do: the plain searcher with and without case,
// the regular-expression one, and memmem-like byte search as the floor.

#include "search/PlainSearcher.h"
#include "search/RegexSearcher.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

namespace {
// Lines of prose and code with some accented letters, about 50 MB.
const QByteArray& Text()
{
    static const QByteArray text = [] {
        const QByteArray lines = "procedure TForm1.Button1Click(Sender: TObject); // café, naïve, Ünïcödé\n"
                                 "    for (int index = 0; index < count; ++index) total += values[index];\n"
                                 "The quick brown fox jumps over the lazy dog; Größe, façade, señor.\n";
        QByteArray result;
        const qsizetype size = 50 * 1024 * 1024;
        result.reserve(size + lines.size());
        while (result.size() < size)
            result += lines;
        return result;
    }();
    return text;
}

void Report(benchmark::State& state, qsizetype matches)
{
    state.SetBytesProcessed(state.iterations() * Text().size());
    state.counters["matches"] = double(matches);
}

void BytesFloor(benchmark::State& state)
{
    const QByteArrayView text = Text();
    qsizetype matches = 0;
    for (auto _ : state) {
        matches = 0;
        for (qsizetype at = 0; (at = text.indexOf("index", at)) >= 0; at += 5)
            ++matches;
        benchmark::DoNotOptimize(matches);
    }
    Report(state, matches);
}

template <class TSearcherType>
void Count(benchmark::State& state, const char* pattern, TSearchOptions options)
{
    TSearcherType searcher;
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

BENCHMARK(BytesFloor)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Plain, CaseSensitive, "index", TSearchOptions{.CaseSensitive = true})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Plain, CaseFolded, "INDEX", TSearchOptions{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Plain, CaseFoldedAccents, "FAÇADE", TSearchOptions{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Plain, WholeWords, "index", TSearchOptions{.CaseSensitive = true, .WholeWords = true})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Regex, Literal, "index", TSearchOptions{.CaseSensitive = true})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Regex, CaseFoldedWords, "\\bINDEX\\b", TSearchOptions{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Regex, Groups, "(\\w+)\\s*=\\s*(\\d+)", TSearchOptions{.CaseSensitive = true})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
