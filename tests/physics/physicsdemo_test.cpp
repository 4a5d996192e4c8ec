// The demo scene's bodies fall onto the ground and the ledge and come to rest; its sprites animate.
#include <gtest/gtest.h>

#include "support/cacheguard.h"
#include "components/animator.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/scene.h"
#include "physics/collisionpass.h"
#include "physics/forcemanager.h"
#include "physics/rigidbody2d.h"
#include "physics/worldstep.h"
#include "support/gltestcontext.h"
#include "system/programstate.h"

namespace {

TEST(PhysicsDemoScene, BodiesLandAndRestAndSpritesAnimate) {
  // Textures upload only with a context; without one every sprite would log its texture.
  GLTestContext gl;
  ASSERT_TRUE(gl.Ok());
  CacheGuard caches;  // the scene's textures
  fixedDeltaTime = 1.0f / 60.0f;
  const size_t logged = debugConsoleLog.size();
  Scene* scene = ImportScene("Resource Files\\Scenes\\PhysicsDemo.scn");
  ASSERT_NE(scene, nullptr);
  // Only texture uploads may complain here (tests have no GL context): every value reads.
  for (size_t i = logged; i < debugConsoleLog.size(); ++i) {
    EXPECT_NE(debugConsoleLog[i].find("no GL context"), std::string::npos) << debugConsoleLog[i];
  }
  GameObject* root = scene->root;
  root->Init();
  GameObject* box = GameObject::Find("Falling Box 2");
  GameObject* ledgeBox = GameObject::Find("Falling Box 4");
  GameObject* sprite = GameObject::Find("Looping Sprite");
  ASSERT_TRUE(box && ledgeBox && sprite);
  Animator* animator = sprite->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);

  float highest = -1e9f;
  int bounces = 0;
  float previousVelocity = 0.0f;
  std::vector<int> frames;
  for (int step = 0; step < 600; ++step) {
    StepWorld(root);
    const float velocity = box->GetComponent<RigidBody2D>()->velocity.y;
    if (previousVelocity < 0.0f && velocity > 0.0f) ++bounces;
    previousVelocity = velocity;
    if (step > 0 && box->transform.globalPosition.y > highest) highest = box->transform.globalPosition.y;
    if (frames.empty() || frames.back() != animator->currentFrame) frames.push_back(animator->currentFrame);
  }
  // Resting 0.01 above the ground's top (-270) and the ledge's top (-105), half a box (35) up.
  EXPECT_NEAR(box->transform.globalPosition.y, -270.0f + 35.01f, 0.05f);
  EXPECT_NEAR(ledgeBox->transform.globalPosition.y, -105.0f + 35.01f, 0.05f);
  EXPECT_GE(bounces, 1);
  EXPECT_GE(frames.size(), 8u);
  EXPECT_EQ(frames[1], 1);

  ClearCollisionTagPairs();
  ForceManager::Clear();
  delete scene;
}

}  // namespace
