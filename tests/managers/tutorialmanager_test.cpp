/*
 * Drives the tutorial script by hand, first in pieces and then from the meeting to the end delay.
 * The manager is a state machine: Update looks at the friend, the player, waypoints, dialogue and
 * enemy controllers and may change the phase, after which it stays shut until LateUpdate. The
 * tests give it its objects directly and set flags such as a reached waypoint themselves, because
 * no level runs around it. Text reading and the friend's route are checked on their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "gamefiles/characters/friendai.h"
#include "gamefiles/characters/player.h"
#include "managers/tutorialmanager.h"
#include "objects/gameobject.h"

namespace {

TEST(TutorialManager, BlockReadsInOrderAndStartsTheScriptAtTheBeginning) {
  TutorialManager manager;
  // Phase and waypoint index start at other values to prove that Deserialize puts the script back
  // to its beginning.
  manager.phase_ = TutorialRunEnemies;
  manager.waypointIndex_ = 3;
  // Each list is written as a count followed by that many names: two waypoints, one dialogue, one
  // controller.
  std::istringstream in("2.5\nFriend\n2\nW1\nW2\n1\nD1\n1\nC1\n1.0\n0.5\nBars\n");
  EXPECT_TRUE(manager.Deserialize(in));
  EXPECT_FLOAT_EQ(manager.endDelayTime_, 2.5f);
  EXPECT_EQ(manager.friendName_, "Friend");
  ASSERT_EQ(manager.waypointNames_.size(), 2u);
  EXPECT_EQ(manager.waypointNames_[1], "W2");
  EXPECT_EQ(manager.controllerNames_[0], "C1");
  EXPECT_FLOAT_EQ(manager.friendHeadstartTime_, 0.5f);
  EXPECT_EQ(manager.barsName_, "Bars");
  EXPECT_EQ(manager.phase_, TutorialWaitForFriend);
  EXPECT_EQ(manager.waypointIndex_, 0u);

  TutorialManager copy;
  // Serialize puts a class line first, which Deserialize does not expect, so the text is passed
  // from after the first newline.
  std::istringstream again(manager.Serialize().substr(manager.Serialize().find('\n') + 1));
  EXPECT_TRUE(copy.Deserialize(again));
  EXPECT_EQ(copy.dialogueNames_, manager.dialogueNames_);
}

TEST(TutorialManager, PhaseChangesWaitForTheLateUpdate) {
  GameObject* friendObject = new GameObject("Friend");
  FriendAI* friendAI = friendObject->AddComponent<FriendAI>();
  GameObject* playerObject = new GameObject("Player");
  Player* player = playerObject->AddComponent<Player>();
  TutorialManager manager;
  manager.friend_ = friendAI;
  manager.player_ = player;
  friendAI->state_ = 1;  // still walking
  manager.Update();
  EXPECT_EQ(manager.phase_, TutorialWaitForFriend);
  friendAI->state_ = 0;
  // No LateUpdate is needed before this call, because the Update above changed no phase and so
  // left the gate open.
  manager.Update();
  EXPECT_EQ(manager.phase_, TutorialWaitForPlayer);
  friendAI->state_ = 1;
  manager.Update();  // gated until LateUpdate
  EXPECT_EQ(manager.phase_, TutorialWaitForPlayer);
  manager.LateUpdate();
  manager.Update();  // the friend moved off before the player arrived
  EXPECT_EQ(manager.phase_, TutorialWaitForFriend);
  GameObject::DeleteTree(friendObject);
  GameObject::DeleteTree(playerObject);
}

}  // namespace

#include "gamefiles/characters/waypointdata.h"
#include "managers/tutorialsources.h"

namespace {

TEST(TutorialManager, FriendWalksOnTowardItsNextWaypoint) {
  GameObject* friendObject = new GameObject("Friend", {100.0f, 0.0f});
  FriendAI* friendAI = friendObject->AddComponent<FriendAI>();
  GameObject* left = new GameObject("Left", {-50.0f, 0.0f});
  GameObject* right = new GameObject("Right", {300.0f, 0.0f});
  // The route visits Left twice, so three entries share two objects, and the cleanup below deletes
  // each object once.
  friendAI->waypoints_ = {left->AddComponent<WaypointData>(), right->AddComponent<WaypointData>(),
                          left->GetComponent<WaypointData>()};
  // Moves the index on before choosing a direction: entry 1 lies at 300, right of the friend at
  // 100. The friend itself does not move in this test, so entry 2 at -50 then means left.
  SendFriendToNextWaypoint(friendAI);
  EXPECT_EQ(friendAI->waypointIndex_, 1);
  EXPECT_EQ(friendAI->command_, FriendCommand::WalkRight);
  SendFriendToNextWaypoint(friendAI);
  EXPECT_EQ(friendAI->command_, FriendCommand::WalkLeft);
  SendFriendToNextWaypoint(friendAI);  // past the route: no out-of-range read
  EXPECT_EQ(friendAI->command_, FriendCommand::WalkLeft);
  for (GameObject* object : {friendObject, left, right}) GameObject::DeleteTree(object);
}

}  // namespace

#include "components/renderer.h"
#include "gamefiles/story/dialoguebox.h"
#include "gamefiles/story/tutorialenemycontroller.h"
#include "system/programstate.h"
#include "ui/cinematicbarshandler.h"

namespace {

TEST(TutorialManager, ScriptRunsFromTheMeetingThroughTheMovesToTheEnemies) {
  // The step length is global, so it is put back at the end for later tests. The checks in between
  // are not fatal, so a failed one still reaches that line.
  const float savedStep = fixedDeltaTime;
  fixedDeltaTime = 0.5f;
  GameObject* level = new GameObject("Tutorial");
  auto add = [level](const char* name) {
    GameObject* object = new GameObject(name);
    // Everything hangs under the level object, so deleting that tree at the end frees all of it.
    level->transform.AddChild(object);
    return object;
  };
  FriendAI* friendAI = add("Friend")->AddComponent<FriendAI>();
  Player* player = add("Player")->AddComponent<Player>();
  WaypointData* meeting = add("Meeting")->AddComponent<WaypointData>();
  WaypointData* next = add("Next")->AddComponent<WaypointData>();
  next->owner->transform.SetPosition(500.0f, 0.0f);
  GameObject* boxObject = add("Talk");
  boxObject->AddComponent<Renderer>();
  DialogueBox* box = boxObject->AddComponent<DialogueBox>();
  box->OnInit();
  CinematicBarsHandler* bars = add("Bars")->AddComponent<CinematicBarsHandler>();
  TutorialEnemyController* controller = add("Wake")->AddComponent<TutorialEnemyController>();

  TutorialManager manager;
  manager.friend_ = friendAI;
  manager.player_ = player;
  manager.waypoints_ = {meeting, next};
  manager.dialogues_ = {box};
  manager.controllers_ = {controller};
  manager.bars_ = bars;
  manager.friendTalkTime_ = 0.0f;
  // Exactly one step of 0.5, so the head start is over within the three steps given to it below.
  manager.friendHeadstartTime_ = 0.5f;
  // LateUpdate reopens the gate after each Update, so one call moves the script on by at most one
  // phase.
  auto step = [&manager] {
    manager.Update();
    manager.LateUpdate();
  };

  step();  // the friend stands: wait for the player
  EXPECT_EQ(manager.phase_, TutorialWaitForPlayer);
  step();
  EXPECT_EQ(meeting->awaitedObject_, player->owner);
  // Nothing walks the player to the meeting point here, so its arrival is set by hand.
  meeting->reached_ = true;
  step();
  EXPECT_EQ(manager.phase_, TutorialFriendTalk);
  EXPECT_TRUE(player->frozen_);
  EXPECT_TRUE(box->IsOpen());
  EXPECT_EQ(bars->mode_, BarsMoveIn);
  step();  // a talk time of 0 still keeps the player one step
  EXPECT_EQ(manager.phase_, TutorialFriendTalk);
  step();
  EXPECT_EQ(manager.phase_, TutorialFriendHeadStart);
  EXPECT_EQ(manager.waypointIndex_, 1u);
  EXPECT_EQ(friendAI->waypointIndex_, 1);
  for (int i = 0; i < 3; ++i) step();
  EXPECT_EQ(manager.phase_, TutorialPractice);
  for (int i = 0; i < 3; ++i) step();
  EXPECT_EQ(manager.move_, TutorialMoveJump);  // the talk still holds the player
  player->frozen_ = false;                     // as closing the talk does
  // No step has run since the player was freed, so the bars must have been sent out while the talk
  // still held the player.
  EXPECT_EQ(bars->mode_, BarsMoveOut);
  // Practice time must not run while the player is frozen, although several steps have passed in
  // this phase.
  EXPECT_FLOAT_EQ(manager.phaseTimer_, 0.0f);
  // Each move is waited for; with no mask in the level the mask's moves count as made.
  auto waitsFor = [&](int32_t move, const std::function<void()>& make) {
    // Three idle steps show that the script does not go past a move by itself; then the move is
    // made and one step lets the manager see it.
    for (int i = 0; i < 3; ++i) step();
    EXPECT_EQ(manager.move_, move) << "the move " << move << " was not waited for";
    make();
    step();
  };
  waitsFor(TutorialMoveJump, [&] { player->transform->SetPosition(0.0f, 50.0f); });
  waitsFor(TutorialMoveStrike, [&] { player->attackTimer_ = 1.0f; });
  // Bounded, so a script that gets stuck on these moves fails the next check and does not loop for
  // ever.
  for (int i = 0; i < 8 && manager.move_ != TutorialMoveSwitchMode; ++i) step();  // the mask's three moves
  waitsFor(TutorialMoveSwitchMode, [&] { player->currentForm_ = FormUtility; });
  // The form changes but formKeyUses_ does not, so this must not count: the next call still
  // expects the same move to be waited for.
  waitsFor(TutorialMoveChangeForm, [&] { player->currentForm_ = FormDefence; });  // as the wheel does: no key
  // Now the key count rises along with the form, which completes the move and ends the practice.
  waitsFor(TutorialMoveChangeForm, [&] {
    ++player->formKeyUses_;
    player->currentForm_ = FormOffence;
  });
  EXPECT_EQ(manager.phase_, TutorialWalkPlayer);
  for (int i = 0; i < 3; ++i) step();
  EXPECT_EQ(player->state_, 0);  // the player walks on alone
  EXPECT_EQ(manager.phase_, TutorialWalkPlayer);
  next->reached_ = true;
  step();
  EXPECT_EQ(manager.phase_, TutorialRunEnemies);
  EXPECT_EQ(manager.move_, TutorialMoveMeetCreatures);  // the waking creatures are named
  // The only controller is done, so the enemy phase has nothing left to wait for.
  controller->state_ = TutorialEnemyController::Done;
  step();
  EXPECT_EQ(manager.phase_, TutorialEndDelay);
  fixedDeltaTime = savedStep;
  GameObject::DeleteTree(level);
}

}  // namespace
