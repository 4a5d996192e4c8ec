#include "ui/levellocker.h"

#include "components/renderer.h"
#include "objects/gameobject.h"
#include "system/config.h"
#include "ui/button.h"

std::string LevelLocker::Serialize() { return std::string(TypeName) + "\n"; }

bool LevelLocker::Deserialize(std::istream&) { return true; }

Component* LevelLocker::Clone() { return new LevelLocker(*this); }

void LevelLocker::OnInit() {
  if (!owner) return;
  Button* button = owner->GetComponent<Button>();
  if (!button && transform && transform->parent && transform->parent->owner) {
    button = transform->parent->owner->GetComponent<Button>();
  }
  if (!button) return;
  const long long scene = static_cast<long long>(LeadingInteger(button->parameter_)) + 3;
  Renderer* renderer = owner->GetComponent<Renderer>();
  if (!renderer) return;
  if (config.level < scene && renderer->colour_.x > 0.2f) renderer->colour_ = {0.2f, 0.2f, 0.2f, 1.0f};
}
