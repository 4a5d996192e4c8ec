/*
 * Holds the table of component types that can be created or looked up by name at run time.
 * BuildTypeList writes the table, ComponentTypeList builds it on first use and keeps it, and
 * FindComponentType adds a name index over the same entries. RegisterComponentTypes derives the
 * sorted name lists and the file map from it, which stay empty until it has run. A new component
 * type therefore needs its header and one Entry line here; the lookups and lists follow from that.
 */
#include "gamefiles/componentregistry.h"

#include <algorithm>
#include <cstring>

#include "objects/gameobject.h"
#include "components/animator.h"
#include "gamefiles/characters/cameraobject.h"
#include "gamefiles/characters/camerapropertiescontroller.h"
#include "components/childkeyframeanimator.h"
#include "components/debuglinehandler.h"
#include "components/environment/tilemaprenderer.h"
#include "components/fixedtransform.h"
#include "components/fontrenderer.h"
#include "components/ikhandler.h"
#include "components/iksegment.h"
#include "gamefiles/characters/limitedarea.h"
#include "gamefiles/characters/lockedarea.h"
#include "components/partialcirclerenderer.h"
#include "components/particle/particleemitter.h"
#include "components/renderer.h"
#include "gamefiles/characters/triggeredarea.h"
#include "components/dragtestcomponent.h"
#include "components/editorcollider.h"
#include "gamefiles/characters/ailineofsight.h"
#include "gamefiles/scenery/backgroundbutterflycomponent.h"
#include "gamefiles/scenery/backgroundparallaxscroller.h"
#include "gamefiles/scenery/backgroundscroller.h"
#include "gamefiles/scenery/backgroundsoundplayer.h"
#include "gamefiles/characters/basicenemy.h"
#include "gamefiles/boss/boss.h"
#include "gamefiles/boss/bossattackregion.h"
#include "gamefiles/boss/bosscontrols.h"
#include "gamefiles/boss/bosscore.h"
#include "gamefiles/boss/bossdoortrigger.h"
#include "gamefiles/boss/bossfallingrock.h"
#include "gamefiles/boss/bossrock.h"
#include "gamefiles/boss/bossrockthrower.h"
#include "gamefiles/combat/bullet.h"
#include "gamefiles/combat/bulletmanager.h"
#include "gamefiles/characters/character.h"
#include "gamefiles/characters/characterattackregion.h"
#include "gamefiles/levelobjects/checkpoint.h"
#include "gamefiles/story/creditscutscenepage.h"
#include "gamefiles/story/cutscenemanager.h"
#include "gamefiles/story/cutscenepage.h"
#include "gamefiles/characters/dataresetter.h"
#include "gamefiles/story/dialoguebox.h"
#include "gamefiles/scenery/displayatheightcomponent.h"
#include "gamefiles/characters/divingenemy.h"
#include "gamefiles/characters/enemyreturn.h"
#include "gamefiles/scenery/downwardpetalgenerator.h"
#include "gamefiles/boss/enemyswinginghand.h"
#include "gamefiles/scenery/fallingleafcomponent.h"
#include "gamefiles/levelobjects/flowermovingplatform.h"
#include "gamefiles/levelobjects/flowerturret.h"
#include "gamefiles/combat/flowerturretbullet.h"
#include "gamefiles/characters/friendai.h"
#include "gamefiles/characters/headreticle.h"
#include "gamefiles/levelobjects/logdoor.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/combat/maskoffencebullet.h"
#include "gamefiles/characters/maskreticle.h"
#include "gamefiles/characters/maskshield.h"
#include "gamefiles/levelobjects/nextlevelarea.h"
#include "gamefiles/story/npc.h"
#include "gamefiles/levelobjects/obstacle.h"
#include "gamefiles/scenery/platformbloomingcontroller.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/levelobjects/playercollideswitch.h"
#include "gamefiles/combat/playeroffencebullet.h"
#include "gamefiles/levelobjects/poison.h"
#include "gamefiles/levelobjects/poisoncloud.h"
#include "gamefiles/levelobjects/poisonswitch.h"
#include "gamefiles/levelobjects/prefabspawner.h"
#include "gamefiles/scenery/randomanimationstarter.h"
#include "gamefiles/scenery/risingwispcomponent.h"
#include "gamefiles/levelobjects/shootswitch.h"
#include "gamefiles/combat/smoketrail.h"
#include "gamefiles/levelobjects/spike.h"
#include "gamefiles/levelobjects/switch.h"
#include "gamefiles/levelobjects/switchtoplatformlinkglower.h"
#include "gamefiles/levelobjects/timedswitch.h"
#include "gamefiles/levelobjects/transformanimator.h"
#include "gamefiles/levelobjects/triggeredmovingplatform.h"
#include "gamefiles/story/tutorialcheckpoint.h"
#include "gamefiles/story/tutorialenemycontroller.h"
#include "gamefiles/story/tutorialmask.h"
#include "gamefiles/levelobjects/unlockmodeswitch.h"
#include "gamefiles/effects/vfxplayer.h"
#include "gamefiles/effects/vfxplayermanager.h"
#include "gamefiles/levelobjects/vinedoor.h"
#include "gamefiles/characters/waypointdata.h"
#include "gamefiles/combat/weapon.h"
#include "gamefiles/levelobjects/weightswitch.h"
#include "managers/backgroundbutterfliesmanager.h"
#include "managers/fallingleavesmanager.h"
#include "managers/risingwispsmanager.h"
#include "managers/tutorialmanager.h"
#include "physics/aabbcollider.h"
#include "physics/circlecollider.h"
#include "physics/linecollider.h"
#include "physics/pointcollider.h"
#include "physics/polygoncollider.h"
#include "physics/rectcollider.h"
#include "physics/rigidbody2d.h"
#include "components/soundplayer.h"
#include "ui/bosshpui.h"
#include "ui/button.h"
#include "ui/chargeui.h"
#include "ui/cinematicbarshandler.h"
#include "ui/contentfitter.h"
#include "ui/customcursor.h"
#include "ui/fade.h"
#include "ui/fadingbutton.h"
#include "ui/flashingcontrols.h"
#include "ui/hpui.h"
#include "ui/image.h"
#include "ui/levelfadetransitor.h"
#include "ui/levellocker.h"
#include "ui/maskiconui.h"
#include "ui/playericonui.h"
#include "ui/text.h"
#include "ui/userinterface.h"

