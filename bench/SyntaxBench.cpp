// Styling speed of whole 50 MB documents: Scintilla's C++ lexer, our
// data-driven lexer, and our layered lexer on a page with a style sheet and
// PHP (Scintilla's HTML and CSS lexers on hidden copies). Prints
// bytes_per_second (goals: 40 MB/s and 30 MB/s).
#include "syntax/Highlighter.h"
#include "syntax/SyntaxModule.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A lower bound: Document repeats its sample until the text reaches at least this many bytes, so
// it overshoots by less than one sample.
constexpr size_t DocumentSize = 50u * 1024 * 1024;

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
    record.Value = tab == std::string::npos ? "" : line.substr(tab + 1);
    record.Weight = 0x1F + 42 * 3.5e-2;
    return record.Key.size() > 255 ? -1 : 1;
}
)";

const char* const ModelicaSample = R"(// A damped oscillator.
model Oscillator "mass on a spring"
  parameter Real m = 1.5 "mass";
  parameter Real k = 42.0, d = 0.25;
  Real x(start = 1), v;
  /* The equations of motion,
     written out in full. */
equation
  der(x) = v;
  m * der(v) = -k * x - d * v;
  when x > 10 then
    reinit(v, -0.5 * pre(v));
  end when;
end Oscillator;
)";

const char* const PageSample = R"(<!-- The order page. -->
<html><head><title>Orders</title>
<style type="text/css">
body { margin: 0; font-family: sans-serif; }
.total, #sum { color: #336; width: 42px; } /* the sums */
</style></head>
<body><h1 class="title">Orders of <?php echo htmlspecialchars($customer->name); ?></h1>
<table><tr><td>Total</td><td id="sum"><?= number_format($total, 2) ?></td></tr></table>
<script>var rows = 12; function show(n) { return n > 0 ? 'some' : "none"; }</script>
</body></html>
)";

// Reserving one extra sample avoids regrowth when the last append passes DocumentSize; the bytes
// are UTF-8 and become a QString for setText.
QString Document(const char* sample)
{
    const QByteArray unit(sample);
    QByteArray text;
    text.reserve(qsizetype(DocumentSize + unit.size()));
    while (size_t(text.size()) < DocumentSize)
        text += unit;
    return QString::fromUtf8(text);
}

// The editor and its text length in bytes, as Scintilla counts them.
struct TEditorWithText {
    QsciScintilla Editor;
    long Length = 0;
};

// The module is static, built on the first run and shared by all three captured cases; each run
// builds its own editor with a fresh document.
void StyleWholeDocument(benchmark::State& state, const char* component, const char* sample)
{
    static TSyntaxModule module;
    auto fixture = std::make_unique<TEditorWithText>();
    fixture->Editor.setText(Document(sample));
    // The length is taken from Scintilla after setText and is used both for the end check and for
    // the byte count.
    fixture->Length = fixture->Editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    module.Highlighter(component)->Attach(&fixture->Editor);

    for (auto _ : state) {
        // Styles from 0 to the end each iteration; reading the styled end through DoNotOptimize
        // keeps the call's effect in use.
        fixture->Editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
        benchmark::DoNotOptimize(fixture->Editor.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED));
    }
    // If the styled end falls short of the length after the loop, the run is marked as failed
    // instead of reporting a speed.
    if (fixture->Editor.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED) != fixture->Length)
        state.SkipWithError("the document was not styled to its end");
    // Bytes are iterations times length: 3 × about 52.4 million bytes, which gives
    // bytes_per_second.
    state.SetBytesProcessed(int64_t(state.iterations()) * fixture->Length);
    // The highlighter is detached by attaching nullptr before the fixture and its editor are
    // destroyed.
    TSyntaxModule::Attach(&fixture->Editor, nullptr);
}

} // namespace

// Each case passes the highlighter's component name and its sample, and runs exactly 3 iterations.
BENCHMARK_CAPTURE(StyleWholeDocument, ScintillaCpp, "Cpp", CppSample)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(StyleWholeDocument, OursModelica, "Modelica", ModelicaSample)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(StyleWholeDocument, LayeredPhpPage, "PHP", PageSample)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    // Falls back to offscreen only when no platform was chosen, so the editors need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The QApplication must exist before any benchmark builds a QsciScintilla widget.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
