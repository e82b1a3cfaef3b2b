// What a start costs: loading the program's libraries (the process runs
// until main() finds no display and ends), and a whole editor started in a
// throw-away home with a text file open, as the tests' fixture starts it.
// Help and preview load the web engine at their first page; that first view
// is measured apart, and the started editor reports whether anything of the
// engine is mapped (webengine_mapped, 0 or 1).

#include "app/ManagerModule.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestEnvironment.h"
#include "ui/I18nModule.h"

#if __has_include("output/BrowserHost.h")
#include "output/BrowserHost.h"
#include "output/BrowserView.h"
#define TOVEL_HAVE_BROWSER 1
#endif

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {
bool WebEngineMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("WebEngine");
}

void LoadProgram(benchmark::State& state)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    for (auto _ : state) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TOVEL_EDITOR_EXE), QStringList());
        if (!program.waitForFinished(30000) || program.exitCode() != 1)
            state.SkipWithError("the program did not end for want of a display");
    }
}

void StartEditor(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto fixture = std::make_unique<TEditorFixture>();
        const QString file = fixture->Environment().WriteFile(QStringLiteral("notes.txt"), "Some notes\n");
        state.ResumeTiming();

        fixture->Start({file});
        QCoreApplication::processEvents();

        state.PauseTiming();
        if (fixture->Manager()->EditorModules().size() != 1)
            state.SkipWithError("the file did not open");
        fixture.reset();
        state.ResumeTiming();
    }
    state.counters["webengine_mapped"] = WebEngineMapped() ? 1 : 0;
}

#ifdef TOVEL_HAVE_BROWSER
// The first page view: the engine's libraries and its first page.
void FirstBrowserView(benchmark::State& state)
{
    for (auto _ : state) {
        QWidget window;
        TBrowserView* view = TBrowserHost::CreateView(&window);
        if (!view) {
            state.SkipWithError(qPrintable(TBrowserHost::LastError()));
            break;
        }
        bool loaded = false;
        view->LoadFinished = [&loaded](bool) { loaded = true; };
        view->LoadHtml(QStringLiteral("<p>first</p>"), QUrl());
        QElapsedTimer waited;
        waited.start();
        while (!loaded && waited.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    state.counters["webengine_mapped"] = WebEngineMapped() ? 1 : 0;
}
#endif
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef TOVEL_HAVE_BROWSER
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu";
    if (geteuid() == 0)
        flags += " --no-sandbox";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
    TTestEnvironment environment;
    QApplication application(argc, argv);
    TI18nModule i18nModule;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    benchmark::RegisterBenchmark("LoadProgram", LoadProgram)->Unit(benchmark::kMillisecond)->Iterations(20);
    benchmark::RegisterBenchmark("StartEditor", StartEditor)->Unit(benchmark::kMillisecond)->Iterations(10);
#ifdef TOVEL_HAVE_BROWSER
    // Last: once loaded, the engine stays mapped.
    benchmark::RegisterBenchmark("FirstBrowserView", FirstBrowserView)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
