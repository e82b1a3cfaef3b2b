// Exporting a whole 10 MB C++ document with its colours: reading the style
// runs, and each format written to a string (PDF to a file: it lays out and
// paints every page).
#include "output/ExporterUtils.h"
#include "output/PdfExporter.h"
#include "output/StyledText.h"
#include "syntax/Highlighter.h"
#include "syntax/SyntaxModule.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr qsizetype DocumentSize = 10 * 1024 * 1024;

const char* const CppSample = R"(// Parses one record of the index file.
#include <string>
/* A record is a key, a tab and a value;
   blank lines are skipped. */
static int ParseRecord(const std::string& line, Record& record)
{
    if (line.empty() || line[0] == '#')
        return 0;
    const auto tab = line.find('\t');
    record.Key = line.substr(0, tab);
    record.Value = tab == std::string::npos ? "<none> & {}" : line.substr(tab + 1);
    record.Weight = 0x1F + 42 * 3.5e-2; // 100% $cost
    return record.Key.size() > 255 ? -1 : 1;
}
)";

QsciScintilla& Editor()
{
    static TSyntaxModule module;
    static const auto editor = [] {
        auto created = std::make_unique<QsciScintilla>();
        created->setUtf8(true);
        QByteArray text;
        while (text.size() < DocumentSize)
            text += CppSample;
        created->setText(QString::fromUtf8(text));
        module.Highlighter(QStringLiteral("Cpp"))->Attach(created.get());
        return created;
    }();
    return *editor;
}

void ReadStyledText(benchmark::State& state)
{
    QsciScintilla& editor = Editor();
    qsizetype bytes = 0;
    for (auto _ : state) {
        const TStyledText text = TStyledText::FromEditor(&editor);
        bytes = text.Text.size();
        benchmark::DoNotOptimize(text.Runs.size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
}

void ExportFormat(benchmark::State& state, TExporterFormat format)
{
    const TStyledText text = TStyledText::FromEditor(&Editor());
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("out"));
    for (auto _ : state) {
        if (format == TExporterFormat::PDF)
            benchmark::DoNotOptimize(TPdfExporter::Export(text, QStringLiteral("bench.cpp"), path));
        else
            benchmark::DoNotOptimize(TExporterUtils::ExportText(text, QStringLiteral("bench.cpp"), format).size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.Text.size());
}

} // namespace

BENCHMARK(ReadStyledText)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ExportFormat, HTML, TExporterFormat::HTML)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ExportFormat, RTF, TExporterFormat::RTF)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ExportFormat, TeX, TExporterFormat::TEX)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ExportFormat, PDF, TExporterFormat::PDF)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
