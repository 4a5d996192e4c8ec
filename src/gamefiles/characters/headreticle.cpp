/*
 * Moves a head marker to the keyframed spot where the followed head is drawn. OnInit caches the
 * mask's keyframer and the player's parts; each LateUpdate then reads the followed object from the
 * effect on the same owner and works out the offset from the body's current animation frame.
 */
#include "gamefiles/characters/headreticle.h"

#include "components/animator.h"
#include "components/childkeyframeanimator.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/effects/vfxplayer.h"
#include "objects/gameobject.h"

namespace {
constexpr int kBodyHeadState = 4;
}

std::string HeadReticle::Serialize() { return std::string(TypeName) + "\n"; }

bool HeadReticle::Deserialize(std::istream&) { return true; }

Component* HeadReticle::Clone() { return new HeadReticle(*this); }

void HeadReticle::OnInit() {
  if (GameObject* mask = GameObject::Find("Mask")) maskKeyframer_ = mask->GetComponent<ChildKeyFrameAnimator>();
  if (GameObject* player = GameObject::Find("Player")) {
    player_ = player->GetComponent<Player>();
    playerAnimator_ = player->GetComponent<Animator>();
  }
}

void HeadReticle::LateUpdate() {
  VfxPlayer* effect = owner->GetComponent<VfxPlayer>();
  GameObject* followed = effect != nullptr && effect->followed_ != nullptr ? effect->followed_->owner : nullptr;
  if (followed == nullptr || maskKeyframer_ == nullptr) return;
  if (followed->name == "PlayerHead") {
    // A player without hit points left gives no new position: the marker stays where it was.
    if (player_ == nullptr || playerAnimator_ == nullptr || !(player_->maxHp_ > player_->damageTaken_)) return;
    const vec2 offset = maskKeyframer_->GetKeyFramePosition(player_->currentForm_, playerAnimator_->currentFrame);
    const Transform& body = *player_->transform;
    // The offset is a share of the body's scale: 0.25 on a scale of 200 moves the marker 50 units,
    // and a negative scale mirrors it.
    transform->SetPosition(body.globalPosition.x + body.globalScale.x * offset.x,
                           body.globalPosition.y + body.globalScale.y * offset.y);
    return;
  }
  if (followed->name != "CharacterHead" || followed->transform.parent == nullptr) return;
  Transform& body = *followed->transform.parent;
  vec2 offset{0.0f, 0.0f};
  Animator* bodyAnimator = body.owner->GetComponent<Animator>();
  if (maskKeyframer_->states.size() > kBodyHeadState && bodyAnimator != nullptr &&
      kBodyHeadState < static_cast<int>(bodyAnimator->states.size())) {
    const AnimatorState& state = bodyAnimator->states[kBodyHeadState];
    const int frame = bodyAnimator->currentFrame;
    // Keyframes count from the state's first frame: with startFrame 12, frame 14 reads keyframe 2.
    // Outside the state the zero offset leaves the marker on the body's centre.
    if (frame >= state.startFrame && frame <= state.endFrame) {
      offset = maskKeyframer_->GetKeyFramePosition(kBodyHeadState, frame - state.startFrame);
    }
  }
  transform->SetPosition(body.globalPosition.x + body.globalScale.x * offset.x,
                         body.globalPosition.y + body.globalScale.y * offset.y);
}
