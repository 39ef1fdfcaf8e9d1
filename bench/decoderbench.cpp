// Micro-benchmarks of the decoder: one construction, and the text report of a
// finished decoder, for a base block alone and for an EDID with a CEA-861 extension.
#include "edid.h"
#include "edidfile.h"

#include <QFile>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <array>

namespace {

using bytes = std::array<unsigned char, 256>;

bytes load(const char *file)
{
    bytes b{};
    QFile in(QStringLiteral(VELQUIN_SHARED_DIR "/corpus/") + QLatin1String(file));
    if (in.open(QIODevice::ReadOnly))
        edidfile::frombytes(in.read(256), b.data());
    return b;
}

const char *const basefile = "real/analog-acer-acr0019-0c20e1.bin";
const char *const extensionfile = "peers/samsung-ue40d8000yu-hmdi.bin";

void construct(benchmark::State &state, const char *file)
{
    const bytes b = load(file);
    for (auto _ : state) {
        edid decoder(b.data());
        benchmark::DoNotOptimize(decoder.lines.size());
    }
}

void textreport(benchmark::State &state, const char *file)
{
    const bytes b = load(file);
    const edid decoder(b.data());
    QStringList report;
    for (auto _ : state) {
        decoder.textreport(report);
        benchmark::DoNotOptimize(report.size());
    }
}

} // namespace

BENCHMARK_CAPTURE(construct, base_block, basefile);
BENCHMARK_CAPTURE(construct, with_extension, extensionfile);
BENCHMARK_CAPTURE(textreport, base_block, basefile);
BENCHMARK_CAPTURE(textreport, with_extension, extensionfile);

BENCHMARK_MAIN();
