/*
 * Exercises creating components from a class line such as "class Animator": which components one
 * call adds, in what order, and when it returns null. Every test builds throwaway objects, calls
 * AddComponentByName and then looks at the object's component list, mostly through TypeNames, so
 * extra, missing or reordered components show up as a plain list mismatch. The first tests use
 * fixed tables and hand-built objects, while the last walks ComponentTypeList(), so a newly
 * registered class is covered without an edit here. Objects are released with DeleteTree, which
 * must come after the last look at a component they own.
 */
#include "objects/addcomponentbyname.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/animator.h"
#include "components/environment/tilemaprenderer.h"
#include "components/fontrenderer.h"
#include "components/renderer.h"
#include "gamefiles/componentregistry.h"
#include "objects/gameobject.h"

namespace {

// Keeps the order in which the object holds its components, because the expectations below depend
// on order as well as content.
std::vector<std::string> TypeNames(const GameObject& object) {
  std::vector<std::string> names;
  for (const Component* component : object.components) names.push_back(component->typeName);
  return names;
}

// One class line and the complete component list expected after adding it to an empty object, with
// the requested class itself last.
struct ChainCase {
  const char* typeName;
  std::vector<std::string> expected;
};

// Each row starts from an empty object, so the list shows exactly what a single call added.
// Requirements come first and are followed through their own requirements: "class
// EnemySwingingHand" needs IKHandler, which needs Renderer and Animator, giving Renderer,
// Animator, IKHandler, EnemySwingingHand. The order belongs to each class and cannot be sorted:
// Switch has Renderer before AABBCollider, NPC the reverse. The rows from Player to LogDoor expect
// the class alone, so what a base class requires is not added for a class derived from it.
TEST(AddComponentByName, BuildsRequirementChainsInTableOrder) {
  // Every class with requirements, then classes whose bases have requirements of their own.
  const std::vector<ChainCase> cases = {
      {"class Animator", {"class Renderer", "class Animator"}},
      {"class Character", {"class Renderer", "class Animator", "class RigidBody2D", "class Character"}},
      {"class Bullet", {"class RigidBody2D", "class Bullet"}},
      {"class Switch", {"class Renderer", "class AABBCollider", "class Switch"}},
      {"class Mask", {"class RigidBody2D", "class Mask"}},
      {"class ChargeUI", {"class Renderer", "class ChargeUI"}},
      {"class MaskIconUI", {"class Renderer", "class MaskIconUI"}},
      {"class PlayerIconUI", {"class Renderer", "class PlayerIconUI"}},
      {"class MaskReticle", {"class Renderer", "class MaskReticle"}},
      {"class ChildKeyFrameAnimator", {"class Renderer", "class ChildKeyFrameAnimator"}},
      {"class WeightSwitch", {"class Renderer", "class AABBCollider", "class WeightSwitch"}},
      {"class ShootSwitch", {"class Renderer", "class AABBCollider", "class ShootSwitch"}},
      {"class Poison", {"class AABBCollider", "class Poison"}},
      {"class PoisonSwitch", {"class Renderer", "class AABBCollider", "class PoisonSwitch"}},
      {"class TimedSwitch", {"class Renderer", "class AABBCollider", "class TimedSwitch"}},
      {"class DownwardPetalGenerator", {"class TriggeredMovingPlatform", "class DownwardPetalGenerator"}},
      {"class LockedArea", {"class AABBCollider", "class LockedArea"}},
      {"class LimitedArea", {"class AABBCollider", "class LimitedArea"}},
      {"class DisplayAtHeightComponent", {"class Renderer", "class DisplayAtHeightComponent"}},
      {"class PlatformBloomingController", {"class Renderer", "class Animator", "class PlatformBloomingController"}},
      {"class FlowerMovingPlatform", {"class Renderer", "class Animator", "class FlowerMovingPlatform"}},
      {"class RandomAnimationStarter", {"class Renderer", "class Animator", "class RandomAnimationStarter"}},
      {"class Button", {"class RectCollider", "class Button"}},
      {"class Text", {"class FontRenderer", "class Text"}},
      {"class PoisonCloud", {"class Renderer", "class Animator", "class PoisonCloud"}},
      {"class Image", {"class RectCollider", "class Renderer", "class Image"}},
      {"class VineDoor", {"class Renderer", "class Animator", "class AABBCollider", "class VineDoor"}},
      {"class CustomCursor", {"class PointCollider", "class CustomCursor"}},
      {"class NPC", {"class AABBCollider", "class Renderer", "class NPC"}},
      {"class IKHandler", {"class Renderer", "class Animator", "class IKHandler"}},
      {"class EnemySwingingHand", {"class Renderer", "class Animator", "class IKHandler", "class EnemySwingingHand"}},
      {"class DialogueBox", {"class Renderer", "class DialogueBox"}},
      {"class UnlockModeSwitch", {"class AABBCollider", "class Renderer", "class UnlockModeSwitch"}},
      {"class FlowerTurretBullet", {"class CircleCollider", "class FlowerTurretBullet"}},
      {"class FriendAI", {"class Renderer", "class Animator", "class RigidBody2D", "class FriendAI"}},
      {"class SwitchToPlatformLinkGlower", {"class Renderer", "class Animator", "class SwitchToPlatformLinkGlower"}},
      {"class Fade", {"class Renderer", "class Fade"}},
      {"class LevelLocker", {"class Renderer", "class LevelLocker"}},
      {"class Player", {"class Player"}},
      {"class BasicEnemy", {"class BasicEnemy"}},
      {"class DivingEnemy", {"class DivingEnemy"}},
      {"class Boss", {"class Boss"}},
      {"class LogDoor", {"class LogDoor"}},
  };
  for (const ChainCase& c : cases) {
    GameObject* object = new GameObject("Chain");
    Component* created = AddComponentByName(c.typeName, object);
    // Stops the test here on null, since the next line dereferences the pointer.
    ASSERT_NE(created, nullptr) << c.typeName;
    EXPECT_EQ(created->typeName, c.typeName);
    // The returned pointer must be the requested component, which is appended last, and not one of
    // the requirements made on the way.
    EXPECT_EQ(object->components.back(), created);
    EXPECT_EQ(TypeNames(*object), c.expected) << c.typeName;
    GameObject::DeleteTree(object);
  }
}

// The whole class line has to match: a missing "class " prefix, a different letter case or one
// trailing space is enough for a refusal, and so is a well-formed line like "class Collider".
TEST(AddComponentByName, RefusesUnknownNamesWithoutSideEffects) {
  GameObject* object = new GameObject("Unknown");
  for (const char* name : {"Animator", "class animator", "class Animator ", "class Collider",
                           "class Movable", "class InteractableUI", "", "class "}) {
    EXPECT_EQ(AddComponentByName(name, object), nullptr) << name;
  }
  // All the names were tried on this same object, so one check after the loop shows that none of
  // them left a component behind.
  EXPECT_TRUE(object->components.empty());
  EXPECT_EQ(AddComponentByName("class Animator", nullptr), nullptr);
  GameObject::DeleteTree(object);
}

// Two different type tests are at work. A requirement is met by a derived component, so a
// TilemapRenderer spares Animator a separate Renderer. The refusal of a second component compares
// the exact class, so a FontRenderer does not stop "class Renderer" from being added.
TEST(AddComponentByName, SubclassesMeetRequirementsButNotTheExactNameRefusal) {
  GameObject* tilemap = new GameObject("Tilemap");
  tilemap->AddComponent<TilemapRenderer>();
  ASSERT_NE(AddComponentByName("class Animator", tilemap), nullptr);
  EXPECT_EQ(TypeNames(*tilemap), (std::vector<std::string>{"class TilemapRenderer", "class Animator"}));
  GameObject::DeleteTree(tilemap);

  // An Animator there already: its missing Renderer is still made, the Animator is refused.
  GameObject* animated = new GameObject("Animated");
  // The templated AddComponent adds just the Animator, without its Renderer, which is how the
  // object gets into this incomplete state.
  animated->AddComponent<Animator>();
  // A null result therefore does not prove the object is unchanged: requirements are made before
  // the duplicate is refused, and the Renderer ends up behind the Animator.
  EXPECT_EQ(AddComponentByName("class Animator", animated), nullptr);
  EXPECT_EQ(TypeNames(*animated), (std::vector<std::string>{"class Animator", "class Renderer"}));
  GameObject::DeleteTree(animated);

  GameObject* text = new GameObject("Text");
  text->AddComponent<FontRenderer>();
  ASSERT_NE(AddComponentByName("class Renderer", text), nullptr);
  EXPECT_EQ(TypeNames(*text), (std::vector<std::string>{"class FontRenderer", "class Renderer"}));
  GameObject::DeleteTree(text);

  // Derivation counts in one direction only: a plain Renderer does not meet Text's need for a
  // FontRenderer, so one is added next to it.
  GameObject* plain = new GameObject("Plain");
  plain->AddComponent<Renderer>();
  ASSERT_NE(AddComponentByName("class Text", plain), nullptr);
  EXPECT_EQ(TypeNames(*plain),
            (std::vector<std::string>{"class Renderer", "class FontRenderer", "class Text"}));
  GameObject::DeleteTree(plain);
}

// The first line a component serializes must be the same string that creates it, or a saved block
// could not be turned back into its class by name.
TEST(AddComponentByName, EveryListedClassIsCreatableAndWritesItsOwnClassLine) {
  for (const ComponentTypeInfo& info : ComponentTypeList()) {
    GameObject* object = new GameObject("Every");
    Component* created = AddComponentByName(info.typeName, object);
    ASSERT_NE(created, nullptr) << info.typeName;
    EXPECT_EQ(created->typeName, info.typeName);
    const std::string text = created->Serialize();
    // Takes the text before the first newline; with no newline at all, find gives npos and the
    // whole text is compared.
    EXPECT_EQ(text.substr(0, text.find('\n')), info.typeName);
    GameObject::DeleteTree(object);
  }
}

}  // namespace