// Full names such as "class Bullet", sorted by RegisterComponentTypes. The pointers are the
// TypeName constants themselves, so nothing here owns or frees them.
std::vector<const char*> componentTypeNames;
// The same names without the prefix, such as "Bullet"; each pointer leads into the full name's
// text and is valid as long as that is.
std::vector<const char*> componentShortNames;
std::unordered_map<std::string, std::string> componentFileMap;

namespace {

// Has to equal the length of the prefix with its space: five letters and one space make 6. Every
// TypeName must start with it, since the prefix is skipped by count and never checked.
constexpr size_t kTypePrefixLength = 6;  // "class "

// Turns the compile-time type into a plain function with one signature for all types, so the table
// can store its address and a caller holding only a name can still add the component.
template <class T>
Component* AddTyped(GameObject& object) {
  return object.AddComponent<T>();
}

// The matching test for presence, with the type fixed in the same way; it never adds the
// component.
template <class T>
bool IsPresent(const GameObject& object) {
  return object.GetComponent<T>() != nullptr;
}

// Takes one type's name and both functions from the single argument T, so they cannot drift apart
// in the table. The requirements are full type names with the prefix, as in the entry for Bullet,
// which lists "class RigidBody2D". They are plain strings, so a misspelled one still compiles.
template <class T>
ComponentTypeInfo Entry(std::vector<const char*> requirements) {
  return {T::TypeName, std::move(requirements), &AddTyped<T>, &IsPresent<T>};
}

// One line per type, in no sorted order. Empty braces mean the type states no requirements. A
// repeated type would show up twice in the name lists, though the lookup would keep just the
// first. Requirements are not followed further here: PlatformBloomingController names only the
// Animator, and the Animator's own entry names the Renderer.
std::vector<ComponentTypeInfo> BuildTypeList() {
  return {
    Entry<Animator>({"class Renderer"}),
    Entry<Renderer>({}),
    Entry<AABBCollider>({}),
    Entry<BackgroundScroller>({}),
    Entry<Weapon>({}),
    Entry<Character>({"class Renderer", "class Animator", "class RigidBody2D"}),
    Entry<Bullet>({"class RigidBody2D"}),
    Entry<RigidBody2D>({}),
    Entry<BulletManager>({}),
    Entry<CircleCollider>({}),
    Entry<RectCollider>({}),
    Entry<DragTestComponent>({}),
    Entry<Switch>({"class Renderer", "class AABBCollider"}),
    Entry<Player>({}),
    Entry<BasicEnemy>({}),
    Entry<Mask>({"class RigidBody2D"}),
    Entry<AILineOfSight>({}),
    Entry<TriggeredMovingPlatform>({}),
    Entry<UserInterface>({}),
    Entry<ChargeUI>({"class Renderer"}),
    Entry<HpUI>({}),
    Entry<TilemapRenderer>({}),
    Entry<MaskIconUI>({"class Renderer"}),
    Entry<PlayerIconUI>({"class Renderer"}),
    Entry<MaskReticle>({"class Renderer"}),
    Entry<MaskShield>({}),
    Entry<PolygonCollider>({}),
    Entry<Obstacle>({}),
    Entry<ChildKeyFrameAnimator>({"class Renderer"}),
    Entry<WeightSwitch>({"class Renderer", "class AABBCollider"}),
    Entry<ShootSwitch>({"class Renderer", "class AABBCollider"}),
    Entry<Poison>({"class AABBCollider"}),
    Entry<PoisonSwitch>({"class Renderer", "class AABBCollider"}),
    Entry<TimedSwitch>({"class Renderer", "class AABBCollider"}),
    Entry<SoundPlayer>({}),
    Entry<DownwardPetalGenerator>({"class TriggeredMovingPlatform"}),
    Entry<LockedArea>({"class AABBCollider"}),
    Entry<LimitedArea>({"class AABBCollider"}),
    Entry<CharacterAttackRegion>({}),
    Entry<DisplayAtHeightComponent>({"class Renderer"}),
    Entry<PlatformBloomingController>({"class Animator"}),
    Entry<FlowerMovingPlatform>({"class Animator"}),
    Entry<RandomAnimationStarter>({"class Animator"}),
    Entry<Button>({"class RectCollider"}),
    Entry<EditorCollider>({}),
    Entry<FontRenderer>({}),
    Entry<Text>({"class FontRenderer"}),
    Entry<MaskOffenceBullet>({}),
    Entry<PoisonCloud>({"class Animator"}),
    Entry<Checkpoint>({}),
    Entry<BackgroundSoundPlayer>({}),
    Entry<BackgroundParallaxScroller>({}),
    Entry<VfxPlayer>({}),
    Entry<Image>({"class RectCollider", "class Renderer"}),
    Entry<ContentFitter>({}),
    Entry<VfxPlayerManager>({}),
    Entry<VineDoor>({"class Animator", "class AABBCollider"}),
    Entry<NextLevelArea>({}),
    Entry<LogDoor>({}),
    Entry<CustomCursor>({"class PointCollider"}),
    Entry<PointCollider>({}),
    Entry<PlayerOffenceBullet>({}),
    Entry<FixedTransform>({}),
    Entry<FallingLeafComponent>({}),
    Entry<FallingLeavesManager>({}),
    Entry<BackgroundButterflyComponent>({}),
    Entry<BackgroundButterfliesManager>({}),
    Entry<NPC>({"class AABBCollider", "class Renderer"}),
    Entry<Spike>({}),
    Entry<FlowerTurret>({}),
    Entry<ParticleEmitter>({}),
    Entry<IKHandler>({"class Animator"}),
    Entry<IKSegment>({}),
    Entry<EnemySwingingHand>({"class IKHandler"}),
    Entry<DialogueBox>({"class Renderer"}),
    Entry<UnlockModeSwitch>({"class AABBCollider", "class Renderer"}),
    Entry<PartialCircleRenderer>({}),
    Entry<LevelFadeTransitor>({}),
    Entry<FlowerTurretBullet>({"class CircleCollider"}),
    Entry<SmokeTrail>({}),
    Entry<FriendAI>({"class Renderer", "class Animator", "class RigidBody2D"}),
    Entry<WaypointData>({}),
    Entry<TutorialManager>({}),
    Entry<TutorialCheckpoint>({}),
    Entry<TutorialEnemyController>({}),
    Entry<FlashingControls>({}),
    Entry<TutorialMask>({}),
    Entry<TriggeredArea>({}),
    Entry<DivingEnemy>({}),
    Entry<CameraObject>({}),
    Entry<DataResetter>({}),
    Entry<CinematicBarsHandler>({}),
    Entry<SwitchToPlatformLinkGlower>({"class Animator"}),
    Entry<CameraPropertiesController>({}),
    Entry<Fade>({"class Renderer"}),
    Entry<FadingButton>({}),
    Entry<DebugLineHandler>({}),
    Entry<LineCollider>({}),
    Entry<TransformAnimator>({}),
    Entry<HeadReticle>({}),
    Entry<Boss>({}),
    Entry<BossHPUI>({}),
    Entry<BossControls>({}),
    Entry<BossRock>({}),
    Entry<PrefabSpawner>({}),
    Entry<BossAttackRegion>({}),
    Entry<CutsceneManager>({}),
    Entry<RisingWispComponent>({}),
    Entry<RisingWispsManager>({}),
    Entry<LevelLocker>({"class Renderer"}),
    Entry<CutscenePage>({}),
    Entry<BossRockThrower>({}),
    Entry<PlayerCollideSwitch>({}),
    Entry<BossDoorTrigger>({}),
    Entry<BossCore>({}),
    Entry<CreditsCutscenePage>({}),
    Entry<BossFallingRock>({}),
    Entry<EnemyReturn>({}),
  };
}

}  // namespace

