#include "gamefiles/levelobjects/obstacle.h"

#include <algorithm>

#include "gamefiles/characters/character.h"
#include "gamefiles/characters/mask.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"

bool RecentHits::Contains(const GameObject* object) const {
  return std::find(objects.begin(), objects.end(), object) != objects.end();
}

void RecentHits::Add(GameObject* object) {
  objects.push_back(object);
  timers.push_back(0.0f);
}

void RecentHits::Advance(float dt, float interval) {
  size_t kept = 0;
  for (size_t i = 0; i < objects.size(); ++i) {
    timers[i] += dt;
    if (timers[i] >= interval) continue;
    objects[kept] = objects[i];
    timers[kept] = timers[i];
    ++kept;
  }
  objects.resize(kept);
  timers.resize(kept);
}

void RecentHits::Clear() {
  objects.clear();
  timers.clear();
}

void DamageTouchedObject(GameObject* object, float damage) {
  if (object == nullptr) return;
  Character* target = object->GetComponent<Mask>();
  if (target == nullptr) target = object->GetComponent<Character>();
  if (target == nullptr && object->transform.parent && object->transform.parent->owner)
    target = object->transform.parent->owner->GetComponent<Character>();
  if (target) target->TakeDamage(damage, nullptr, true);
}

std::string Obstacle::ObstacleBlock() {
  return std::string(Obstacle::TypeName) + "\n" + WriteFields(damage_, timeBetweenDamages_);
}

bool Obstacle::ReadObstacleBlock(std::istream& stream) {
  std::string line;
  ReadValueLine(stream, line);
  if (line != Obstacle::TypeName) return false;
  return ReadFields(stream, damage_, timeBetweenDamages_);
}

std::string Obstacle::Serialize() { return ObstacleBlock(); }

bool Obstacle::Deserialize(std::istream& stream) {
  ReadFields(stream, damage_, timeBetweenDamages_);
  return true;
}

Component* Obstacle::Clone() { return new Obstacle(*this); }

void Obstacle::OnFree() { hits_.Clear(); }

void Obstacle::DrawInspector() {
  bool changed = InspectFloat("Damage", damage_);
  changed |= InspectFloat("Time Between Damages", timeBetweenDamages_);
  if (changed) OnInspectorChanged();
}
