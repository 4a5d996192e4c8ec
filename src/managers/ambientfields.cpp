/*
 * Holds the editor outline, pool size check and clock step that the ambient managers call.
 */
#include "managers/ambientfields.h"

#include <string>

#include "graphics/geometryrenderer/geometryrenderer.h"
#include "managers/generationtick.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "system/programstate.h"

namespace {
constexpr int kMaxStorageNumber = 10000;
}  // namespace

bool ShouldOutlineSpan(const GameObject* owner) {
  return currentState == ProgramStateId::Editor && owner != nullptr && owner->isSelected;
}

// The two given points are diagonal; the other two corners mix their coordinates, so the four go
// round the rectangle in order.
void OutlineSpan(vec4 colour, vec2 corner, vec2 opposite) {
  GeometryRenderer::AddRect(colour, corner, vec2{opposite.x, corner.y}, opposite, vec2{corner.x, opposite.y});
}

// Values from 0 to 10000 pass unchanged; -3 is logged and becomes 0, 10001 becomes 10000.
int CheckedStorageNumber(int storageNumber, const char* typeName) {
  if (storageNumber >= 0 && storageNumber <= kMaxStorageNumber) return storageNumber;
  LogDebugConsole(std::string(typeName) + ": \"Storage number\" " + std::to_string(storageNumber) +
                  " is out of range; using " + std::to_string(storageNumber < 0 ? 0 : kMaxStorageNumber));
  return storageNumber < 0 ? 0 : kMaxStorageNumber;
}

void AmbientGeneration::Step(const std::function<void()>& attempt) {
  RunGenerationTicks(tickTimer, fixedDeltaTime, generationTick, generationChance, attempt);
}
