#include "system/levelwarnings.h"

#include <gtest/gtest.h>

#include "components/animator.h"
#include "components/renderer.h"
#include "objects/debugconsole.h"
#include "objects/gameobject.h"
#include "physics/aabbcollider.h"

namespace {

int LinesNaming(const std::string& name) {
  int count = 0;
  for (const std::string& line : debugConsoleLog) count += line.find("\"" + name + "\"") != std::string::npos;
  return count;
}

// A trigger child left at tag None and an animator state without texture (on a renderer without
// one) are each said once;
// a tagged collider and a collider that meets nothing are not.
TEST(LevelWarnings, SilentRulesAreSaidOncePerObject) {
  GameObject* root = new GameObject("Level");
  GameObject* enemy = new GameObject("Enemy");
  enemy->tag = "Enemy";
  enemy->AddComponent<AABBCollider>()->tags = {Tag("Player")};
  root->transform.AddChild(enemy);
  GameObject* trigger = new GameObject("Attack Region");
  AABBCollider* box = trigger->AddComponent<AABBCollider>();
  box->tags = {Tag("Player"), Tag("Mask")};
  enemy->transform.AddChild(trigger);
  GameObject* area = new GameObject("Area");
  area->AddComponent<AABBCollider>();
  root->transform.AddChild(area);
  GameObject* sprite = new GameObject("Sprite");
  sprite->AddComponent<Animator>()->SetUp(3, 2, 2, 0.0f);
  root->transform.AddChild(sprite);
  // A state without texture shows the renderer's own: nothing vanishes.
  GameObject* cloud = new GameObject("Cloud");
  Texture* own = reinterpret_cast<Texture*>(0x100);
  cloud->AddComponent<Renderer>()->texture_ = own;
  cloud->AddComponent<Animator>();
  root->transform.AddChild(cloud);

  debugConsoleLog.clear();
  WarnAboutSilentRules(root);
  EXPECT_EQ(LinesNaming("Attack Region"), 1);
  EXPECT_EQ(LinesNaming("Sprite"), 1);
  EXPECT_EQ(LinesNaming("Enemy"), 0);
  EXPECT_EQ(LinesNaming("Area"), 0);
  EXPECT_EQ(LinesNaming("Cloud"), 0);
  EXPECT_EQ(debugConsoleLog.size(), 2u);
  debugConsoleLog.clear();
  GameObject::DeleteTree(root);
}

}  // namespace
