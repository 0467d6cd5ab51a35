// The one main of the benchmark executable; benchmarks live in their own files.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
