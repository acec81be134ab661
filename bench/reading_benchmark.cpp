// How long the reading engine takes to turn a date into the settings of a
// shown reading. Run: build/bench/reading_benchmark
#include "reading/sign_reading.h"
#include "reading/sun_sign.h"
#include "reading/window_settings.h"

#include <benchmark/benchmark.h>

namespace {

void SignOfADate(benchmark::State& state)
{
    int day = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrin::SignForDate(day % 12, day % 31));
        ++day;
    }
}
BENCHMARK(SignOfADate);

void SettingsOfAReading(benchmark::State& state)
{
    const auto sign = tavrin::kAllSigns[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(tavrin::FillSettings(sign));
}
BENCHMARK(SettingsOfAReading)->Arg(0)->Arg(11);

} // namespace

BENCHMARK_MAIN();
