#include "managers/ambientfields.h"

#include <imgui.h>

#include <string>

#include "graphics/geometryrenderer/geometryrenderer.h"
#include "managers/generationtick.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "system/programstate.h"

namespace {
constexpr int kMaxStorageNumber = 10000;
}  // namespace

bool InspectPrefabList(const char* label, std::vector<Prefab*>& prefabs) {
  if (inspectorIdSuffix.empty()) return false;
  bool changed = false;
  int count = static_cast<int>(prefabs.size());
  ImGui::Text("%s", label);
  ImGui::SameLine();
  if (ImGui::InputInt((std::string("##") + label + inspectorIdSuffix).c_str(), &count, 1, 100)) {
    if (count < 0) count = 0;
    prefabs.resize(static_cast<size_t>(count), nullptr);
    changed = true;
  }
  for (size_t i = 0; i < prefabs.size(); ++i)
    changed |= InspectPrefab(("  Element " + std::to_string(i)).c_str(), prefabs[i]);
  return changed;
}

bool ShouldOutlineSpan(const GameObject* owner) {
  return currentState == ProgramStateId::Editor && owner != nullptr && owner->isSelected;
}

void OutlineSpan(vec4 colour, vec2 corner, vec2 opposite) {
  GeometryRenderer::AddRect(colour, corner, vec2{opposite.x, corner.y}, opposite, vec2{corner.x, opposite.y});
}

int CheckedStorageNumber(int storageNumber, const char* typeName) {
  if (storageNumber >= 0 && storageNumber <= kMaxStorageNumber) return storageNumber;
  LogDebugConsole(std::string(typeName) + ": \"Storage number\" " + std::to_string(storageNumber) +
                  " is out of range; using " + std::to_string(storageNumber < 0 ? 0 : kMaxStorageNumber));
  return storageNumber < 0 ? 0 : kMaxStorageNumber;
}

void AmbientGeneration::Step(const std::function<void()>& attempt) {
  RunGenerationTicks(tickTimer, fixedDeltaTime, generationTick, generationChance, attempt);
}

bool AmbientGeneration::InspectClock() {
  bool changed = InspectFloat("Generation tick", generationTick);
  changed |= InspectInt("Generation chance (0-100)", generationChance);
  return changed;
}
