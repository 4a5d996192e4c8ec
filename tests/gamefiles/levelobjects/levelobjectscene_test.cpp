// Every level-object class written into a scene file reads back to the same text: the line
// counts of each class's writer and reader agree, embedded base blocks included.
#include <gtest/gtest.h>

#include "graphics/renderlayer.h"

#include <string>
#include <vector>

#include "support/levelobjectworld.h"
#include "gamefiles/levelobjects/switch.h"
#include "objects/addcomponentbyname.h"
#include "system/debugconsole.h"
#include "objects/scene.h"

namespace {

// An entry is the type line exactly as scene text holds it, so the same string looks up the
// component and finds its block. The code below relies on the six characters of "class " at the
// front.
const std::vector<std::string> kLevelObjectClasses = {
    "class Switch", "class PlayerCollideSwitch", "class ShootSwitch", "class TimedSwitch", "class WeightSwitch",
    "class PoisonSwitch", "class SwitchToPlatformLinkGlower", "class TriggeredMovingPlatform",
    "class FlowerMovingPlatform", "class LogDoor", "class VineDoor", "class Poison", "class PoisonCloud",
    "class Obstacle", "class Spike", "class FlowerTurret", "class SmokeTrail", "class Checkpoint",
    "class NextLevelArea", "class VfxPlayer", "class VfxPlayerManager", "class PrefabSpawner",
    "class TransformAnimator", "class WaypointData", "class TutorialEnemyController", "class TutorialMask",
    "class TutorialCheckpoint", "class BackgroundScroller", "class BackgroundParallaxScroller",
    "class BackgroundSoundPlayer", "class DownwardPetalGenerator", "class PlatformBloomingController",
    "class DisplayAtHeightComponent", "class RandomAnimationStarter", "class FallingLeafComponent",
    "class BackgroundButterflyComponent", "class RisingWispComponent", "class FallingLeavesManager",
    "class BackgroundButterfliesManager", "class RisingWispsManager"};

// Cuts out the component block whose type line is typeName, without its closing marker. The marker
// before the name skips base blocks embedded in another class, and the newline after it keeps
// "class Poison" from matching "class PoisonCloud". A type that is absent gives an empty string.
std::string BlockOf(const std::string& text, const std::string& typeName) {
  const size_t start = text.find("$4(Component)\n" + typeName + "\n");
  if (start == std::string::npos) return "";
  return text.substr(start, text.find("~4(Component)", start) - start);
}

TEST(LevelObjectScene, EveryClassReadsBackWhatItWrote) {
  auto writer = sceneTilemapWriter;
  auto reader = sceneTilemapReader;
  // The hooks are globals shared with the rest of the test program, so their values are kept in
  // locals and put back at the end.
  sceneTilemapWriter = nullptr;
  sceneTilemapReader = nullptr;
  debugConsoleLog.clear();

  Scene* built = new Scene("Resource Files\\Scenes\\Objects.scn", new GameObject("Objects"));
  for (const std::string& typeName : kLevelObjectClasses) {
    // Drops "class ", so "class LogDoor" makes an object named "LogDoor".
    GameObject* object = new GameObject(typeName.substr(6));
    built->root->transform.AddChild(object);
    ASSERT_NE(AddComponentByName(typeName, object), nullptr) << typeName;
  }
  const std::string first = SceneToText(*built);
  delete built;
  for (const std::string& typeName : kLevelObjectClasses)
    EXPECT_NE(first.find(typeName + "\n"), std::string::npos) << typeName;

  Scene* once = ImportSceneText("Resource Files\\Scenes\\Objects.scn", first);
  ASSERT_NE(once, nullptr);
  // The second text, not the first, is the baseline for the whole-file comparison: one load may
  // settle some values, and a further round trip must then leave them alone.
  const std::string second = SceneToText(*once);
  delete once;
  Scene* twice = ImportSceneText("Resource Files\\Scenes\\Objects.scn", second);
  ASSERT_NE(twice, nullptr);
  const std::string third = SceneToText(*twice);
  delete twice;
  RenderManager::DestroyLayers();  // the layers the imports made
  // Target groups are static and outlive the deleted scenes.
  Switch::ReleaseTargetGroups();

  EXPECT_EQ(second, third);
  // Each class's own block is unchanged by the round trip (the animators the registry adds
  // move their renderers' UV offsets, which is not these classes' text).
  for (const std::string& typeName : kLevelObjectClasses)
    EXPECT_EQ(BlockOf(second, typeName), BlockOf(first, typeName)) << typeName;
  // The log was cleared at the start, so a line about deserializing can only come from this test.
  for (const std::string& line : debugConsoleLog) EXPECT_EQ(line.find("deserializing"), std::string::npos) << line;
  sceneTilemapWriter = writer;
  sceneTilemapReader = reader;
}

}  // namespace
