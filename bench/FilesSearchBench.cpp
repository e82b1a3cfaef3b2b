// Search in files over a real tree (/usr/include, or FILES_SEARCH_ROOT): the
// program's walker and worker pool against ripgrep and grep on the same tree
// in the same run, with the counts each one found. Ripgrep follows links,
// reads hidden files and ignores no file (-L --hidden --no-ignore), as our
// walk does; grep -rc counts matching lines, not matches.

#include "bench/PeakMemory.h"
#include "search/FilesSearch.h"
#include "search/SearchResultModule.h"
#include "search/SearchResultsModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QTreeView>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace {
// The tree searched by every Program, Ripgrep and Grep case.
QString Root()
{
    const QString root = qEnvironmentVariable("FILES_SEARCH_ROOT");
    return root.isEmpty() ? QStringLiteral("/usr/include") : root;
}

// A named query, shared by the program, ripgrep and grep runs.
struct TQueryCase
{
    const char* Name;
    QString Query;
    bool RegExp;
    bool CaseSensitive;
};

// One literal, one literal compared case-blind, and one regular expression using \w and \b.
const TQueryCase Cases[] = {
    {"literal", QStringLiteral("QString"), false, true},
    {"literal_any_case", QStringLiteral("qstring"), false, false},
    {"regex", QStringLiteral("Q[A-Z]\\w*Event\\b"), true, true},
};

// Matches and files with matches, as each tool found them.
std::map<std::string, std::pair<qint64, qint64>> Found;

// Runs the program's own search over root. name becomes the key in Found.
void Program(benchmark::State& state, const TQueryCase& query, const QString& root, const char* name)
{
    TFileCriteria criteria;
    criteria.Folders = {root};
    criteria.Subfolders = true;
    // Only CaseSensitive is set among the search options.
    const TFilesQuery filesQuery{query.Query, query.RegExp, {.CaseSensitive = query.CaseSensitive}};
    qint64 matches = 0;
    qint64 files = 0;
    int examined = 0;
    int binary = 0;
    double peakMb = 0;
    for (auto _ : state) {
        const TPeakMemory peak;
        TFilesSearch search;
        // Start returns before the search is done; exec blocks until Finished quits the loop.
        QEventLoop loop;
        QObject::connect(&search, &TFilesSearch::Finished, &loop, &QEventLoop::quit);
        // A failed start skips the case and leaves no entry in Found.
        if (!search.Start(criteria, filesQuery)) {
            state.SkipWithError("the search did not start");
            return;
        }
        loop.exec();
        // The counts come from the last iteration; each run overwrites the previous one.
        const TFilesSearchProgress progress = search.Progress();
        matches = progress.Matches;
        files = progress.FilesWithMatches;
        examined = progress.FilesExamined;
        binary = progress.BinaryFiles;
        // The largest peak over all iterations is kept.
        peakMb = std::max(peakMb, peak.ExtraMb());
    }
    state.counters["matches"] = double(matches);
    state.counters["files"] = double(files);
    state.counters["examined"] = examined;
    state.counters["binary"] = binary;
    state.counters["peak_MB"] = peakMb;
    // The key is, for example, "program literal", next to the tools' "rg literal" and "grep
    // literal".
    Found[std::string("program ") + name] = {matches, files};
}

// A results tab for `count` files: made, shown and painted, then sorted by
// name and by count, as clicks on the headers do.
void ResultsTab(benchmark::State& state)
{
    // Taken from the Arg values 10000 and 100000.
    const int count = int(state.range(0));
    QList<TFileMatches> results;
    for (int i = 0; i < count; ++i)
        results.append({QStringLiteral("/usr/include/folder%1/file%2.h").arg(i % 97).arg(i), 1000 + i, 1 + i % 13});
    double showMs = 0;
    double sortMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // Construction falls inside the show timing.
        TSearchResultModule module(nullptr, {QStringLiteral("QString"), false, {}}, results);
        module.resize(1000, 300);
        module.show();
        // Lets the pending show and paint events run before the timer is read.
        QCoreApplication::processEvents();
        showMs += double(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        // The first click sorts by name ascending, the second by matches descending.
        module.List()->header()->setSortIndicator(TSearchResultsModel::NameColumn, Qt::AscendingOrder);
        module.List()->header()->setSortIndicator(TSearchResultsModel::MatchesColumn, Qt::DescendingOrder);
        QCoreApplication::processEvents();
        sortMs += double(timer.nsecsElapsed()) / 1e6;
    }
    // Both sums are averaged per iteration.
    state.counters["show_ms"] = showMs / double(state.iterations());
    state.counters["two_sorts_ms"] = sortMs / double(state.iterations());
}

