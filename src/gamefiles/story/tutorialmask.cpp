/*
 * Ties the mask's child key-frame animator to its parent object at init, then picks the key-frame
 * state whose index is the parent Player's form. Nothing of this is saved.
 */
#include "gamefiles/story/tutorialmask.h"

#include "components/childkeyframeanimator.h"
#include "gamefiles/characters/player.h"
#include "objects/gameobject.h"

std::string TutorialMask::Serialize() { return std::string(TypeName) + "\n"; }

bool TutorialMask::Deserialize(std::istream&) { return true; }

Component* TutorialMask::Clone() { return new TutorialMask(*this); }

void TutorialMask::OnInit() {
  auto* keyFrames = owner->GetComponent<ChildKeyFrameAnimator>();
  Transform* parent = transform->parent;
  if (keyFrames == nullptr || parent == nullptr || parent->owner == nullptr) return;
  keyFrames->BindAnimator(parent->owner);
  Player* player = parent->owner->GetComponent<Player>();
  // A form without a matching state, such as 3 with three states, leaves currentState alone.
  if (player && player->currentForm_ >= 0 && player->currentForm_ < static_cast<int>(keyFrames->states.size()))
    keyFrames->currentState = player->currentForm_;
}
