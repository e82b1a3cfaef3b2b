// Closing with a big session: Files.ini rewritten from 5 000 and 20 000
// documents over a Files.ini of the same size, and reading it back at start.

#include "config/GeneralConfig.h"
#include "config/SessionConfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {
// The sessions keyed by document count, built on first use; main fills them before any benchmark
// runs, and at() throws for a count that was never filled.
std::map<int, QList<TSessionConfig::TDocument>>& Sessions()
{
    static std::map<int, QList<TSessionConfig::TDocument>> sessions;
    return sessions;
}

// Only existing files are recorded, so each document gets one.
QList<TSessionConfig::TDocument> MakeSession(const QDir& folder, int count)
{
    QList<TSessionConfig::TDocument> documents;
    for (int i = 0; i < count; ++i) {
        TSessionConfig::TDocument document;
        document.FilePath = folder.filePath(QStringLiteral("document %1.txt").arg(i));
        QFile file(document.FilePath);
        // Opening for writing creates the empty file the session needs; any failure ends the whole
        // process through qFatal.
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(document.FilePath));
        // A collapsed selection at a different offset per document: document 7 has SelStart and
        // SelEnd both 7.
        document.SelStart = document.SelEnd = i;
        document.Marks = {{1, 10, 1}, {2, 200, 12}};
        // Exactly one document is current, the middle one: number 2500 of 5000.
        document.Current = i == count / 2;
        documents.append(document);
    }
    return documents;
}

void SaveSession(benchmark::State& state)
{
    const QList<TSessionConfig::TDocument>& documents = Sessions().at(int(state.range(0)));
    // The session of the last run is there to be replaced.
    if (!TSessionConfig::SaveConfig(documents))
        state.SkipWithError("cannot write Files.ini");
    for (auto _ : state)
        if (!TSessionConfig::SaveConfig(documents))
            state.SkipWithError("cannot write Files.ini");
    // Items are documents, so the report is documents per second: 3 iterations of 20000 count as
    // 60000.
    state.SetItemsProcessed(state.iterations() * documents.size());
}

void ReadSession(benchmark::State& state)
{
    const QList<TSessionConfig::TDocument>& documents = Sessions().at(int(state.range(0)));
    // An untimed save so the file read in the loop holds this session; its result is unchecked
    // because a failed write shows up as a size mismatch in the loop.
    TSessionConfig::SaveConfig(documents);
    for (auto _ : state)
        if (TSessionConfig::ReadSession().size() != documents.size())
            state.SkipWithError("the session did not come back whole");
    state.SetItemsProcessed(state.iterations() * documents.size());
}
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // The settings go to a throw-away home, never the user's.
    QTemporaryDir home;
    if (!home.isValid())
        qFatal("no temporary folder");
    // Both variables point into the temporary folder before EnsureIniDirectory, so the
    // configuration directory is created there.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qunsetenv("XDG_DOCUMENTS_DIR");
    TGeneralConfig::EnsureIniDirectory();

    const QDir documents(home.filePath(QStringLiteral("documents")));
    // Creates the folder itself; mkpath is relative to the folder's own path.
    documents.mkpath(QStringLiteral("."));
    // Both counts write into the same folder, so the 20000 run rewrites "document 0.txt" to
    // "document 4999.txt", which the 5000 session also lists.
    for (int count : {5000, 20000}) {
        Sessions()[count] = MakeSession(documents, count);
        benchmark::RegisterBenchmark("SaveSession", SaveSession)->Arg(count)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("ReadSession", ReadSession)->Arg(count)->Unit(benchmark::kMillisecond);
    }
    // The temporary home is removed only when main returns, after all runs and Shutdown.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
