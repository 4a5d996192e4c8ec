/*
 * Damages an object on contact and then ignores it while hits_ still lists it; OnCollide adds
 * entries and Update advances their time.
 */
#include "gamefiles/levelobjects/spike.h"

#include "objects/gameobject.h"
#include "physics/collider.h"
#include "system/programstate.h"

std::string Spike::Serialize() { return std::string(TypeName) + "\n" + ObstacleBlock(); }

bool Spike::Deserialize(std::istream& stream) {
  ReadObstacleBlock(stream);
  return true;
}

Component* Spike::Clone() { return new Spike(*this); }

void Spike::OnCollide(CollisionInfo& info) {
  GameObject* other = info.other ? info.other->owner : nullptr;
  if (other == nullptr || hits_.Contains(other)) return;
  // Recorded before the damage, so further contacts return above.
  hits_.Add(other);
  DamageTouchedObject(other, damage_);
}

void Spike::Update() { hits_.Advance(fixedDeltaTime, timeBetweenDamages_); }
