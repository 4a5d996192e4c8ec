/*
 * Gives a menu button its look, sounds, pad selection, saved form and inspector. Loading fills the
 * fields, binds the callback from its index and applies the default selection; OnInit looks up the
 * sound player and, if still unset, the renderer on the same object. The event handlers then
 * change the selection flag and texture, and OnClick runs the bound callback. That callback is a
 * copy, so a change of callbackIndex_ needs BindCallback after it.
 */
#include "ui/button.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "components/renderer.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "components/soundplayer.h"

namespace {
constexpr int kHoverSound = 0;
constexpr int kClickSound = 1;
}  // namespace

std::string Button::Serialize() {
  // The qualified call bypasses virtual dispatch, so a subclass that overrides Fields still gets
  // just the Button fields here, matching what DeserializeButtonFields reads.
  return std::string(TypeName) + "\n" + WriteFieldList([this](FieldVisitor& v) { Button::Fields(v); }) +
         InteractableUI::Serialize();
}

bool Button::Deserialize(std::istream& stream) { return DeserializeButtonFields(stream); }

bool Button::DeserializeButtonFields(std::istream& stream) {
  bool ok = ReadFieldList(stream, [this](FieldVisitor& v) { Button::Fields(v); });
  // The trailing line is read only if the fields before it were; the callback and selection are
  // set from the members either way.
  if (ok) ReadInteractableUILine(stream);
  BindCallback();
  isSelected_ = isDefaultSelected_;
  if (isSelected_) ShowTexture(hoveredTexture_);
  return ok;
}

Component* Button::Clone() { return new Button(*this); }

void Button::BindCallback() { callback_ = ButtonCallbackAt(callbackIndex_); }

void Button::OnInit() {
  if (!owner) return;
  soundPlayer_ = owner->GetComponent<SoundPlayer>();
  if (!renderer_) renderer_ = owner->GetComponent<Renderer>();  // a renderer added after the button
}

void Button::ShowTexture(Texture* texture) {
  // A null texture is stored too. OnNormal and OnHover test theirs first, so there a missing
  // texture keeps the current picture.
  if (renderer_) renderer_->texture_ = texture;
}

void Button::PlaySound(int index) {
  if (soundPlayer_) soundPlayer_->Play(index);
}

void Button::OnNormal() {
  isSelected_ = false;
  if (defaultTexture_) ShowTexture(defaultTexture_);
}

void Button::OnClick() {
  // Without a callback, as for index 0 ("None"), the click makes no sound either.
  if (!callback_) return;
  callback_(parameter_);
  PlaySound(kClickSound);
}

void Button::OnHover() {
  isSelected_ = true;
  if (hoveredTexture_) ShowTexture(hoveredTexture_);
}

void Button::OnEnter() {
  isSelected_ = true;
  PlaySound(kHoverSound);
}

void Button::OnExit() { isSelected_ = false; }

void Button::Select(bool selected) {
  isSelected_ = selected;
  ShowTexture(hoveredTexture_);
}

void Button::Navigate(int direction) {
  if (direction < 0 || direction >= kTargetCount) return;
  GameObject* target = GameObject::Find(targetNames_[direction]);
  // A name that finds no object returns before anything changes, so the selection stays here.
  if (!target) return;
  ShowTexture(defaultTexture_);
  // Cleared before the target is set, so a button that names itself ends up selected.
  isSelected_ = false;
  Button* next = target->GetComponent<Button>();
  if (!next) return;
  next->isSelected_ = true;
  next->ShowTexture(next->hoveredTexture_);
  next->PlaySound(kHoverSound);
}

// The callback and its value have rows of their own (DrawButtonInspector): a combo and a short
// text box.
void Button::Fields(FieldVisitor& v) {
  v.Field("Callback", callbackIndex_, {.inspected = false});
  v.Field("Value", parameter_, {.inspected = false});
  v.Field("Default", defaultTexture_);
  v.Field("Hovered", hoveredTexture_);
  v.Field("Default selected", isDefaultSelected_);
  // The index is the direction Navigate receives, 0 to 4. DrawButtonInspector picks its rows by
  // these exact labels, so a label changes in both places.
  v.Field("Up: ", targetNames_[0]);
  v.Field("Right: ", targetNames_[1]);
  v.Field("Down: ", targetNames_[2]);
  v.Field("Left: ", targetNames_[3]);
  v.Field("'A': ", targetNames_[4]);
}

void Button::DrawInspector() { DrawButtonInspector(); }

void Button::DrawButtonInspector() {
  // ImGui tells widgets apart by label, so the suffix keeps the rows of two buttons separate.
  if (inspectorIdSuffix.empty()) return;
  bool changed = false;
  if (!ButtonCallbackTable.empty()) {
    const std::vector<const char*> names = GetButtonCallbackNames();
    const bool inTable = callbackIndex_ >= 0 && static_cast<size_t>(callbackIndex_) < names.size();
    ImGui::Text("Callback");
    ImGui::SameLine();
    ImGui::SetNextItemWidth(-1.0f);
    // An index outside the table previews as blank instead of reading past the names.
    if (ImGui::BeginCombo(("##Buttons" + inspectorIdSuffix).c_str(), inTable ? names[callbackIndex_] : nullptr)) {
      for (size_t i = 0; i < names.size(); ++i) {
        if (ImGui::Selectable(names[i], static_cast<int>(i) == callbackIndex_)) {
          callbackIndex_ = static_cast<int>(i);
          BindCallback();
        }
      }
      ImGui::EndCombo();
    }
  }
  if (callbackIndex_ != 0) {
    // Sized to the text so that drawing the row never cuts a long value.
    std::vector<char> buffer(std::max<size_t>(64, parameter_.size() + 32), '\0');
    // The zero-filled buffer is at least 32 bytes longer than the text, so it stays terminated: 40
    // characters get 72 bytes.
    std::copy(parameter_.begin(), parameter_.end(), buffer.begin());
    ImGui::Text("Value");
    ImGui::SameLine();
    if (ImGui::InputText(("##ButtonParam" + inspectorIdSuffix).c_str(), buffer.data(), buffer.size())) {
      parameter_ = buffer.data();
      changed = true;
    }
  }
  const FieldList fields = [this](FieldVisitor& v) { Button::Fields(v); };
  // The compound assignment does not short-circuit, so the rows are drawn even after an earlier
  // change.
  changed |= InspectFieldRows(fields, {"Default", "Hovered"});
  ImGui::NewLine();
  ImGui::Text("Controller Settings");
  ImGui::Separator();
  if (InspectFieldRows(fields, {"Default selected"})) {
    // The live selection follows the stored flag, previewing the choice.
    isSelected_ = isDefaultSelected_;
    ShowTexture(isSelected_ ? hoveredTexture_ : defaultTexture_);
    changed = true;
  }
  ImGui::NewLine();
  ImGui::Text("Activate when pressed: ");
  changed |= InspectFieldRows(fields, {"Up: ", "Right: ", "Down: ", "Left: ", "'A': "});
  if (changed) OnInspectorChanged();
}
