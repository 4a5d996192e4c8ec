#include <gtest/gtest.h>

#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "managers/tutorialmoves.h"
#include "objects/gameobject.h"
#include "system/input.h"

namespace {

// The mask's flight counts once the pointer has moved since the prompt and the mask is clear of the
// head: a mask that went off to a pointer left away from the body has not been flown.
TEST(TutorialMoves, TheMasksFlightWaitsForThePointerToMove) {
  struct Case {
    IntPoint pointerNow;
    vec2 maskNow;
    bool flown;
  };
  const IntPoint pointerAtPrompt{900, 400};
  const Case cases[] = {
      {{1100, 300}, {260.0f, 160.0f}, true},   // moved, and the mask followed
      {{900, 400}, {260.0f, 160.0f}, false},   // the mask out there, the pointer never moved
      {{910, 405}, {260.0f, 160.0f}, false},   // a jitter is not a move
      {{1100, 300}, {60.0f, 60.0f}, false},    // moved, the mask still by the head
  };
  GameObject* body = new GameObject("Player");
  Player* player = body->AddComponent<Player>();
  GameObject* maskObject = new GameObject("Mask");
  Mask* mask = maskObject->AddComponent<Mask>();
  mask->merged_ = false;
  mask->tutorialHeld_ = false;
  const IntPoint pointerBefore = cursorPosition;
  for (const Case& c : cases) {
    cursorPosition = pointerAtPrompt;
    TutorialMoveWatch watch = WatchForMove(*player, mask);
    cursorPosition = c.pointerNow;
    maskObject->transform.SetPosition(c.maskNow);
    EXPECT_EQ(TutorialMoveMade(TutorialMoveFlyMask, *player, mask, watch), c.flown)
        << "pointer " << c.pointerNow.x << "," << c.pointerNow.y << ", mask " << c.maskNow.x << "," << c.maskNow.y;
  }
  cursorPosition = pointerBefore;
  GameObject::DeleteTree(maskObject);
  GameObject::DeleteTree(body);
}

}  // namespace
