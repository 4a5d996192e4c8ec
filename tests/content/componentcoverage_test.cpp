// Every component class a level can hold is used by at least one shipped scene or prefab.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "gamefiles/componentregistry.h"

namespace {

// Classes no level holds on purpose.
const std::set<std::string> kEditorOnly = {"class EditorCollider"};  // the editor's picking box
// The inspector's drag test and the line-collision test tool.
const std::set<std::string> kTestOnly = {"class DragTestComponent", "class DebugLineHandler"};
// Bases that do nothing alone; each is used through its subclasses.
const std::set<std::string> kBasesOnly = {"class Character", "class Bullet", "class Switch", "class Obstacle"};
// The HUD's UserInterface adds these to the objects it builds when the level starts.
const std::set<std::string> kBuiltByTheHud = {"class HpUI", "class MaskIconUI", "class PlayerIconUI"};

// The class line of every component block of every scene and prefab below the folder.
std::set<std::string> ShippedComponentClasses(const std::filesystem::path& folder) {
  std::set<std::string> classes;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".scn" && extension != ".pfb") continue;
    std::ifstream in(entry.path());
    std::string line;
    bool next = false;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (next) classes.insert(line);
      next = line == "$4(Component)";
    }
  }
  return classes;
}

TEST(ComponentCoverage, EveryClassALevelCanHoldIsShipped) {
  const std::set<std::string> shipped = ShippedComponentClasses("Resource Files");
  ASSERT_FALSE(shipped.empty()) << "no scenes or prefabs below Resource Files";
  std::string missing;
  int levelClasses = 0;
  for (const ComponentTypeInfo& type : ComponentTypeList()) {
    const std::string name = type.typeName;
    if (kEditorOnly.count(name) || kTestOnly.count(name) || kBasesOnly.count(name) || kBuiltByTheHud.count(name))
      continue;
    ++levelClasses;
    if (!shipped.count(name)) missing += name + "\n";
  }
  EXPECT_TRUE(missing.empty()) << "classes no shipped scene or prefab uses:\n" << missing;
  EXPECT_GT(levelClasses, 100);
}

// The names the test sets aside are registered classes, so the lists cannot go stale unnoticed.
TEST(ComponentCoverage, SetAsideClassesAreRegistered) {
  for (const auto* list : {&kEditorOnly, &kTestOnly, &kBasesOnly, &kBuiltByTheHud})
    for (const std::string& name : *list) EXPECT_NE(FindComponentType(name), nullptr) << name;
}

}  // namespace
