// How long the reading engine takes to turn a date into the settings of a
// shown reading, and to answer the explorer: one keystroke of search over
// every page, and one page built. Run: build/bench/reading_benchmark
#include "reading/explore_pages.h"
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

std::vector<tavrin::explore::PageRef> everyPage()
{
    using tavrin::explore::PageKind;
    std::vector<tavrin::explore::PageRef> pages;
    for (const PageKind kind : {PageKind::Sphere, PageKind::Path, PageKind::Archangel, PageKind::Hexagram}) {
        const auto ofKind = tavrin::explore::PagesOf(kind);
        pages.insert(pages.end(), ofKind.begin(), ofKind.end());
    }
    return pages;
}

// One keystroke of the explorer's search: the query held against all 107
// pages. The first one also folds every page's words, as the first
// keystroke of a run does.
void SearchKeystroke(benchmark::State& state)
{
    const std::vector<tavrin::explore::PageRef> pages = everyPage();
    const char* const queries[] = {"t", "Tipheréth", "29 K'an", "thunder", "hanged man"};
    const char* query = queries[state.range(0)];
    for (auto _ : state) {
        int found = 0;
        for (const tavrin::explore::PageRef& page : pages)
            found += tavrin::explore::Matches(page, query);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(SearchKeystroke)->DenseRange(0, 4);

// Building the page with the most on it.
void BuildAPage(benchmark::State& state)
{
    using tavrin::explore::PageKind;
    const tavrin::explore::PageRef page{state.range(0) ? PageKind::Hexagram : PageKind::Sphere,
                                        static_cast<int>(state.range(0) ? 61 : 5)};
    for (auto _ : state)
        benchmark::DoNotOptimize(tavrin::explore::BuildPage(page));
}
BENCHMARK(BuildAPage)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
