#include <benchmark/benchmark.h>

#include "system/shell/layerhooks.h"

// Google Benchmark's own main, after the layers' hooks the program installs first.
int main(int argc, char** argv) {
  InstallLayerHooks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
