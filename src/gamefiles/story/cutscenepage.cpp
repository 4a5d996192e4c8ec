/*
 * Runs one page of text and image from StartPage to EndPage. While running_ is set, Update either
 * shows the page through ShowAndAdvance or, once finishing_ is set, fades the image out and ends
 * the page. Clearing running_ hands control back to whoever started the page. The free helpers
 * accept a null object, so a page may lack its text or its image.
 */
#include "gamefiles/story/cutscenepage.h"

#include <algorithm>

#include "components/fontrenderer.h"
#include "components/renderer.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "system/errorlog.h"
#include "system/programstate.h"
#include "ui/advanceinput.h"
#include "ui/text.h"

// A missing renderer reads as alpha 0, so a fade-out with a positive speed ends on its first step.
float AlphaOf(GameObject* object) {
  return object && object->renderer ? object->renderer->GetColour().w : 0.0f;
}

void SetAlphaOf(GameObject* object, float alpha) {
  if (object && object->renderer) object->renderer->SetAlpha(alpha);
}

void ShowObject(GameObject* object, bool shown) {
  if (object) object->SetActive(shown, true);
}

GameObject* FindDescendant(Transform* transform, const char* name) {
  if (!transform) return nullptr;
  Transform* found = transform->FindByName(name);
  return found && found != transform ? found->owner : nullptr;
}

// CutscenePage's own list, also the base block of the pages built on it.
std::string CutscenePage::Serialize() {
  // The qualified call bypasses the virtual Fields. Without it, a derived page would write its own
  // list into this base block.
  return std::string(TypeName) + "\n" + WriteFieldList([this](FieldVisitor& v) { CutscenePage::Fields(v); });
}

bool CutscenePage::Deserialize(std::istream& stream) {
  return ReadFieldList(stream, [this](FieldVisitor& v) { CutscenePage::Fields(v); });
}

void CutscenePage::Fields(FieldVisitor& v) {
  v.Field("Text Speed", textSpeed_);
  v.Field("Fade In Speed", fadeInSpeed_, {.hiddenWhen = &usePrevTexture_});
  v.Field("Don't Fade Out", dontFadeOut_);
  v.Field("Fade Out Speed", fadeOutSpeed_, {.hiddenWhen = &dontFadeOut_});
  v.Field("Use Prev Texture", usePrevTexture_);
  v.Field("Auto Change Page", autoChangePage_);
  v.Field("Wait Time", waitTime_, {.shownWhen = &autoChangePage_});
}

Component* CutscenePage::Clone() { return new CutscenePage(*this); }

void CutscenePage::ShowCharacters(int32_t count) {
  shownChars_ = count;
  if (text_ && text_->fontRenderer_) text_->fontRenderer_->visibleCharacterCount = count;
}

void CutscenePage::OnInit() {
  textObject_ = FindDescendant(transform, "Text");
  if (textObject_) {
    text_ = textObject_->GetComponent<Text>();
    LogCriticalError(text_ != nullptr, "CutscenePage: Text child does not have Text component", "text_",
                     "gamefiles\\cutscenepage");
    if (text_) {
      ShowCharacters(0);
      // The length is taken once here; text put in value_ later does not change when the page
      // counts as complete.
      totalChars_ = static_cast<int32_t>(text_->value_.size());
    }
    ShowObject(textObject_, false);
  } else {
    shownChars_ = 0;
    totalChars_ = 0;
  }
  imageObject_ = FindDescendant(transform, "Image");
  if (imageObject_) {
    ShowObject(imageObject_, false);
    SetAlphaOf(imageObject_, 0.0f);
  }
  running_ = false;
}

void CutscenePage::StartPage() {
  // A page with neither text nor image does not start: running_ stays false from OnInit and the
  // manager moves on at its next step.
  if (!imageObject_ && !textObject_ && !text_) return;
  if (!usePrevTexture_) ShowObject(imageObject_, true);
  ShowCharacters(0);
  ShowObject(textObject_, true);
  readTimer_ = 0.0f;
  running_ = true;
  ShowObject(owner, true);
}

void CutscenePage::EndPage() {
  ShowObject(textObject_, false);
  running_ = false;
  finishing_ = false;
}

// Time left over is kept for the next step. With textSpeed_ 0.05 and charTimer_ 0.12, two
// characters appear and 0.02 remains.
void CutscenePage::TypeCharacters() {
  int32_t shown = shownChars_;
  // A speed of 0 (or less) shows the whole text at once.
  while (charTimer_ >= textSpeed_ && shown < totalChars_) {
    ++shown;
    charTimer_ -= textSpeed_;
  }
  if (shown != shownChars_) ShowCharacters(shown);
}

void CutscenePage::Update() {
  if (!running_) return;
  charTimer_ += fixedDeltaTime;
  if (finishing_) {
    if (dontFadeOut_) {
      EndPage();  // the image stays for the next page
    } else if (imageObject_) {
      // The speed is taken off per step, and reaching exactly 0 does not end the page yet. From
      // alpha 1 at speed 0.25 four steps go down to 0 and the fifth ends it. The text stays up
      // until then.
      const float alpha = AlphaOf(imageObject_) - fadeOutSpeed_;
      if (alpha < 0.0f) {
        SetAlphaOf(imageObject_, 0.0f);
        ShowObject(imageObject_, false);
        EndPage();
      } else {
        SetAlphaOf(imageObject_, alpha);
      }
    } else {
      EndPage();  // nothing to fade: treated as faded out
    }
    return;
  }
  ShowAndAdvance(fadeInSpeed_, fixedDeltaTime);
}

void CutscenePage::ShowAndAdvance(float fadeIn, float waitStep) {
  SetAlphaOf(imageObject_, std::min(1.0f, AlphaOf(imageObject_) + fadeIn));
  TypeCharacters();
  // Counts real step time, not waitStep, so a caller that speeds up the wait does not shorten the
  // least read time. A page without text counts as complete from its first step.
  if (TextComplete()) readTimer_ += fixedDeltaTime;
  if (autoChangePage_) {
    if (TextComplete()) {
      waitTimer_ += waitStep;
      if (waitTimer_ >= waitTime_) finishing_ = true;
    }
  } else if (AdvanceReleased() || PageAdvancePressed()) {
    // The first input completes the text and image. Further input is ignored until CanTurn holds,
    // which takes 1.5 s of complete text.
    if (!TextComplete()) {
      ShowCharacters(totalChars_);
      SetAlphaOf(imageObject_, 1.0f);
      charTimer_ = 0.0f;
    } else if (CanTurn()) {
      finishing_ = true;
    }
  }
}

// Returns whether a value changed and leaves OnInspectorChanged to the caller.
bool CutscenePage::DrawPageInspector() {
  // "Use Prev Texture" above the fade-in it turns off.
  return InspectFieldList([this](FieldVisitor& v) { CutscenePage::Fields(v); }, {"Text Speed", "Use Prev Texture"});
}

void CutscenePage::DrawInspector() {
  if (DrawPageInspector()) OnInspectorChanged();
}
