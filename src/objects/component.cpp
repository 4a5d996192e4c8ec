#include "objects/component.h"

#include <utility>

#include "objects/fieldlines.h"
#include "objects/gameobject.h"

Component::~Component() = default;

std::string Component::Serialize() { return "class Component\n" + FieldLines::WriteBool(enabled); }

bool Component::Deserialize(std::istream& stream) { return FieldLines::ReadBool(stream, enabled); }

void Component::Attach(GameObject* newOwner, std::string newTypeName) {
  if (owner != nullptr) return;
  owner = newOwner;
  typeName = std::move(newTypeName);
  transform = newOwner ? &newOwner->transform : nullptr;
}