// Runs a tool that prints "path:count" per file; sums the counts.
void Tool(benchmark::State& state, const TQueryCase& query, const QString& program, QStringList arguments)
{
    // Looked up on PATH; a missing tool skips the case instead of failing the run.
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        state.SkipWithError(qPrintable(program + " is not installed (scripts/install-deps bench)"));
        return;
    }
    // The caller's options come first, then -e, the query and the root. arguments is a copy, so
    // each call extends its own list.
    arguments << QStringLiteral("-e") << query.Query << Root();
    qint64 matches = 0;
    qint64 files = 0;
    for (auto _ : state) {
        QProcess process;
        process.start(path, arguments);
        // -1 waits with no time limit.
        process.waitForFinished(-1);
        const QByteArray output = process.readAllStandardOutput();
        // Parsing the output is left out of the timing; only the process run counts.
        state.PauseTiming();
        matches = 0;
        files = 0;
        for (const QByteArray& line : output.split('\n')) {
            // The count follows the last colon, so colons in the path do no harm: "a/b.h:3" gives
            // 3. The empty piece after the final newline has no colon, so mid(0) is empty and adds
            // 0.
            const qint64 count = line.mid(line.lastIndexOf(':') + 1).toLongLong();
            matches += count;
            // Files reported with a count of 0 are not counted as files with matches.
            files += count > 0 ? 1 : 0;
        }
        state.ResumeTiming();
    }
    state.counters["matches"] = double(matches);
    state.counters["files"] = double(files);
    // The key is, for example, "rg regex" or "grep literal".
    Found[program.toStdString() + " " + query.Name] = {matches, files};
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Unknown flags end the run before anything is registered.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // The lambdas capture query by reference; that is safe here only because it refers to an
    // element of the static Cases array.
    for (const TQueryCase& query : Cases) {
        const std::string name = query.Name;
        benchmark::RegisterBenchmark(("Program/" + name).c_str(),
                                     [&query](benchmark::State& state) { Program(state, query, Root(), query.Name); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        // --no-messages and grep's -s keep unreadable files from printing errors.
        QStringList rgArguments{"-L", "--hidden", "--no-ignore", "--no-messages", "--count-matches"};
        QStringList grepArguments{"-r", "-c", "-s"};
        if (!query.CaseSensitive) {
            rgArguments << "-i";
            grepArguments << "-i";
        }
        // grep needs -P for \w and \b. For literals both tools get -F.
        if (query.RegExp)
            grepArguments << "-P";
        else {
            rgArguments << "-F";
            grepArguments << "-F";
        }
        benchmark::RegisterBenchmark(("Ripgrep/" + name).c_str(),
                                     [&query, rgArguments](benchmark::State& state) {
                                         Tool(state, query, QStringLiteral("rg"), rgArguments);
                                     })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("Grep/" + name).c_str(),
                                     [&query, grepArguments](benchmark::State& state) {
                                         Tool(state, query, QStringLiteral("grep"), grepArguments);
                                     })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    // Memory should not grow with the tree: a part of it against the whole.
    benchmark::RegisterBenchmark("Program/literal_subtree", [](benchmark::State& state) {
        // Same literal query, on a subtree of the root, to compare peak memory against the whole
        // tree.
        Program(state, Cases[0], Root() + QStringLiteral("/linux"), "literal_subtree");
    })->Unit(benchmark::kMillisecond)->UseRealTime();
    // Each Arg registers its own case: 10,000 and 100,000 files.
    benchmark::RegisterBenchmark("ResultsTab", ResultsTab)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The table is printed after every case has run, in key order, because Found is a std::map.
    std::printf("\nCounts (matches, files with matches; grep counts lines):\n");
    for (const auto& [name, found] : Found)
        std::printf("  %-28s %10lld %8lld\n", name.c_str(), static_cast<long long>(found.first),
                    static_cast<long long>(found.second));
    return 0;
}
