// Listing a folder of 10 000 files, with subfolders and hidden entries, into
// the brother files list: reading and sorting alone, and the whole update of
// a shown list up to its first paint.

#include "config/ExtensionsConfig.h"
#include "ui/BrotherFilesListBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
constexpr int FileCount = 10000;

// Builds the test folder once per run: 50 subfolders and 10 000 empty files, every tenth named
// with a leading dot, removed with the temporary folder when the program ends.
const QString& Folder()
{
    static QTemporaryDir dir;
    static const bool filled = [] {
        for (int i = 0; i < 50; ++i)
            QDir().mkpath(dir.path() + QStringLiteral("/Sub%1").arg(i));
        for (int i = 0; i < FileCount; ++i) {
            QFile file(dir.path() + (i % 10 == 0 ? QStringLiteral("/.hidden%1.txt") : QStringLiteral("/File%1.txt")).arg(i));
            file.open(QIODevice::WriteOnly);
        }
        return true;
    }();
    static const QString path = filled ? dir.path() : QString();
    return path;
}

void BM_ReadDirectory(benchmark::State& state)
{
    const QString excluded = TExtensionsConfig::DefaultExcludedExtensions();
    for (auto _ : state)
        benchmark::DoNotOptimize(TBrotherFilesListBox::ReadDirectory(Folder(), u' ' + excluded + u' '));
    // Counted per file; the 50 subfolders are not in the count.
    state.SetItemsProcessed(state.iterations() * FileCount);
}
BENCHMARK(BM_ReadDirectory)->Unit(benchmark::kMillisecond);

void BM_UpdateShownList(benchmark::State& state)
{
    TBrotherFilesListBox list;
    list.resize(250, 600);
    list.show();
    for (auto _ : state) {
        // Each pass rebuilds the shown list and repaints it at once, so the time includes the
        // first paint.
        list.UpdateBrotherFilesListBox(Folder(), true);
        list.repaint();
    }
    state.SetItemsProcessed(state.iterations() * FileCount);
}
BENCHMARK(BM_UpdateShownList)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform lets the list be shown and painted without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Initialize takes the benchmark's own flags out of argc and argv after QApplication has seen
    // them.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
