/*
 * Plays the pages in list order, one Update step at a time. OnInit collects the pages and the
 * prompt and skip objects. The first step starts page 0, and from then on a page's running_ flag
 * being false is the signal to move to the next slot. Running past the end of the list, or holding
 * the skip key long enough, loads the next scene.
 */
#include "gamefiles/story/cutscenemanager.h"

#include "components/partialcirclerenderer.h"
#include "gamefiles/story/creditscutscenepage.h"
#include "gamefiles/story/cutscenepage.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/scenelist.h"
#include "objects/serialization.h"
#include "system/programstate.h"
#include "ui/advanceinput.h"

std::string CutsceneManager::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool CutsceneManager::Deserialize(std::istream& stream) { return ReadFieldsOf(stream, *this); }

void CutsceneManager::Fields(FieldVisitor& v) { v.Field("Skip Time", skipTime_); }

Component* CutsceneManager::Clone() { return new CutsceneManager(*this); }

// Searches a child's whole subtree before looking at the next child, so a nested match under an
// earlier child wins over a later direct child.
GameObject* CutsceneManager::FindAmongChildren(const char* name) const {
  if (!transform) return nullptr;
  for (Transform* child : transform->children) {
    if (!child || !child->owner) continue;
    if (child->owner->name == name) return child->owner;
    if (Transform* found = child->FindByName(name)) return found->owner;
  }
  return nullptr;
}

void CutsceneManager::OnInit() {
  pages_.clear();
  pageCount_ = 0;
  if (GameObject* pagesObject = FindDescendant(transform, "Pages")) {
    for (Transform* child : pagesObject->transform.children) {
      // A child without a CutscenePage keeps a null slot, which Update steps over.
      pages_.push_back(child && child->owner ? child->owner->GetComponent<CutscenePage>() : nullptr);
    }
    pageCount_ = pages_.size();
  }
  currentPage_ = 0;
  GameObject* skipUIObject = FindAmongChildren("SkipUI");
  skipUI_ = skipUIObject ? skipUIObject->GetComponent<PartialCircleRenderer>() : nullptr;
  pressToContinue_ = FindAmongChildren("PressToContinue");
  ShowObject(pressToContinue_, false);
  skipObject_ = FindAmongChildren("Skip");
}

void CutsceneManager::OnFree() { pages_.clear(); }

void CutsceneManager::SetSkipFill(float fill) {
  if (skipUI_) skipUI_->amountFilled_ = fill;
}

// The prompt ("Space, Enter or click to continue") shows while a page waiting for the player can
// be turned, not over its fade-out.
void CutsceneManager::UpdatePrompt(const CutscenePage* page) {
  if (!page) return;
  ShowObject(pressToContinue_, !page->autoChangePage_ && !page->finishing_ && page->CanTurn());
}

void CutsceneManager::Update() {
  // The first page starts here and not in OnInit, because a page's own OnInit clears running_ and
  // hides its text and image.
  if (!started_) {
    if (!pages_.empty() && pages_[0]) pages_[0]->StartPage();
    started_ = true;
    return;
  }
  CutscenePage* page = currentPage_ < pages_.size() ? pages_[currentPage_] : nullptr;
  // A missing page counts as finished, so a page slot without a CutscenePage is passed over.
  if (!page || !page->running_) {
    ++currentPage_;
    if (currentPage_ < pages_.size()) {
      CutscenePage* next = pages_[currentPage_];
      if (next) {
        // StartPage does not show a reused image, so the previous page must have left it visible
        // (dontFadeOut_).
        if (next->usePrevTexture_ && pages_[currentPage_ - 1]) next->imageObject_ = pages_[currentPage_ - 1]->imageObject_;
        next->StartPage();
      }
      ShowObject(pressToContinue_, false);
    } else {
      GoToNextScene();
    }
  } else {
    UpdatePrompt(page);
  }
  if (currentPage_ >= pages_.size()) return;
  if (dynamic_cast<CreditsCutscenePage*>(pages_[currentPage_])) {
    ShowObject(skipObject_, false);
    return;
  }
  ShowObject(skipObject_, true);
  if (AdvanceHeld()) {
    skipTimer_ += fixedDeltaTime;
    // The circle stays empty for a short tap. With a skip time of 2 s it first appears at about
    // 0.1 and reaches 1 as the scene changes. Turning a page does not reset the timer.
    if (skipTimer_ > kSkipFillDelay) SetSkipFill(skipTime_ > 0.0f ? skipTimer_ / skipTime_ : 1.0f);
    if (skipTimer_ >= skipTime_) GoToNextScene();
  } else {
    skipTimer_ = 0.0f;
    SetSkipFill(0.0f);
  }
}
