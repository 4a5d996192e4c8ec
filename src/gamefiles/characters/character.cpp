/*
 * Gives every body its hit points, facing and links to sibling components. Its text block holds
 * one value, and derived classes append that block to their own and read it back with
 * ReadCharacterBlock.
 */
#include "gamefiles/characters/character.h"

#include "components/animator.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "physics/collider.h"
#include "physics/rigidbody2d.h"

std::string Character::Serialize() { return CharacterBlock(); }

// Character's own list, also the base block of the characters built on it.
std::string Character::CharacterBlock() {
  // The qualified call bypasses virtual dispatch; a derived class's Fields override would
  // otherwise write its whole list into this block.
  return std::string(TypeName) + "\n" + WriteFieldList([this](FieldVisitor& v) { Character::Fields(v); });
}

bool Character::Deserialize(std::istream& stream) {
  return ReadFieldList(stream, [this](FieldVisitor& v) { Character::Fields(v); });
}

void Character::Fields(FieldVisitor& v) { v.Field("Max Hp", maxHp_); }

bool Character::ReadCharacterBlock(std::istream& stream) {
  std::string line;
  ReadValueLine(stream, line);
  if (line.size() > 256) line.resize(256);
  // A line that is not the class name counts as success: the line is consumed and maxHp_ keeps its
  // value.
  if (line != TypeName) return true;
  return Character::Deserialize(stream);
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
  if (InspectFieldList([this](FieldVisitor& v) { Character::Fields(v); })) OnInspectorChanged();
}
