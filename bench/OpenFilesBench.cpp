// Opening a folder of many small files into a started editor, through the
// same OpenFiles path a drop or the "Open directory" command takes. Each
// document gets its own tab and editor; the figures are per opened file, so
// a cost that grows with the number of open documents shows as a per-file
// time or memory that rises with the folder's size.

#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "bench/PeakMemory.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestEnvironment.h"
#include "ui/I18nModule.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <memory>

namespace {
// A folder of a project: mostly plain text and C++, some other languages, so
// that several highlighters each serve many documents.
const char* const Extensions[] = {"txt", "cpp", "h", "txt", "py", "pas", "xml", "ini", "txt", "sql"};

QByteArray SmallFile(int index)
{
    QByteArray text;
    for (int line = 0; line < 20; ++line)
        text += "Line " + QByteArray::number(line) + " of file " + QByteArray::number(index)
                + ": some words to fill it\n";
    return text;
}

QString WriteFolder(const TTestEnvironment& environment, int count)
{
    const QString folder = QStringLiteral("many");
    for (int i = 0; i < count; ++i)
        environment.WriteFile(QStringLiteral("%1/file%2.%3")
                                  .arg(folder)
                                  .arg(i, 5, 10, QLatin1Char('0'))
                                  .arg(QLatin1String(Extensions[i % std::size(Extensions)])),
                              SmallFile(i));
    return QDir(environment.Home()).filePath(folder);
}

// The machine may be shared: processor time shows the work without the waiting.
double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Bytes the program holds on the heap, whatever the allocator keeps cached.
double HeapKb()
{
    return double(mallinfo2().uordblks) / 1024.0;
}

void OpenFolder(benchmark::State& state)
{
    const int count = int(state.range(0));
    double seconds = 0;
    double cpuSeconds = 0;
    double closeSeconds = 0;
    double heapKb = 0;
    double residentKb = 0;
    double peakKb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto fixture = std::make_unique<TEditorFixture>();
        const QString folder = WriteFolder(fixture->Environment(), count);
        fixture->Answers().Answer(QStringLiteral("Do you want to open %1 files now?").arg(count), QMessageBox::Yes);
        fixture->Start();
        QCoreApplication::processEvents();
        malloc_trim(0);
        const double heapBefore = HeapKb();
        const long residentBefore = StatusKb("VmRSS:");
        TPeakMemory peak;
        const double cpuBefore = CpuSeconds();
        QElapsedTimer timer;
        timer.start();
        state.ResumeTiming();

        fixture->Manager()->OpenFiles({folder});

        state.PauseTiming();
        seconds += double(timer.nsecsElapsed()) / 1e9;
        cpuSeconds += CpuSeconds() - cpuBefore;
        heapKb += HeapKb() - heapBefore;
        residentKb += double(StatusKb("VmRSS:") - residentBefore);
        peakKb += peak.ExtraMb() * 1024;
        if (fixture->Manager()->EditorModules().size() != count)
            state.SkipWithError("not every file got its own document");
        if (!fixture->Answers().Unexpected().isEmpty())
            state.SkipWithError(qPrintable(fixture->Answers().Unexpected().first()));
        // Closing them all again, as quitting does, is the other half of the story.
        const double closeBefore = CpuSeconds();
        fixture->Form()->close();
        closeSeconds += CpuSeconds() - closeBefore;
        fixture.reset();
        state.ResumeTiming();
    }
    const double opened = double(count) * double(state.iterations());
    state.counters["ms_per_file"] = seconds * 1000 / opened;
    state.counters["cpu_ms_per_file"] = cpuSeconds * 1000 / opened;
    state.counters["close_cpu_ms_per_file"] = closeSeconds * 1000 / opened;
    state.counters["heap_KB_per_file"] = heapKb / opened;
    state.counters["rss_KB_per_file"] = residentKb / opened;
    state.counters["peak_KB_per_file"] = peakKb / opened;
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's settings and sockets live in a throw-away home.
    TTestEnvironment environment;
    QApplication application(argc, argv);
    TI18nModule i18nModule;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    benchmark::RegisterBenchmark("OpenFolder", OpenFolder)
        ->Arg(500)
        ->Arg(1000)
        ->Arg(2000)
        ->Unit(benchmark::kSecond)
        ->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
