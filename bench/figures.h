#pragma once

// Summaries of repeated measurements, printed side by side with a baseline
// measured in the same run.
#include <string>
#include <vector>

namespace tavrin::bench {

struct Summary {
    double median = 0;
    double q1 = 0; // lower quartile
    double q3 = 0; // upper quartile
    double min = 0;
    double max = 0;
    std::size_t count = 0;
};

Summary Summarise(std::vector<double> samples);

// The heading of the table that PrintComparison fills.
void PrintHeading(const std::string& title);

// One line: what was measured, in which unit, Tavrin's figures, the
// baseline's, and the ratio of the two medians.
void PrintComparison(const std::string& what, const std::string& unit, const std::vector<double>& tavrin,
                     const std::vector<double>& baseline);

} // namespace tavrin::bench
