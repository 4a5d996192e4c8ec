/*
 * Runs the end of the boss level as a one-way chain of states. OnInit leaves the core dormant, and
 * it does nothing until state_ is set to CoreAwake from outside. While awake, Update fits the hum
 * to the player's distance; the first contact then starts the win timer and the closing effects.
 * When the timer runs out, Update shows the win page or goes to the next scene.
 */
#include "gamefiles/boss/bosscore.h"

#include "components/animator.h"
#include "components/particle/particleemitter.h"
#include "graphics/camera.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/scenelist.h"
#include "objects/serialization.h"
#include "system/programstate.h"
#include "components/soundplayer.h"
#include "system/soundsystem.h"
#include "ui/buttoncallbacks.h"
#include "ui/levelfadetransitor.h"

namespace {

constexpr int kDeathSound = 0;
constexpr int kPulseSound = 1;

ParticleEmitter* EmitterNamed(Transform* root, const char* name) {
  Transform* found = root->FindByName(name);
  return found != nullptr && found->owner != nullptr ? found->owner->GetComponent<ParticleEmitter>()
                                                     : nullptr;
}

// Gives null both for a missing player and for an index outside its list, so callers need a single
// test.
SoundEntry* EntryOf(SoundPlayer* player, int index) {
  if (player == nullptr || index < 0 || index >= static_cast<int>(player->entries_.size()))
    return nullptr;
  return &player->entries_[index];
}

// Leaves a sound alone unless it is of the Interruptible type and has a channel.
void PauseIfInterruptible(SoundPlayer* player, int index) {
  SoundEntry* entry = EntryOf(player, index);
  if (entry == nullptr || entry->type != Interruptible || entry->channel.IsNone()) return;
  if (fmodSystem != nullptr) fmodSystem->SetPaused(entry->channel, true);
}

}  // namespace

std::string BossCore::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool BossCore::Deserialize(std::istream& stream) { return ReadFieldsOf(stream, *this); }

void BossCore::Fields(FieldVisitor& v) {
  v.Field("Time Before Win", timeBeforeWin_);
  v.Field("Max Sound Dist", maxSoundDist_);
  v.Field("Min Sound Dist", minSoundDist_);
}

Component* BossCore::Clone() { return new BossCore(*this); }

void BossCore::PlaySound(int index) {
  if (soundPlayer_ != nullptr) soundPlayer_->Play(index);
}

void BossCore::OnInit() {
  state_ = CoreDormant;
  emitter1_ = EmitterNamed(transform, "Emitter1");
  emitter2_ = EmitterNamed(transform, "Emitter2");
  animator_ = owner->GetComponent<Animator>();
  if (animator_ != nullptr) animator_->SwitchState(1);
  soundPlayer_ = owner->GetComponent<SoundPlayer>();
  // The hum is measured from this stored point, so later movement of the core does not change it.
  startPosition_ = transform->globalPosition;
  GameObject* player = GameObject::Find("Player");
  playerTransform_ = player != nullptr ? &player->transform : nullptr;
}

// A "Max Sound Dist" of 0 or less would divide by it: the hum is then full or silent by the
// "Min Sound Dist" test alone.
float BossCore::HumVolume(float distance) const {
  // With a maximum of 500 and a minimum of 100, a distance of 100 gives 1, 300 gives (500 - 300) /
  // 500 = 0.4 and 500 gives 0. The slope is measured from zero distance, so 101 gives about 0.8.
  if (distance >= maxSoundDist_) return 0.0f;
  if (distance <= minSoundDist_ || maxSoundDist_ <= 0.0f) return 1.0f;
  return (maxSoundDist_ - distance) / maxSoundDist_;
}

void BossCore::Update() {
  if (state_ == CoreAwake) {
    if (playerTransform_ == nullptr) return;
    // Signed: positive while the player is left of the core. To the right it is negative, which
    // HumVolume answers with full volume when both distances are positive.
    playerDistance_ = startPosition_.x - playerTransform_->globalPosition.x;
    SoundEntry* pulse = EntryOf(soundPlayer_, kPulseSound);
    if (pulse != nullptr && !pulse->channel.IsNone() && fmodSystem != nullptr)
      fmodSystem->SetVolume(pulse->channel, HumVolume(playerDistance_));
  } else if (state_ == CoreWinning) {
    winTimer_ -= fixedDeltaTime;
    if (winTimer_ > 0.0f) return;
    // Set before leaving the level, so the ending runs once even if Update is called again.
    state_ = CoreWon;
    PauseIfInterruptible(soundPlayer_, kDeathSound);
    // The win is said on the level's own page, whose button rolls the credits; a level without
    // one goes straight on.
    if (winScreenPage_ != nullptr)
      ShowWinScreen();
    else
      GoToNextScene();
  }
}

void BossCore::OnCollide(CollisionInfo& info) {
  // The state changes on the first contact, so further contacts cannot restart the timer or the
  // sounds.
  if (state_ != CoreAwake) return;
  state_ = CoreWinning;
  if (emitter1_ != nullptr) emitter1_->isEmitting = true;
  if (emitter2_ != nullptr) emitter2_->isEmitting = true;
  if (animator_ != nullptr) animator_->SwitchState(0);
  winTimer_ = timeBeforeWin_;
  PauseIfInterruptible(soundPlayer_, kPulseSound);
  PlaySound(kDeathSound);
  // The shake is given the same length as the wait before the win.
  Camera::Shake(20.0f, timeBeforeWin_, ShakeMode::Decaying);
  for (LevelFadeTransitor* fade : LevelFadeTransitorList) {
    fade->state_ = FadeFinalFadeIn;
    if (fade->owner != nullptr) fade->owner->SetActive(true, true);
  }
}
