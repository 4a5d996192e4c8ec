/*
 * Caches the collider and renderer of the owning object on attach, and handles the bare class line
 * that Serialize writes and ReadInteractableUILine consumes from the stream.
 */
#include "ui/interactableui.h"

#include "components/renderer.h"
#include "objects/gameobject.h"
#include "objects/serialization.h"
#include "physics/rectcollider.h"

std::string InteractableUI::Serialize() { return std::string(TypeName) + "\n"; }

void InteractableUI::OnAttach() {
  if (!owner) return;
  rectCollider_ = owner->GetComponent<RectCollider>();
  renderer_ = owner->GetComponent<Renderer>();
}

void ReadInteractableUILine(std::istream& stream) {
  std::string line;
  ReadValueLine(stream, line);
}
