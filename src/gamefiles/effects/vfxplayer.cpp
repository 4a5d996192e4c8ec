/*
 * Runs one effect copy from waking to sleep. OnInit caches the sibling components and the rest
 * pose, Play activates the owner and starts animation and sound, and Update tracks the followed
 * transform until the animator stops. The owner's active flag doubles as the busy mark that the
 * manager tests when it looks for a free copy.
 */
#include "gamefiles/effects/vfxplayer.h"

#include "components/animator.h"
#include "graphics/camera.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/serialization.h"
#include "components/soundplayer.h"

std::string VfxPlayer::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool VfxPlayer::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  return true;
}

void VfxPlayer::Fields(FieldVisitor& v) { v.Field("Follow Cam Scale", followCamScale_); }

Component* VfxPlayer::Clone() { return new VfxPlayer(*this); }

void VfxPlayer::OnInit() {
  animator_ = owner->GetComponent<Animator>();
  soundPlayer_ = owner->GetComponent<SoundPlayer>();
  restScale_ = transform->globalScale;
  restRotation_ = transform->globalRotation;
}

void VfxPlayer::Play(int animatorState, Transform* follow) {
  followed_ = follow;
  owner->SetActive(true, true);
  if (animator_) {
    animator_->SwitchState(animatorState);
    animator_->Play();
  }
  // Copies carry their prefab root's name; the name picks the sound.
  int sound = -1;
  if (owner->name == "SmallHitEffect") sound = 0;
  else if (owner->name == "HitEffect") sound = 1;
  else if (owner->name == "CheckpointEffect") sound = 2;
  else if (owner->name == "UtilityBulletEffect") sound = 3;
  if (sound >= 0 && soundPlayer_) soundPlayer_->Play(sound);
}

void VfxPlayer::Update() {
  if (animator_ && !animator_->playing) {
    owner->SetActive(false, true);
    transform->SetScale(restScale_);
    transform->SetRotation(restRotation_);
    return;  // asleep at its rest scale
  }
  if (followed_) transform->SetPosition(followed_->globalPosition);
  // Dividing by the zoom cancels the camera's magnification: a rest scale of 1 at zoom 2 becomes
  // 0.5. A zoom of zero leaves the scale as it was.
  if (followCamScale_ && Camera::zoom != 0.0f)
    transform->SetScale(restScale_.x / Camera::zoom, restScale_.y / Camera::zoom);
}
