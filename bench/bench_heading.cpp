// Prints the heading of the benchmark table; `make bench` runs it before the benchmarks.

#include "benchtable.h"

int main() {
    norq::bench::printHeading();
    return 0;
}
