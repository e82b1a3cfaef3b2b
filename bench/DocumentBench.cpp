// Opening a 100 MB file into a document's editor control (read, detect,
// decode, ready to paint) and saving it again, with `cat` as the floor; and
// opening it as the program does, up to a shown window that has painted the
// text and scrolled to its end and back.

#include "app/EditorModule.h"
#include "base/Encodings.h"
#include "base/TextEncoding.h"
#include "bench/PeakMemory.h"
#include "syntax/EditorSettings.h"
#include "syntax/SyntaxModule.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>

#include <unistd.h>

namespace {
constexpr qsizetype FileSize = 100 * 1024 * 1024;

std::map<std::string, QString>& Samples()
{
    static std::map<std::string, QString> samples;
    return samples;
}

void WriteSample(const QTemporaryDir& dir, const std::string& name, QStringView line, const TTextEncoding* encoding)
{
    QString text;
    const qsizetype lineBytes = encoding->Encode(line).size() - encoding->Preamble().size();
    text.reserve(FileSize / lineBytes * line.size() + line.size());
    for (qsizetype bytes = 0; bytes < FileSize; bytes += lineBytes)
        text += line;
    const QString path = dir.filePath(QString::fromStdString(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(encoding->Encode(text)) < 0)
        qFatal("cannot write %s", qPrintable(path));
    Samples()[name] = path;
}

void Report(benchmark::State& state, const QString& path, double peakMb)
{
    const qint64 size = QFile(path).size();
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["peak_MB"] = peakMb;
    state.counters["peak_x_file"] = peakMb * 1024 * 1024 / double(size);
}

void CatFloor(benchmark::State& state, const std::string& name)
{
    const QByteArray command = "cat '" + QFile::encodeName(Samples().at(name)) + "' > /dev/null";
    for (auto _ : state)
        if (std::system(command.constData()) != 0)
            state.SkipWithError("cat failed");
    Report(state, Samples().at(name), 0);
}

void OpenIntoEditor(benchmark::State& state, const std::string& name)
{
    const QString path = Samples().at(name);
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto tabs = std::make_unique<QTabWidget>();
        auto module = std::make_unique<TEditorModule>(tabs.get());
        TPeakMemory memory;
        state.ResumeTiming();

        QString error;
        if (!module->LoadFromFile(path, nullptr, &error))
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(module->Editor()->SendScintilla(QsciScintilla::SCI_GETLINECOUNT));

        state.PauseTiming();
        peak = std::max(peak, memory.ExtraMb());
        module.reset();
        tabs.reset();
        state.ResumeTiming();
    }
    Report(state, path, peak);
}

// Paints the editor now, as the window system would after a change.
void Paint(TEditorModule& module)
{
    module.Editor()->viewport()->repaint();
    QApplication::processEvents();
}

// What the user waits for: the file read into a shown editor with the
// settings and a highlighter, painted, then the caret moved to the end of the
// text and back to the start, each move painted.
void OpenAndShow(benchmark::State& state, const std::string& name)
{
    const QString path = Samples().at(name);
    TSyntaxModule syntax;
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto tabs = std::make_unique<QTabWidget>();
        tabs->resize(1000, 700);
        tabs->show();
        QApplication::processEvents();
        TPeakMemory memory;
        state.ResumeTiming();

        auto module = std::make_unique<TEditorModule>(tabs.get());
        QsciScintilla* editor = module->Editor();
        TEditorSettings::ApplyEditorSettings(editor);
        QString error;
        if (!module->LoadFromFile(path, nullptr, &error))
            state.SkipWithError(qPrintable(error));
        TSyntaxModule::Attach(editor, syntax.Highlighter(QStringLiteral("PlainText")));
        Paint(*module);
        for (int command : {QsciScintilla::SCI_DOCUMENTEND, QsciScintilla::SCI_DOCUMENTSTART,
                            QsciScintilla::SCI_PAGEDOWN}) {
            editor->SendScintilla(command);
            Paint(*module);
        }

        state.PauseTiming();
        peak = std::max(peak, memory.ExtraMb());
        module.reset();
        tabs.reset();
        state.ResumeTiming();
    }
    Report(state, path, peak);
}

// A target with a second hard link is written in place: its new content goes
// to a temporary file first, its old content to a copy in the cache folder.
void SaveFromEditor(benchmark::State& state, const std::string& name, bool hardLinked)
{
    const QString path = Samples().at(name);
    QTabWidget tabs;
    TEditorModule module(&tabs);
    QString error;
    module.LoadFromFile(path, nullptr, &error);
    const QString target = path + QStringLiteral(".saved");
    const QString link = target + QStringLiteral(".link");
    if (hardLinked && (!module.SaveToFile(target)
                       || ::link(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) != 0))
        state.SkipWithError("cannot link");
    for (auto _ : state)
        if (!module.SaveToFile(target))
            state.SkipWithError("save failed");
    Report(state, path, 0);
    QFile::remove(target);
    QFile::remove(link);
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    QTemporaryDir dir;
    const char16_t* world = u"  if (name == \"日本語\") return \"café 😀\"; // naïve façade, Größe\n";
    const char16_t* latin = u"  Línea 42: el café está en la esquina; naïve façade, über Größe\n";
    WriteSample(dir, "utf8", world, TEncodings::UTF8NoBOM());
    WriteSample(dir, "ansi", latin, TEncodings::ANSI());
    WriteSample(dir, "utf16le", world, TEncodings::Unicode());
    // The same text as "utf8" with no line break at all.
    const QString oneLine = QString::fromUtf16(world).remove(u'\n');
    WriteSample(dir, "oneline", oneLine, TEncodings::UTF8NoBOM());

    for (const char* name : {"utf8", "ansi", "utf16le"}) {
        const std::string file = name;
        benchmark::RegisterBenchmark(("Cat/" + file).c_str(), CatFloor, file)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(3);
        benchmark::RegisterBenchmark(("Open/" + file).c_str(), OpenIntoEditor, file)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark(("Save/" + file).c_str(), SaveFromEditor, file, false)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    benchmark::RegisterBenchmark("SaveHardLinked/utf8", SaveFromEditor, std::string("utf8"), true)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    for (const char* name : {"utf8", "oneline"}) {
        const std::string file = name;
        benchmark::RegisterBenchmark(("OpenAndShow/" + file).c_str(), OpenAndShow, file)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
