// Opening and saving big files: detect and decode 100 MB in each common
// encoding, encode the text back, with reading the bytes alone as the floor.

#include "base/AnsiEncoding.h"
#include "base/EncodingDetector.h"
#include "base/Encodings.h"
#include "base/TextEncoding.h"
#include "base/UTF8Validator.h"
#include "bench/PeakMemory.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace {
constexpr qsizetype FileSize = 100 * 1024 * 1024;

// A written sample file and the encoding it was written in, against which detection is checked.
struct TSample
{
    QString Path;
    const TTextEncoding* Encoding;
};

// Filled in main before any benchmark runs, keyed by the name used in the benchmark names.
std::map<std::string, TSample>& Samples()
{
    static std::map<std::string, TSample> samples;
    return samples;
}

// A text of about `size` bytes in `encoding`, lines of prose and code.
QString MakeText(QStringView line, const TTextEncoding* encoding)
{
    // Bytes per line without the mark; e.g. for UTF-16 with its 2-byte mark, a 10-unit line
    // encodes to 22 bytes, so lineBytes is 20.
    const qsizetype lineBytes = encoding->Encode(line).size() - encoding->Preamble().size();
    QString text;
    // Reserves the number of lines the loop will reach plus one, so the appends never regrow the
    // text.
    text.reserve(FileSize / lineBytes * line.size() + line.size());
    // Stops at the first line that reaches FileSize, so the text can run up to one line past it.
    for (qsizetype bytes = 0; bytes < FileSize; bytes += lineBytes)
        text += line;
    return text;
}

QString WriteSample(const QTemporaryDir& dir, const std::string& name, QStringView line,
                    const TTextEncoding* encoding)
{
    const QString path = dir.filePath(QString::fromStdString(name));
    QFile file(path);
    // Encode puts the mark first, so the file holds what a save would write.
    if (!file.open(QIODevice::WriteOnly) || file.write(encoding->Encode(MakeText(line, encoding))) < 0)
        qFatal("cannot write %s", qPrintable(path));
    Samples()[name] = {path, encoding};
    return path;
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    // One buffer of the file's size, filled by a single read.
    QByteArray bytes(file.size(), Qt::Uninitialized);
    file.read(bytes.data(), bytes.size());
    return bytes;
}

void ReportFile(benchmark::State& state, const QString& path, double peakMb)
{
    const qint64 size = QFile(path).size();
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["peak_MB"] = peakMb;
    // Peak extra memory as a multiple of the file size: 250 MB for a 100 MB file gives 2.5.
    state.counters["peak_x_file"] = peakMb * 1024 * 1024 / double(size);
}

void ReadBytesOnly(benchmark::State& state, const std::string& name)
{
    const TSample& sample = Samples().at(name);
    double peak = 0;
    for (auto _ : state) {
        // Measured afresh each pass; the largest figure over all passes is reported.
        TPeakMemory memory;
        QByteArray bytes = ReadBytes(sample.Path);
        benchmark::DoNotOptimize(bytes.data());
        peak = std::max(peak, memory.ExtraMb());
    }
    ReportFile(state, sample.Path, peak);
}

void ReadAndDecode(benchmark::State& state, const std::string& name)
{
    const TSample& sample = Samples().at(name);
    double peak = 0;
    for (auto _ : state) {
        TPeakMemory memory;
        std::optional<TDecodedText> decoded = TEncodingDetector::ReadFile(sample.Path, nullptr);
        // Detection must pick the encoding the sample was written in.
        if (!decoded || decoded->Encoding != sample.Encoding)
            state.SkipWithError("wrong encoding detected");
        benchmark::DoNotOptimize(decoded->Text.data());
        peak = std::max(peak, memory.ExtraMb());
    }
    ReportFile(state, sample.Path, peak);
}

void Encode(benchmark::State& state, const std::string& name)
{
    const TSample& sample = Samples().at(name);
    // The text is decoded once outside the loop, so only Encode is timed.
    const QString text = TEncodingDetector::ReadFile(sample.Path, nullptr)->Text;
    qsizetype size = 0;
    for (auto _ : state) {
        QByteArray bytes = sample.Encoding->Encode(text);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    // Bytes written per pass: the encoded size, not the size of the file read.
    state.SetBytesProcessed(state.iterations() * size);
}

// Saving in ANSI from the editor's UTF-8 text: the check for characters the
// code page lacks (scanning to the end, as for text it holds), and the
// encoding that follows it.
void AnsiFromUtf8(benchmark::State& state, bool checkOnly)
{
    // The cast takes ANSI() to be a TAnsiEncoding, which CanHold and EncodeUtf8 need.
    const auto* ansi = static_cast<const TAnsiEncoding*>(TEncodings::ANSI());
    // Decoded from the ANSI sample and turned into UTF-8, the form the editor holds.
    const QByteArray utf8 = TEncodingDetector::ReadFile(Samples().at("ansi").Path, nullptr)->Text.toUtf8();
    for (auto _ : state) {
        if (checkOnly) {
            if (!ansi->CanHold(utf8))
                state.SkipWithError("the sample holds characters ANSI lacks");
        } else {
            QByteArray bytes = ansi->EncodeUtf8(utf8);
            benchmark::DoNotOptimize(bytes.data());
        }
    }
    // Throughput is counted in UTF-8 input bytes in both modes.
    state.SetBytesProcessed(state.iterations() * utf8.size());
}

void UTF8Test(benchmark::State& state, const std::string& name)
{
    const QByteArray bytes = ReadBytes(Samples().at(name).Path);
    // The sample is valid from start to end, so each pass scans every byte.
    for (auto _ : state)
        benchmark::DoNotOptimize(TUTF8Validator::IsUTF8(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
} // namespace

int main(int argc, char** argv)
{
    // Runs without a QApplication; only encodings and files are used.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    QTemporaryDir dir;
    // Samples are written before registration, since each benchmark looks its file up in
    // Samples().
    if (!dir.isValid())
        qFatal("no temporary folder");
    // The ANSI sample uses only accented Latin letters and punctuation; CanHold fails the
    // benchmark if the code page lacks any of them.
    const char16_t* latin = u"  Línea 42: el café está en la esquina; naïve façade, über Größe — «ça va?»\n";
    const char16_t* world = u"  if (name == \"日本語\") return \"café 😀\"; // naïve façade, Größe\n";
    WriteSample(dir, "utf8", world, TEncodings::UTF8NoBOM());
    WriteSample(dir, "ansi", latin, TEncodings::ANSI());
    WriteSample(dir, "utf16le", world, TEncodings::Unicode());

    // Three benchmarks per sample: reading the bytes alone as the floor, detecting and decoding,
    // and encoding back.
    for (const char* name : {"utf8", "ansi", "utf16le"}) {
        const std::string file = name;
        benchmark::RegisterBenchmark(("ReadBytes/" + file).c_str(), ReadBytesOnly, file)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ReadAndDecode/" + file).c_str(), ReadAndDecode, file)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Encode/" + file).c_str(), Encode, file)->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("UTF8Test/utf8", UTF8Test, std::string("utf8"))->Unit(benchmark::kMillisecond);
    // The same function times either the check alone or the encoding alone.
    benchmark::RegisterBenchmark("CanHold/ansi", AnsiFromUtf8, true)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EncodeUtf8/ansi", AnsiFromUtf8, false)->Unit(benchmark::kMillisecond);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
