// Exporting a whole 10 MB C++ document with its colours: reading the style
// runs, and each format written to a string (PDF to a file: it lays out and
// paints every page). PDF also on 2 MB of C indented by spaces or by
// tabs, timed by the wall clock and the whole process's CPU. The print
// preview of the 10 MB document: its pages laid out, the memory it takes
// and what stays taken once it is closed.
#include "bench/PeakMemory.h"
#include "output/EditorPrint.h"
#include "output/ExporterUtils.h"
#include "output/PdfExporter.h"
#include "output/PrintPreviewForm.h"
#include "output/PrintUtils.h"
#include "output/StyledText.h"
#include "syntax/Highlighter.h"
#include "syntax/SyntaxModule.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QFileInfo>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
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

// C as kernels and many projects write it: indented by tabs.
const char* const TabbedCSample = "/*\n"
                                  " * Copies the queued requests into the ring; returns how many fit.\n"
                                  " */\n"
                                  "static size_t ring_fill(struct ring *ring, const struct request *queue, size_t n)\n"
                                  "{\n"
                                  "\tsize_t done = 0;\n"
                                  "\n"
                                  "\twhile (done < n && ring->used < RING_SIZE) {\n"
                                  "\t\tconst struct request *req = &queue[done];\n"
                                  "\t\tif (req->flags & REQ_SKIP)\t/* cancelled meanwhile */\n"
                                  "\t\t\tcontinue;\n"
                                  "\t\tring->slots[(ring->head + ring->used++) % RING_SIZE] = *req;\n"
                                  "\t\tdone++;\n"
                                  "\t}\n"
                                  "\tprintk(KERN_DEBUG \"ring: %zu of %zu queued\\n\", done, n);\n"
                                  "\treturn done;\n"
                                  "}\n"
                                  "\n";

// A highlighted document of about `size` bytes of `sample`, made once.
QsciScintilla& Editor(qsizetype size = DocumentSize, const char* sample = CppSample)
{
    // Built once and kept for the whole process, like the editors it highlights.
    static TSyntaxModule module;
    // Editors are cached by size and by the sample's pointer, not its text. ReadStyledText and
    // every ExportFormat share the 10 MB CppSample editor. ExportPdf's Spaces and Tabs cases each
    // get their own 2 MB editor.
    static std::map<std::pair<qsizetype, const char*>, std::unique_ptr<QsciScintilla>> editors;
    // operator[] inserts an empty pointer on the first lookup of a key, and the null check below
    // fills it.
    std::unique_ptr<QsciScintilla>& editor = editors[{size, sample}];
    if (!editor) {
        editor = std::make_unique<QsciScintilla>();
        editor->setUtf8(true);
        QByteArray text;
        // Whole samples are appended until the size is reached, so the text can overshoot by up to
        // one sample. For Arg(2) the loop stops at the first length of at least 2,097,152 bytes.
        while (text.size() < size)
            text += sample;
        // setUtf8 comes before setText, so the editor takes the text as UTF-8.
        editor->setText(QString::fromUtf8(text));
        // The "Cpp" highlighter is attached after the text is in, and it serves both samples, the
        // tabbed C as well.
        module.Highlighter(QStringLiteral("Cpp"))->Attach(editor.get());
    }
    // The reference stays valid for the rest of the run, because the static map owns the editor
    // and is never cleared.
    return *editor;
}

void ReadStyledText(benchmark::State& state)
{
    QsciScintilla& editor = Editor();
    qsizetype bytes = 0;
    for (auto _ : state) {
        // Each iteration reads the style runs anew from the highlighted editor.
        const TStyledText text = TStyledText::FromEditor(&editor);
        bytes = text.Text.size();
        // Touching the run count keeps the read from being optimised away.
        benchmark::DoNotOptimize(text.Runs.size());
    }
    // Throughput is iterations times the length of the text from the last read.
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
}

void ExportFormat(benchmark::State& state, TExporterFormat format)
{
    // The styled text is read once, before the loop, so only the export is timed.
    const TStyledText text = TStyledText::FromEditor(&Editor());
    // The temporary directory and anything written into it are removed when the function returns.
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("out"));
    for (auto _ : state) {
        // PDF is written to the same path on each iteration. The other formats return a string,
        // and only its size is kept.
        if (format == TExporterFormat::PDF)
            benchmark::DoNotOptimize(TPdfExporter::Export(text, QStringLiteral("bench.cpp"), path));
        else
            benchmark::DoNotOptimize(TExporterUtils::ExportText(text, QStringLiteral("bench.cpp"), format).size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.Text.size());
}

// Argument: the document's size in MB.
void ExportPdf(benchmark::State& state, const char* sample)
{
    // range(0) is in MB: Arg(2) asks for 2 * 1024 * 1024 = 2,097,152 bytes. The sample pointer
    // picks the spaced or the tabbed editor.
    const TStyledText text = TStyledText::FromEditor(&Editor(state.range(0) * 1024 * 1024, sample));
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("out.pdf"));
    for (auto _ : state)
        benchmark::DoNotOptimize(TPdfExporter::Export(text, QStringLiteral("bench.c"), path));
    state.SetBytesProcessed(int64_t(state.iterations()) * text.Text.size());
    // This is the size of the file from the last iteration, read while the directory still exists.
    state.counters["pdf_bytes"] = double(QFileInfo(path).size());
}

void PrintPreview(benchmark::State& state)
{
    QsciScintilla& editor = Editor();
    int pages = 0;
    double peakMb = 0;
    double keptMb = 0;
    for (auto _ : state) {
        // Resident memory is taken before anything is built and compared after everything is gone,
        // which gives kept_MB.
        const long startKb = StatusKb("VmRSS:");
        // Constructed after startKb is read, so the peak counts from this point.
        const TPeakMemory peak;
        {
            TEditorPrint print(&editor, QStringLiteral("bench.cpp"), false);
            const std::unique_ptr<QPrinter> printer = TPrintUtils::PreviewPrinter();
            TPrintPreviewForm form(&print, printer.get());
            // Laying out every page here makes pageCount below the full count.
            form.EditorPrintPreview->updatePreview();
            pages = form.EditorPrintPreview->pageCount();
            // Read inside the scope while the preview is still alive, so the peak includes it.
            peakMb = peak.ExtraMb();
        }
        TPrintUtils::PreviewClosed();
        // The change in kB is divided by 1024, so 51,200 kB kept reads as 50 MB.
        keptMb = double(StatusKb("VmRSS:") - startKb) / 1024.0;
    }
    state.counters["pages"] = pages;
    state.counters["peak_MB"] = peakMb;
    state.counters["kept_MB"] = keptMb;
}

} // namespace

// Fixed iteration counts: 3 for the reading and the text formats, 1 for the PDF runs and the
// preview.
BENCHMARK(ReadStyledText)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ExportFormat, HTML, TExporterFormat::HTML)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ExportFormat, RTF, TExporterFormat::RTF)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ExportFormat, TeX, TExporterFormat::TEX)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ExportFormat, PDF, TExporterFormat::PDF)->Unit(benchmark::kMillisecond)->Iterations(1);
// CPU time covers every thread of the process, and the reported time is the wall clock.
BENCHMARK_CAPTURE(ExportPdf, Spaces, CppSample)
    ->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK_CAPTURE(ExportPdf, Tabs, TabbedCSample)
    ->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(PrintPreview)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();

int main(int argc, char** argv)
{
    // Offscreen is only the default; a platform the user sets is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object must exist before any editor or preview widget is made.
    QApplication application(argc, argv);
    // Initialize removes the benchmark's own flags from argc and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
