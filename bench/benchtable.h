#pragma once

// The one table every benchmark program writes into. `make bench` prints the heading once
// and runs the programs one after another; each program prints its rows with printFigure,
// so all figures line up in the same columns: what was measured, its median, the reference
// measured in the same run (if any), the ratio to it, the target and whether it is met.
// Anything else a program has to say goes to standard error.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace norq::bench {

struct Figure {
    std::string benchmark; // "start-up", "screens", "loader", ...
    std::string what;      // the figure, e.g. "time to splash"
    double median = 0;
    std::string unit; // "ms", "us", "MiB"
    // The floor it is compared with; leave referenceName empty for an absolute figure.
    std::string referenceName;
    double referenceMedian = NAN;
    // Exactly one of the two targets applies: a ratio to the reference ("<= 1.30x") or an
    // absolute upper bound in the figure's unit ("< 16 ms"). Both NaN: reported, no target.
    double ratioTarget = NAN;
    double absoluteTarget = NAN;
};

inline double median(std::vector<double> values) {
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

inline void printHeading() {
    std::printf("%-9s %-50s %10s %-4s %-22s %10s %7s %10s %s\n", "benchmark", "figure", "median",
                "", "reference", "ref median", "ratio", "target", "met");
    std::printf("%s\n", std::string(136, '-').c_str());
}

inline void printFigure(const Figure& figure) {
    char reference[64] = "";
    char ratio[32] = "";
    const bool hasReference = !figure.referenceName.empty();
    if (hasReference) {
        std::snprintf(reference, sizeof reference, "%10.3f", figure.referenceMedian);
        std::snprintf(ratio, sizeof ratio, "%6.2fx", figure.median / figure.referenceMedian);
    }
    char target[32] = "";
    const char* met = "";
    if (!std::isnan(figure.ratioTarget)) {
        std::snprintf(target, sizeof target, "<= %.2fx", figure.ratioTarget);
        met = figure.median / figure.referenceMedian <= figure.ratioTarget ? "yes" : "NO";
    } else if (!std::isnan(figure.absoluteTarget)) {
        std::snprintf(target, sizeof target, "< %g %s", figure.absoluteTarget, figure.unit.c_str());
        met = figure.median < figure.absoluteTarget ? "yes" : "NO";
    }
    std::printf("%-9s %-50s %10.3f %-4s %-22s %10s %7s %10s %s\n", figure.benchmark.c_str(),
                figure.what.c_str(), figure.median, figure.unit.c_str(),
                figure.referenceName.c_str(), reference, ratio, target, met);
    std::fflush(stdout);
}

} // namespace norq::bench
