/*
 * Stores a character's name and the name of its dialogue box, and looks the box up in OnInit so
 * that other code can trigger it.
 */
#include "gamefiles/story/npc.h"

#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"

std::string NPC::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool NPC::Deserialize(std::istream& stream) { return ReadFieldsOf(stream, *this); }

void NPC::Fields(FieldVisitor& v) {
  v.Field("Name", name_);
  v.Field("Name of Dialogue Box", dialogueBoxName_);
}

Component* NPC::Clone() { return new NPC(*this); }

void NPC::OnInit() {
  dialogueObject_ = GameObject::Find(dialogueBoxName_);
  // Stays null when the object is missing or has no triggerable component.
  dialogue_ = dialogueObject_ ? dialogueObject_->GetComponent<TriggerableInterface>() : nullptr;
}
