// Stand-in for the main loop's global until that module lands (the resource scan has landed).
#include <string>
#include <vector>

float fixedDeltaTime = 1.f / 60.f;
