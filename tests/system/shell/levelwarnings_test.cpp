#include "system/shell/levelwarnings.h"

#include <gtest/gtest.h>

#include "components/animator.h"
#include "components/renderer.h"
#include "gamefiles/scenery/backgroundparallaxscroller.h"
#include "graphics/texture.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "physics/aabbcollider.h"

namespace {

int LinesNaming(const std::string& name) {
  int count = 0;
  for (const std::string& line : debugConsoleLog) count += line.find("\"" + name + "\"") != std::string::npos;
  return count;
}

// A trigger child left at tag None and an animator state without texture (on a renderer without
// one) are each said once; a tagged collider and a collider that meets nothing are not.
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

GameObject* TexturedChild(GameObject* root, const std::string& name, int32_t layer, Texture* texture) {
  GameObject* object = new GameObject(name);
  object->layerID = layer;
  object->AddComponent<Renderer>()->texture_ = texture;
  root->transform.AddChild(object);
  return object;
}

// With backdrops in layers 1 and 3, a textured piece with a collider in layer 0 or 3 is said to
// be covered; one in layer 6, one without a collider, one without a texture and the backdrops are
// not. A scene without backdrops says nothing of layers.
TEST(LevelWarnings, APieceWithAColliderUnderABackdropIsSaid) {
  Texture texture("Resource Files\\Textures\\default_texture.dds");
  GameObject* root = new GameObject("Level");
  TexturedChild(root, "Far", 1, &texture)->AddComponent<BackgroundParallaxScroller>();
  TexturedChild(root, "Near", 3, &texture)->AddComponent<BackgroundParallaxScroller>();
  TexturedChild(root, "Gate", 0, &texture)->AddComponent<AABBCollider>();
  TexturedChild(root, "Pad", 3, &texture)->AddComponent<AABBCollider>();
  TexturedChild(root, "Lift", 6, &texture)->AddComponent<AABBCollider>();
  TexturedChild(root, "Decor", 0, &texture);
  GameObject* area = new GameObject("Area");
  area->AddComponent<AABBCollider>();
  root->transform.AddChild(area);

  debugConsoleLog.clear();
  WarnAboutSilentRules(root);
  EXPECT_EQ(LinesNaming("Gate"), 1);
  EXPECT_EQ(LinesNaming("Pad"), 1);
  EXPECT_EQ(debugConsoleLog.size(), 2u);
  GameObject::DeleteTree(root);

  GameObject* menu = new GameObject("Menu");
  TexturedChild(menu, "Button", 0, &texture)->AddComponent<AABBCollider>();
  debugConsoleLog.clear();
  WarnAboutSilentRules(menu);
  EXPECT_TRUE(debugConsoleLog.empty());
  GameObject::DeleteTree(menu);
}

}  // namespace
