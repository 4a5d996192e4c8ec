/*
 * Ends the level once, when a contact supplies both a reason to fire and a Player. Those finds
 * last for one step, because Update wipes them, while fired_ stays set and blocks later contacts.
 */
#include "gamefiles/levelobjects/nextlevelarea.h"

#include "gamefiles/characters/player.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/serialization.h"
#include "physics/collider.h"
#include "components/soundplayer.h"
#include "ui/levelfadetransitor.h"

std::string NextLevelArea::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool NextLevelArea::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  return true;
}

void NextLevelArea::Fields(FieldVisitor& v) {
  v.Field("Hand over", handOver_);
  v.Field("Delay", delay_, {.hiddenWhen = &handOver_});
}

Component* NextLevelArea::Clone() { return new NextLevelArea(*this); }

void NextLevelArea::OnInit() { soundPlayer_ = owner->GetComponent<SoundPlayer>(); }

void NextLevelArea::Update() {
  // Without this reset, two touches in different steps would count as a pair.
  contactSeen_ = false;
  foundPlayer_ = nullptr;
}

void NextLevelArea::OnCollide(CollisionInfo& info) {
  if (fired_) return;
  GameObject* other = info.other ? info.other->owner : nullptr;
  if (other == nullptr) return;
  // Body and mask arriving together make two contacts in one step.
  bool firing = contactSeen_;
  contactSeen_ = true;
  if (other->CompareTag("FacedPlayer")) {
    // The tagged object does not have to hold the Player itself; its parent is searched for one.
    Transform* parent = other->transform.parent;
    if (parent && parent->owner)
      if (Player* player = parent->owner->GetComponent<Player>()) foundPlayer_ = player;
    firing = true;
  }
  if (Player* player = other->GetComponent<Player>()) {
    // The bare body leads on as well: the next level brings the mask back to it.
    foundPlayer_ = player;
    firing = true;
  }
  // Two contacts without a Player between them also set firing, but there would be nobody to save.
  if (!firing || foundPlayer_ == nullptr) return;
  // The mode data is saved before the level's end is set in motion.
  foundPlayer_->SaveModeData();
  if (soundPlayer_) soundPlayer_->Play(0);
  LevelFadeTransitor::EndLevel(handOver_);
  fired_ = true;
}
