#include "gamefiles/characters/character.h"

#include "components/animator.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "physics/collider.h"
#include "physics/rigidbody2d.h"

std::string Character::Serialize() { return CharacterBlock(); }

std::string Character::CharacterBlock() const {
  return std::string(TypeName) + "\n" + WriteFields(maxHp_);
}

bool Character::Deserialize(std::istream& stream) { return ReadFields(stream, maxHp_); }

bool Character::ReadCharacterBlock(std::istream& stream) {
  std::string line;
  ReadValueLine(stream, line);
  if (line.size() > 256) line.resize(256);
  if (line != TypeName) return true;
  return ReadFields(stream, maxHp_);
}

Component* Character::Clone() { return new Character(*this); }

void Character::ResetCharacter() {
  if (owner != nullptr) {
    animator_ = owner->GetComponent<Animator>();
    rigidBody_ = owner->GetComponent<RigidBody2D>();
  }
  facing_ = 1.0f;
  damageTaken_ = 0.0f;
}

void Character::Reset() { ResetCharacter(); }

void Character::OnInit() {
  if (owner != nullptr) collider_ = owner->GetComponent<Collider>();
}

void Character::DrawInspector() {
  if (InspectFloat("Max Hp", maxHp_)) OnInspectorChanged();
}
