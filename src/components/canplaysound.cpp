/*
 * Finds sound identifier lists by type name. A mix-in object is cross-cast to Component to get
 * that name, so one that is not a Component yields null.
 */
#include "components/canplaysound.h"

#include "objects/component.h"

SoundIdentifierList* FindSoundIdentifiers(const std::string& typeName) {
  if (typeName == "class FadingButton") return &buttonSoundIdentifiers;
  for (const SoundIdentifierTable& table : soundIdentifierTables) {
    if (typeName == table.typeName) return table.identifiers;
  }
  return nullptr;
}

SoundIdentifierList* CanPlaySound::GetSoundIdentifiers() {
  const Component* component = dynamic_cast<const Component*>(this);
  return component ? FindSoundIdentifiers(component->typeName) : nullptr;
}
