#include "gamefiles/story/npc.h"

#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"

std::string NPC::Serialize() { return std::string(TypeName) + "\n" + WriteFields(name_, dialogueBoxName_); }

bool NPC::Deserialize(std::istream& stream) { return ReadFields(stream, name_, dialogueBoxName_); }

Component* NPC::Clone() { return new NPC(*this); }

void NPC::OnInit() {
  dialogueObject_ = GameObject::Find(dialogueBoxName_);
  dialogue_ = dialogueObject_ ? dialogueObject_->GetComponent<TriggerableInterface>() : nullptr;
}

void NPC::DrawInspector() {
  bool changed = InspectString("Name", name_);
  changed |= InspectString("Name of Dialogue Box", dialogueBoxName_);
  if (changed) OnInspectorChanged();
}
