// Stand-ins for the main loop's and the resource scan's globals until those modules land.
#include <string>
#include <vector>

float fixedDeltaTime = 1.f / 60.f;
std::vector<std::string> soundFiles;