// Built on the first call, so it is ready whichever code asks first, and const from then on. That
// matters because FindComponentType keeps pointers to the elements, which a growing vector would
// invalidate.
const std::vector<ComponentTypeInfo>& ComponentTypeList() {
  static const std::vector<ComponentTypeInfo> list = BuildTypeList();
  return list;
}

// Expects the full name, case included: "class Bullet" is found, while "Bullet" gives nullptr, as
// does an unknown name. The pointer returned belongs to the table and lasts until the program
// shuts down, so callers must not delete it.
const ComponentTypeInfo* FindComponentType(const std::string& typeName) {
  static const std::unordered_map<std::string, const ComponentTypeInfo*> index = [] {
    std::unordered_map<std::string, const ComponentTypeInfo*> byName;
    // emplace leaves an existing key alone, so the first entry of a name wins. The loop must go by
    // reference, since a pointer to a copy would dangle after its pass.
    for (const ComponentTypeInfo& info : ComponentTypeList()) byName.emplace(info.typeName, &info);
    return byName;
  }();
  auto it = index.find(typeName);
  return it == index.end() ? nullptr : it->second;
}

// Orders two names by their bytes and is false for equal ones, as std::sort requires of a
// comparison. Both pointers must be non-null and zero-terminated. Bytes count as unsigned, so one
// above 127 sorts after ASCII. Capitals come before small letters: "NPC" precedes "NextLevelArea"
// because P is 80 and e is 101.
bool CompareTypeNames(const char* a, const char* b) {
  const auto* x = reinterpret_cast<const unsigned char*>(a);
  const auto* y = reinterpret_cast<const unsigned char*>(b);
  while (*x && *x == *y) {
    ++x;
    ++y;
  }
  // For "Boss" and "BossCore" the loop stops at the first one's terminator, and 0 < 67 puts the
  // shorter name first.
  return *x < *y;
}

void RegisterComponentTypes() {
  // Clearing first lets a repeated call rebuild the lists rather than double them.
  componentTypeNames.clear();
  componentShortNames.clear();
  componentFileMap.clear();
  for (const ComponentTypeInfo& info : ComponentTypeList()) {
    componentTypeNames.push_back(info.typeName);
    const char* shortName = info.typeName + kTypePrefixLength;
    componentShortNames.push_back(shortName);
    componentFileMap[std::string(shortName) + kComponentSourceExtension] = info.typeName;
  }
  // Without the comparison function std::sort would order the pointers by address rather than by
  // text. Only the pointers in this list move; the table keeps its own order.
  std::sort(componentTypeNames.begin(), componentTypeNames.end(), CompareTypeNames);
  // With the same prefix cut from each name, this gives the same order, so index i means the same
  // type in both lists.
  std::sort(componentShortNames.begin(), componentShortNames.end(), CompareTypeNames);
}
