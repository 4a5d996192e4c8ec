/*
 * Opens, places and closes a text panel whose open state is its renderer's enabled flag. Trigger
 * toggles the panel, while OnCollide opens a world box and records the touch that Update then uses
 * up. Update keeps an open box current: it refreshes the words for the input device, follows the
 * camera or checks touch and time, and finally handles the closing key. A screen box freezes the
 * player when it opens and releases the characters when it closes, so both have to go through
 * Trigger.
 */
#include "gamefiles/story/dialoguebox.h"

#include <imgui.h>

#include <algorithm>

#include "components/fontrenderer.h"
#include "components/renderer.h"
#include "graphics/fontatlas.h"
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
#include "system/inputdevice.h"
#include "system/programstate.h"
#include "ui/advanceinput.h"
#include "ui/devicewords.h"
#include "ui/text.h"

namespace {

constexpr const char* kSource = "gamefiles\\dialoguebox";

// Screen boxes, in world units of the 1280 x 720 view at zoom 1: the HUD's portraits end about
// 120 below the view's top and the upper cinematic bar about 90.
constexpr float kScreenBoxTop = 132.0f;
constexpr float kScreenBoxMarginX = 44.0f;  // the frame's leaf corners stay clear of the words
constexpr float kScreenBoxMarginY = 30.0f;
constexpr float kScreenBoxLeastWidth = 360.0f;
constexpr float kAscentShare = 0.8f;  // of the line height, above the first baseline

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
  // The message may have changed with the load, so ShowWords must not take the old text as
  // current.
  wordsDevice_ = -1;
  return ok;
}

Component* DialogueBox::Clone() { return new DialogueBox(*this); }

