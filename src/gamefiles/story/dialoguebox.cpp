#include "gamefiles/story/dialoguebox.h"

#include <imgui.h>

#include "components/fontrenderer.h"
#include "components/renderer.h"
#include "gamefiles/characters/basicenemy.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "graphics/camera.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/scenelist.h"
#include "objects/serialization.h"
#include "physics/collider.h"
#include "system/errorlog.h"
#include "system/programstate.h"
#include "ui/advanceinput.h"
#include "ui/text.h"

namespace {

constexpr const char* kSource = "gamefiles\\dialoguebox";

template <class T>
T* ComponentOfObject(const char* name) {
  GameObject* object = GameObject::Find(name);
  return object ? object->GetComponent<T>() : nullptr;
}

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown, true);
}

}  // namespace

std::string DialogueBox::Serialize() {
  return std::string(TypeName) + "\n" + WriteFieldsOf(*this);
}

bool DialogueBox::Deserialize(std::istream& stream) {
  const bool ok = ReadFieldsOf(stream, *this);
  openedThisStep_ = false;
  dismissed_ = false;
  return ok;
}

Component* DialogueBox::Clone() { return new DialogueBox(*this); }

void DialogueBox::OnInit() {
  if (!owner || !transform) return;
  Transform* text = transform->FindByName("Text");
  textObject_ = text && text != transform ? text->owner : nullptr;
  if (textObject_) {
    if (Text* caption = textObject_->GetComponent<Text>()) caption->value_ = message_;
    if (FontRenderer* font = textObject_->GetComponent<FontRenderer>()) font->SetPlainText(message_);
    SetShown(textObject_, false);
  }
  mask_ = ComponentOfObject<Mask>("Mask");
  player_ = ComponentOfObject<Player>("Player");
  if (hasNextPage_) {
    GameObject* next = GameObject::Find(nextPageName_);
    LogCriticalError(next != nullptr, "DialogueBox has next page but object with triggleable name could not be found",
                     "nextPage_", kSource);
    nextPage_ = next ? next->GetComponent<TriggerableInterface>() : nullptr;
  }
  renderer_ = owner->GetComponent<Renderer>();
  LogCriticalError(renderer_ != nullptr, "DialogueBox has no renderer component", "renderer_", kSource);
  if (renderer_) renderer_->enabled = false;
  childObjects_.clear();
  for (Transform* child : transform->children) {
    if (!child || !child->owner) continue;
    childObjects_.push_back(child->owner);
    SetShown(child->owner, false);
  }
  collider_ = owner->GetComponent<Collider>();
}

bool DialogueBox::IsOpen() const { return renderer_ && renderer_->enabled; }

bool DialogueBox::IsAtStart() { return owner && !owner->isActive; }

void DialogueBox::ShowPieces(bool shown) {
  if (renderer_) renderer_->enabled = shown;
  for (GameObject* child : childObjects_) SetShown(child, shown);
  SetShown(textObject_, shown);
}

void DialogueBox::PlaceOnScreen() {
  if (!transform) return;
  const float zoom = Camera::zoom;
  const float third = Camera::kViewHeight / zoom / 3.0f;
  // A third of the view high, its top an eighth below the view's top (under the upper cinematic
  // bar): the speakers stand on the ground, in the lower part of the view.
  const float viewHeight = 3.0f * third;
  const float centreAbove = 0.5f * viewHeight - viewHeight / 8.0f - 0.5f * third;
  transform->SetPosition(-static_cast<float>(Camera::pixelPosition.x),
                         -static_cast<float>(Camera::pixelPosition.y) + centreAbove);
  transform->SetScale(Camera::kViewWidth / zoom, third);
}

bool DialogueBox::Trigger() {
  if (!renderer_) return false;
  if (!renderer_->enabled) {
    if (isScreenSpace_) {
      PlaceOnScreen();
      if (player_ != nullptr) player_->Freeze(true);
    } else {
      displayTimer_ = 0.0f;
    }
    ShowPieces(true);
    openedThisStep_ = true;
    return true;
  }
  ShowPieces(false);
  if (isScreenSpace_) ReleaseCharacters();
  return false;
}

void DialogueBox::ReleaseCharacters() {
  if (mask_ != nullptr && !mask_->tutorialHeld_) mask_->frozen_ = false;
  if (player_ == nullptr) return;
  player_->frozen_ = false;
  player_->inputBlockedThisStep_ = true;  // the key that closed the box does not act this step
  for (BasicEnemy* enemy : BasicEnemyList) enemy->frozen_ = false;
}

void DialogueBox::OnCollide(CollisionInfo&) {
  if (isScreenSpace_) return;
  touched_ = true;
  if (!dismissed_) ShowPieces(true);
}

void DialogueBox::Update() {
  const bool touchBox = !isScreenSpace_ && collider_ != nullptr;
  // A touch box closed with Shift stays closed until the body has stepped out of it.
  if (touchBox && !touched_) dismissed_ = false;
  if (!IsOpen()) {
    if (touchBox) touched_ = false;
    return;
  }
  if (isScreenSpace_) {
    PlaceOnScreen();
  } else if (collider_) {
    if (!touched_) ShowPieces(false);
    touched_ = false;
  } else {
    displayTimer_ += fixedDeltaTime;
    if (displayTimer_ >= displayTime_) ShowPieces(false);
  }
  if (AdvancePressed() && !openedThisStep_) {
    Trigger();
    if (touchBox) dismissed_ = true;
    if (!openedThisStep_ && nextPage_) nextPage_->Trigger();
  }
  openedThisStep_ = false;
}

// The kind of box is a combo of its two names, drawn by DrawInspector.
void DialogueBox::Fields(FieldVisitor& v) {
  v.Field("Message", message_, {.kind = kInspectLines});
  v.Field("Dialogue Box Type", isScreenSpace_, {.inspected = false});
  v.Field("Display Time", displayTime_, {.hiddenWhen = &isScreenSpace_});
  v.Field("Has Next Page", hasNextPage_);
  v.Field("Name of Dialogue Box", nextPageName_, {.shownWhen = &hasNextPage_});
}

void DialogueBox::DrawInspector() {
  if (inspectorIdSuffix.empty()) return;
  bool changed = InspectFieldRowsOf(*this, {"Message"});
  ImGui::Text("Dialogue Box Type");
  ImGui::SameLine();
  static const char* const kTypes[] = {"Screen Space", "World Space"};
  int type = isScreenSpace_ ? 0 : 1;
  if (ImGui::Combo(("##DialogueBoxType" + inspectorIdSuffix).c_str(), &type, kTypes, 2)) {
    isScreenSpace_ = type == 0;
    changed = true;
  }
  changed |= InspectFieldRowsOf(*this, {"Display Time", "Has Next Page", "Name of Dialogue Box"});
  if (changed) OnInspectorChanged();
}
