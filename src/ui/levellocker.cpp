/*
 * Decides in OnInit whether a button's level is still locked, and if so greys the button and its
 * caption and keeps the pointers that Update needs. Update then sets the shade from the button's
 * selection and lets ShowNote fill or hide the shared note. The lock is not checked again after
 * OnInit.
 */
#include "ui/levellocker.h"

#include "components/fontrenderer.h"
#include "components/renderer.h"
#include "objects/gameobject.h"
#include "system/config.h"
#include "ui/button.h"
#include "ui/text.h"

std::string LevelLocker::Serialize() { return std::string(TypeName) + "\n"; }

bool LevelLocker::Deserialize(std::istream&) { return true; }

Component* LevelLocker::Clone() { return new LevelLocker(*this); }

namespace {
constexpr float kLockedShade = 0.2f;
constexpr float kLockedSelectedShade = 0.6f;
constexpr float kLockedCaptionShade = 0.6f;

FontRenderer* CaptionOf(const Button* button) {
  if (!button || !button->owner) return nullptr;
  // Only direct children are searched, and the first one drawn by a FontRenderer is taken.
  for (Transform* child : button->owner->transform.children)
    if (child && child->owner)
      if (auto* caption = dynamic_cast<FontRenderer*>(child->owner->renderer)) return caption;
  return nullptr;
}

// The scene's line under the buttons that says why the selected one does not open.
constexpr const char* kNoteName = "Locked Note";
}  // namespace

void LevelLocker::OnInit() {
  locked_ = false;
  if (!owner) return;
  Button* button = owner->GetComponent<Button>();
  // The locker may sit on a child of the button, so the parent is tried next.
  if (!button && transform && transform->parent && transform->parent->owner) {
    button = transform->parent->owner->GetComponent<Button>();
  }
  if (!button) return;
  // A parameter of 2 gives 5, so the button is locked while config.level is 4 or less. Adding in
  // long long keeps a large parameter from overflowing an int.
  const long long scene = static_cast<long long>(LeadingInteger(button->parameter_)) + 3;
  Renderer* renderer = owner->GetComponent<Renderer>();
  if (!renderer) return;
  // A picture whose red is already 0.2 or less is left as it is, and locked_ stays false.
  if (config.level < scene && renderer->colour_.x > kLockedShade) {
    renderer->colour_ = {kLockedShade, kLockedShade, kLockedShade, 1.0f};
    locked_ = true;
    button_ = button;
    renderer_ = renderer;
    caption_ = CaptionOf(button);
    if (caption_) {
      vec4& colour = caption_->textColor;
      colour = {colour.x * kLockedCaptionShade, colour.y * kLockedCaptionShade, colour.z * kLockedCaptionShade, colour.w};
    }
  }
}

void LevelLocker::Update() {
  if (!locked_ || !button_ || !renderer_) return;
  const float shade = button_->isSelected_ ? kLockedSelectedShade : kLockedShade;
  renderer_->colour_ = {shade, shade, shade, 1.0f};
  ShowNote(button_->isSelected_);
}

std::string LevelLocker::NoteLine() const {
  const Text* name = caption_ && caption_->owner ? caption_->owner->GetComponent<Text>() : nullptr;
  const std::string level = name && !name->value_.empty() ? name->value_ : "This level";
  return level + " opens once the level before it is finished";
}

void LevelLocker::ShowNote(bool selected) {
  // Only a change of selection touches the note, which other locked buttons share.
  if (selected == noteShown_) return;
  GameObject* note = GameObject::Find(kNoteName);
  Text* text = note ? note->GetComponent<Text>() : nullptr;
  if (!text) return;
  // Set only once the text was found, so a missing note is looked for again on the next step.
  noteShown_ = selected;
  const std::string line = NoteLine();
  if (selected) {
    text->value_ = line;
    text->Apply();
    note->SetActive(true, true);
  } else if (text->value_ == line) {  // another locked button may have taken the note already
    note->SetActive(false, true);
  }
}