void DialogueBox::OnInit() {
  if (!owner || !transform) return;
  Transform* text = transform->FindByName("Text");
  textObject_ = text && text != transform ? text->owner : nullptr;
  if (textObject_) {
    // Read before PlaceOnScreen rescales the text, since later sizes are worked out from this
    // value.
    textBaseScale_ = textObject_->transform.globalScale.x;
    wordsDevice_ = -1;
    ShowWords();
    SetShown(textObject_, false);
  }
  mask_ = ComponentOfObject<Mask>("Mask");
  player_ = ComponentOfObject<Player>("Player");
  if (hasNextPage_) {
    GameObject* next = GameObject::Find(nextPageName_);
    LogCriticalError(next != nullptr, "DialogueBox has next page but object with triggleable name could not be found",
                     "nextPage_", kSource);
    // The next page may be anything with a TriggerableInterface, not just another dialogue box.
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

// The owner stays active and just its renderer is switched. The text is switched separately
// because it may sit deeper than the direct children.
void DialogueBox::ShowPieces(bool shown) {
  if (renderer_) renderer_->enabled = shown;
  for (GameObject* child : childObjects_) SetShown(child, shown);
  SetShown(textObject_, shown);
}

// Cheap enough to call on each open step, as it returns unless the device changed. Code that
// changes message_ at run time must also set wordsDevice_ to -1, or the old words stay.
void DialogueBox::ShowWords() {
  const InputDevice device = LastInputDevice();
  if (textObject_ == nullptr || wordsDevice_ == static_cast<int>(device)) return;
  wordsDevice_ = static_cast<int>(device);
  const std::string words = WordsForDevice(message_, device);
  if (Text* caption = textObject_->GetComponent<Text>()) caption->value_ = words;
  if (FontRenderer* font = textObject_->GetComponent<FontRenderer>()) font->SetPlainText(words);
}

// Lengths are divided by the zoom so the box keeps its size and place on the screen: at zoom 2 a
// margin of 44 becomes 22 world units.
void DialogueBox::PlaceOnScreen() {
  if (!transform) return;
  const float zoom = Camera::zoom;
  const float textScale = textBaseScale_ / zoom;
  FontRenderer* font = textObject_ ? textObject_->GetComponent<FontRenderer>() : nullptr;
  float textWidth = 0.0f, lineHeight = 0.0f;
  size_t lines = 0;
  if (font != nullptr && font->fontAtlas != nullptr) {
    for (float width : font->lineWidths) textWidth = std::max(textWidth, width * textScale);
    lineHeight = static_cast<float>(font->fontAtlas->lineHeight) * textScale;
    lines = font->lineWidths.size();
  }
  // At zoom 1, text 400 wide gives a box of 400 + 88 = 488, while text 200 wide gives 288 and is
  // raised to 360.
  const float width = std::max(textWidth + 2.0f * kScreenBoxMarginX / zoom, kScreenBoxLeastWidth / zoom);
  const float height = static_cast<float>(lines) * lineHeight + 2.0f * kScreenBoxMarginY / zoom;
  // The camera's pixel position has the opposite sign to world coordinates, hence the negation.
  const vec2 viewCentre{-static_cast<float>(Camera::pixelPosition.x), -static_cast<float>(Camera::pixelPosition.y)};
  // In the 720 high view at zoom 1 the top lies 360 - 132 = 228 above the centre. The box is
  // positioned by its centre, so a height of 100 puts it at 178.
  const float top = viewCentre.y + 0.5f * Camera::kViewHeight / zoom - kScreenBoxTop / zoom;
  transform->SetPosition(viewCentre.x, top - 0.5f * height);
  transform->SetScale(width, height);
  if (textObject_ == nullptr) return;
  // The text keeps its own size (a child would take the box's scale) and starts at the margin.
  textObject_->transform.SetScale(textScale, textScale);
  // The text is placed by its first baseline: with a line height of 20 that is 30 + 16 = 46 below
  // the top at zoom 1.
  textObject_->transform.SetPosition(viewCentre.x - 0.5f * textWidth,
                                     top - kScreenBoxMarginY / zoom - kAscentShare * lineHeight);
}

bool DialogueBox::Trigger() {
  if (!renderer_) return false;
  if (!renderer_->enabled) {
    // The words go in before PlaceOnScreen, which measures the box from the text's line widths.
    ShowWords();
    if (isScreenSpace_) {
      PlaceOnScreen();
      if (player_ != nullptr) player_->Freeze(true);
    } else {
      displayTimer_ = 0.0f;
    }
    ShowPieces(true);
    // Keeps the key press that opened the box from closing it again in the same step's Update.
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
  // Enemies on the list are released whatever had frozen them.
  for (BasicEnemy* enemy : BasicEnemyList) enemy->frozen_ = false;
}

void DialogueBox::OnCollide(CollisionInfo&) {
  if (isScreenSpace_) return;
  // Set before the dismissed_ check on purpose: Update must know the body is still inside, or it
  // would clear dismissed_ and the box would reopen under the player.
  touched_ = true;
  if (dismissed_) return;
  ShowWords();
  ShowPieces(true);
}

void DialogueBox::Update() {
  const bool touchBox = !isScreenSpace_ && collider_ != nullptr;
  // A touch box closed with Shift stays closed until the body has stepped out of it.
  if (touchBox && !touched_) dismissed_ = false;
  if (!IsOpen()) {
    if (touchBox) touched_ = false;
    return;
  }
  ShowWords();
  if (isScreenSpace_) {
    PlaceOnScreen();
  } else if (collider_) {
    if (!touched_) ShowPieces(false);
    touched_ = false;
  } else {
    displayTimer_ += fixedDeltaTime;
    if (displayTimer_ >= displayTime_) ShowPieces(false);
  }
  // A screen box holds the body still, so the page keys may close it; a box in the world must
  // not close on a jump or a shot.
  const bool advance = AdvancePressed() || (isScreenSpace_ && PageAdvancePressed());
  if (advance && !openedThisStep_) {
    Trigger();
    if (touchBox) dismissed_ = true;
    // Trigger sets openedThisStep_ if it opened the box instead of closing it, so the next page
    // follows a close. It comes after the release of the characters, which would otherwise undo
    // the freeze of a next screen box.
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
  // The |= still calls the function when changed is already true; with || these rows would vanish
  // for that frame.
  changed |= InspectFieldRowsOf(*this, {"Display Time", "Has Next Page", "Name of Dialogue Box"});
  if (changed) OnInspectorChanged();
}
