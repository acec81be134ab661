/*
 * Summarises repeated samples by median, quartiles, minimum and maximum, and prints them as table
 * rows beside a baseline's. Summarise sorts its own copy of the samples and reads the quartiles
 * through quantile; describe turns one summary into a cell, and PrintComparison fills one row
 * under the columns PrintHeading prints.
 */
#include "figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tavrin::bench {
namespace {

// The value below which `fraction` of the sorted samples lie, interpolated
// between neighbours.
double quantile(const std::vector<double>& sorted, double fraction)
{
    // Needs a non-empty sorted vector. With four samples and fraction 0.25, position is 0.75,
    // below 0 and above 1, so the result lies three quarters of the way from sorted[0] to
    // sorted[1].
    const double position = fraction * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(position));
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (position - static_cast<double>(below)) * (sorted[above] - sorted[below]);
}

std::string describe(const Summary& s)
{
    char text[96];
    std::snprintf(text, sizeof text, "%9.3f [%.3f..%.3f] (%.3f..%.3f)", s.median, s.q1, s.q3, s.min, s.max);
    return text;
}

} // namespace

Summary Summarise(std::vector<double> samples)
{
    Summary s;
    // An empty input gives an all-zero summary with count 0 and keeps quantile from indexing an
    // empty vector.
    if (samples.empty())
        return s;
    std::ranges::sort(samples);
    s.median = quantile(samples, 0.5);
    s.q1 = quantile(samples, 0.25);
    s.q3 = quantile(samples, 0.75);
    s.min = samples.front();
    s.max = samples.back();
    s.count = samples.size();
    return s;
}

void PrintHeading(const std::string& title)
{
    std::printf("\n%s\n%-34s %-5s %-44s %-44s %7s %5s\n", title.c_str(), "measure", "unit",
                "Tavrin: median [quartiles] (min..max)", "baseline: median [quartiles] (min..max)", "ratio", "runs");
}

void PrintComparison(const std::string& what, const std::string& unit, const std::vector<double>& tavrin,
                     const std::vector<double>& baseline)
{
    const Summary ours = Summarise(tavrin);
    const Summary bare = Summarise(baseline);
    // A baseline median of zero or less prints a ratio of 0 rather than dividing by it.
    const double ratio = bare.median > 0 ? ours.median / bare.median : 0;
    // The runs column shows the smaller of the two sample counts.
    std::printf("%-34s %-5s %-44s %-44s %6.2fx %5zu\n", what.c_str(), unit.c_str(), describe(ours).c_str(),
                describe(bare).c_str(), ratio, std::min(ours.count, bare.count));
    std::fflush(stdout);
}

} // namespace tavrin::bench
