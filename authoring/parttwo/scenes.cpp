#include "kit.h"
#include "pieces.h"

namespace author {
void BuildScenes() {}
}  // namespace author
