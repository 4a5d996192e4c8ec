/*
 * Gives components their default text form, inspector and one-time binding to an owner. Serialize
 * writes a class line that Deserialize does not read, so the class line has to be off the stream
 * beforehand.
 */
#include "objects/component.h"

#include <utility>

#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/serialization.h"

Component::~Component() = default;

std::string Component::Serialize() { return "class Component\n" + WriteFields(enabled); }

bool Component::Deserialize(std::istream& stream) { return ReadFields(stream, enabled); }

void Component::DrawInspector() {
  if (InspectFieldsOf(*this)) OnInspectorChanged();
}

void Component::Attach(GameObject* newOwner, std::string newTypeName) {
  if (owner != nullptr) return;
  owner = newOwner;
  typeName = std::move(newTypeName);
  transform = newOwner ? &newOwner->transform : nullptr;
}
