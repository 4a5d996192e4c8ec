#pragma once

// Every hook the upper layers install in the lower ones, in layer order: the engine's
// components, the game, then the shell's own window procedure and the editor's window sizes.
// The program calls it first thing; so do the tests, the benchmarks and the fuzz targets, which
// then run what the game runs. The editor's inspector fields follow when the editor state loads.
void InstallLayerHooks();
