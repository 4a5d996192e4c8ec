/*
 * Supplies what hazards share: a memory of recent hits, the choice of who takes the damage, and a
 * named field block that derived obstacles embed in their own text. A hazard asks Contains before
 * Add, and lets entries expire through Advance.
 */
#include "gamefiles/levelobjects/obstacle.h"

#include <algorithm>

#include "gamefiles/characters/character.h"
#include "gamefiles/characters/mask.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"

bool RecentHits::Contains(const GameObject* object) const {
  return std::find(objects.begin(), objects.end(), object) != objects.end();
}

// Does not check for duplicates. Both vectors grow together, because index i must mean the same
// hit in each.
void RecentHits::Add(GameObject* object) {
  objects.push_back(object);
  timers.push_back(0.0f);
}

void RecentHits::Advance(float dt, float interval) {
  // Compacts in place and keeps the order; kept never passes i, so no unread entry is overwritten.
  // With an interval of 1 and dt of 0.25, timers 0.75 and 0.25 become 1 and 0.5: the first is
  // dropped and the second moves to index 0.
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

// Obstacle's own list, also the base block of the obstacles built on it.
std::string Obstacle::ObstacleBlock() {
  // The qualified call bypasses virtual dispatch, so a derived class's Fields does not end up in
  // this block.
  return std::string(Obstacle::TypeName) + "\n" + WriteFieldList([this](FieldVisitor& v) { Obstacle::Fields(v); });
}

bool Obstacle::ReadObstacleBlock(std::istream& stream) {
  std::string line;
  ReadValueLine(stream, line);
  // On a mismatch the name line has already been consumed.
  if (line != Obstacle::TypeName) return false;
  return ReadFieldList(stream, [this](FieldVisitor& v) { Obstacle::Fields(v); });
}

std::string Obstacle::Serialize() { return ObstacleBlock(); }

bool Obstacle::Deserialize(std::istream& stream) {
  // Starts at the fields, so the type name line must have been read before this call.
  ReadFieldList(stream, [this](FieldVisitor& v) { Obstacle::Fields(v); });
  return true;
}

void Obstacle::Fields(FieldVisitor& v) {
  v.Field("Damage", damage_);
  v.Field("Time Between Damages", timeBetweenDamages_);
}

Component* Obstacle::Clone() { return new Obstacle(*this); }

void Obstacle::OnFree() { hits_.Clear(); }

void Obstacle::DrawInspector() {
  if (InspectFieldList([this](FieldVisitor& v) { Obstacle::Fields(v); })) OnInspectorChanged();
}
