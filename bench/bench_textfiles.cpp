// Decoding cost of the key-per-line text files (UTF-8 check with 1252 fall-back).
#include "app/TextFiles.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

// Both variants share the same 14 + 2000 * 58 = 116014 ASCII bytes, so their timings compare
// directly.
static QByteArray profileLikeText(bool latin1Byte)
{
    QByteArray text = "#Add comment\n\n";
    for (int i = 0; i < 2000; ++i)
        text += "$LayerHeight: 0.2\n$PrintSpeed: 50\n$StartGCode: G28 ; home\n";
    // 0xE9 opens a three-byte UTF-8 sequence that the newline cannot continue, so the text is
    // invalid; being last, it lets a front-to-back check pass everything before it.
    if (latin1Byte)
        text += "$Name: Qualit\xe9\n";
    return text;
}

static void BM_DecodeUtf8(benchmark::State& state)
{
    const QByteArray bytes = profileLikeText(false);
    // DoNotOptimize keeps the unused result from being optimized away.
    for (auto _ : state)
        benchmark::DoNotOptimize(TextFiles::decode(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_DecodeUtf8);

static void BM_DecodeFallback(benchmark::State& state)
{
    const QByteArray bytes = profileLikeText(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(TextFiles::decode(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_DecodeFallback);

BENCHMARK_MAIN();
