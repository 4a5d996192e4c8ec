/*
 * At init, moves the object's Animator to a random cell of its frame grid and restarts the frame
 * timer; without an Animator it does nothing.
 */
#include "gamefiles/scenery/randomanimationstarter.h"

#include "components/animator.h"
#include "objects/gameobject.h"
#include "platform/random.h"

std::string RandomAnimationStarter::Serialize() { return std::string(TypeName) + "\n"; }

bool RandomAnimationStarter::Deserialize(std::istream&) { return true; }

Component* RandomAnimationStarter::Clone() { return new RandomAnimationStarter(*this); }

void RandomAnimationStarter::OnInit() {
  Animator* animator = owner->GetComponent<Animator>();
  if (animator == nullptr) return;
  const int cells = animator->framesX * animator->framesY;
  const int value = Platform::Random();
  // The guard prevents a modulo by zero. A 4 by 2 grid and a value of 13 give frame 5.
  if (cells > 0) animator->currentFrame = value % cells;
  animator->frameTimer = 0.0f;
}
