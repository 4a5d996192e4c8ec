/*
 * Fills the stored player and mask modes with other values and checks that DataResetter::OnInit
 * puts back FormNone and MaskOffence.
 */
#include <gtest/gtest.h>

#include "gamefiles/characters/dataresetter.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/persistentmodedata.h"
#include "gamefiles/characters/player.h"
#include "objects/gameobject.h"

namespace {

TEST(DataResetter, ResetsTheStoredModesAndKeepsTheLiveMask) {
  using namespace PersistentModeData;
  playerValues[PlayerModeKey] = FormDefence;
  maskValues[MaskModeKey] = MaskDefence;
  // Read before the reset, so the comparison works with or without a mask in existence.
  Mask* const liveMask = Mask::instance;
  GameObject* object = new GameObject("Resetter");
  object->AddComponent<DataResetter>()->OnInit();
  EXPECT_EQ(playerValues[PlayerModeKey], FormNone);
  EXPECT_EQ(maskValues[MaskModeKey], MaskOffence);
  EXPECT_EQ(Mask::instance, liveMask);
  GameObject::DeleteTree(object);
}

}  // namespace
