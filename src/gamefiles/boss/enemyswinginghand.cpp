/*
 * Keeps the arm's segments facing the same way as the boss and resets the arm after an animation.
 * OnInit collects the first child of each tagged segment, and Update rewrites their scales every
 * tick from the boss's scale and mirrorFactor_. Once the arm's animator has stopped, its state and
 * those of the key frame animators go back to 0 together.
 */
#include "gamefiles/boss/enemyswinginghand.h"

#include <cmath>

#include "components/animator.h"
#include "components/childkeyframeanimator.h"
#include "components/ikhandler.h"
#include "objects/gameobject.h"
#include "objects/objectregistry.h"

std::string EnemySwingingHand::Serialize() { return std::string(TypeName) + "\n"; }

bool EnemySwingingHand::Deserialize(std::istream& stream) { return true; }

Component* EnemySwingingHand::Clone() { return new EnemySwingingHand(*this); }

void EnemySwingingHand::OnInit() {
  armIK_ = owner->GetComponent<IKHandler>();
  segments_.clear();
  segmentAnimators_.clear();
  for (GameObject* segment : objectsByTag[Tag("IKSegment")]) {
    if (segment == nullptr || segment->transform.children.empty()) continue;
    Transform* child = segment->transform.children.front();
    segments_.push_back(child);
    Animator* animator = child->owner != nullptr ? child->owner->GetComponent<Animator>() : nullptr;
    // A null is stored too, which keeps this list index for index in line with segments_; users
    // have to check for it.
    segmentAnimators_.push_back(animator);
    if (animator != nullptr) animator->Play();
  }
  bossTransform_ = transform->parent;
  mirrorFactor_ = 1.0f;
}

void EnemySwingingHand::Update() {
  if (bossTransform_ != nullptr) {
    const float sign = bossTransform_->globalScale.x < 0.0f ? -1.0f : 1.0f;
    for (Transform* segment : segments_) {
      const vec2 scale = segment->localScale;
      // fabs drops the sign written on the last tick, so the segments do not flip back and forth.
      // For a mirrored boss on guard, a scale of 2 gives -1 * 2 * -1 = 2.
      segment->SetLocalScale(sign * std::fabs(scale.x) * mirrorFactor_, scale.y);
    }
  }
  Animator* armAnimator = armIK_ != nullptr ? armIK_->ownAnimator : nullptr;
  if (armAnimator == nullptr || armAnimator->playing) return;
  armState_ = 0;
  armAnimator->SwitchState(0);
  for (ChildKeyFrameAnimator* keyFramer : armIK_->childKeyFrameAnimators)
    if (keyFramer != nullptr) keyFramer->currentState = 0;
}
