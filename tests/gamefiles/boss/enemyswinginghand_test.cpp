/*
 * Checks that the sprite under an arm segment takes its horizontal sign from the boss's scale
 * multiplied by mirrorFactor_: -1 with 1 gives negative, -1 with -1 positive, 1 with 1 positive.
 */
#include "gamefiles/boss/enemyswinginghand.h"

#include <gtest/gtest.h>

#include "components/animator.h"
#include "components/renderer.h"
#include "objects/gameobject.h"

namespace {

TEST(EnemySwingingHand, SegmentsMirrorWithTheBossAndFlipDuringAGuard) {
  GameObject* boss = new GameObject("Boss");
  GameObject* arm = new GameObject("IKTest");
  boss->transform.AddChild(arm);
  EnemySwingingHand* hand = arm->AddComponent<EnemySwingingHand>();
  GameObject* segment = new GameObject("Segment", "IKSegment", 0x400000, true, true, 0);
  GameObject* sprite = new GameObject("Sprite");
  segment->transform.AddChild(sprite);
  sprite->AddComponent<Renderer>();
  Animator* spriteAnimator = sprite->AddComponent<Animator>();
  spriteAnimator->Reset();
  // The segment is already built here, as the hand's list is expected to hold it once Init
  // returns.
  arm->Init();
  ASSERT_EQ(hand->segments_.size(), 1u);
  EXPECT_EQ(hand->segmentAnimators_[0], spriteAnimator);

  boss->transform.SetScale(-1.0f, 1.0f);
  hand->Update();
  EXPECT_LT(sprite->transform.localScale.x, 0.0f);
  hand->mirrorFactor_ = -1.0f;  // guarding
  hand->Update();
  EXPECT_GT(sprite->transform.localScale.x, 0.0f);
  boss->transform.SetScale(1.0f, 1.0f);
  hand->mirrorFactor_ = 1.0f;
  hand->Update();
  EXPECT_GT(sprite->transform.localScale.x, 0.0f);
  GameObject::DeleteTree(boss);
  // The segment is not a child of the boss, so it needs its own delete.
  GameObject::DeleteTree(segment);
}

}  // namespace
