/*
 * Runs UpdateCameraFollow step by step with a body and a mask, and checks where the camera goes,
 * how it zooms and which area rules it. Without an area the camera heads for a point between body
 * and mask; a listed area that holds its targets takes over through currentCameraArea, and a
 * triggered one goes ahead of both until its time is up. Targets and settings are globals, so
 * SetUp sets them anew and TearDown calls ClearCameraFollow before the objects are destroyed.
 * Camera::position is the negated focus, so a body at x 400 pulls it toward -400.
 */
#include "gamefiles/characters/camerafollow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "gamefiles/characters/cameraobject.h"
#include "gamefiles/characters/limitedarea.h"
#include "gamefiles/characters/lockedarea.h"
#include "gamefiles/characters/triggeredarea.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "graphics/camera.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "physics/aabbcollider.h"
#include "physics/circlecollider.h"
#include "system/programstate.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A body ("Player") and a free-flying mask, followed with the CameraObject defaults.
class CameraFollow : public ::testing::Test {
 protected:
  void SetUp() override {
    fixedDeltaTime = kDt;
    Camera::Reset();
    cameraFollowSettings = CameraObject().Settings();
    playerObject = new GameObject("Player");
    player = playerObject->AddComponent<Player>();
    playerBox = playerObject->AddComponent<AABBCollider>();
    playerObject->transform.SetScale(40.0f, 60.0f);
    maskObject = new GameObject("Mask");
    mask = maskObject->AddComponent<Mask>();
    maskObject->AddComponent<CircleCollider>();
    mask->currentBodyControl_ = player;
    Place(playerObject, {0.0f, 0.0f});
    Place(maskObject, {0.0f, 0.0f});
    SetCameraFollowTargets(mask, player);
  }
  void TearDown() override {
    ClearCameraFollow();
    for (GameObject* object : areas) GameObject::Destroy(object);
    GameObject::Destroy(maskObject);
    GameObject::Destroy(playerObject);
  }

  static void Place(GameObject* object, vec2 at) {
    object->transform.SetPosition(at);
    // Updated by hand, since no scene steps the objects here and the area tests would otherwise
    // see the old box.
    if (object->collider) object->collider->Update();
  }

  // An area object with a box of the given corners, its controller initialised and listed.
  template <class Area>
  Area* AddArea(vec2 low, vec2 high, bool playerTriggers, bool maskTriggers) {
    GameObject* object = new GameObject("Area");
    // The box is one unit scaled: corners -100 and 100 give centre 0 and scale 200.
    object->transform.SetPosition((low + high) * 0.5f);
    object->transform.SetScale(high.x - low.x, high.y - low.y);
    object->AddComponent<AABBCollider>()->Update();
    Area* area = object->AddComponent<Area>();
    area->playerTriggers = playerTriggers;
    area->maskTriggers = maskTriggers;
    area->OnInit();
    area->mask_ = mask;
    areas.push_back(object);
    return area;
  }

  GameObject* playerObject = nullptr;
  GameObject* maskObject = nullptr;
  Player* player = nullptr;
  Mask* mask = nullptr;
  AABBCollider* playerBox = nullptr;
  std::vector<GameObject*> areas;
};

}  // namespace

TEST_F(CameraFollow, FreeFollowZoomsWithTheDistance) {
  // Full-rate change in one step: 0.225 / 60 = 0.00375; zooming out at half rate takes zoom 1 to
  // 0.998125.
  const float step = kDt * 0.225f;
  struct Case {
    float dx;
    float expectedZoomChange;
    bool locked;
  } cases[] = {
      {100.0f, -0.5f * step, false},  // close: toward maxZoom 0.8 (zooming out, half rate)
      {900.0f, -0.5f * step, false},  // beyond 1280 x 0.63: toward minZoom
      {2700.0f, -0.5f * step, true},  // beyond 1280 / 0.3 x 0.63 = 2688: body stopped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    Camera::Reset();
    player->movementLocked = false;
    Place(maskObject, {c.dx, 0.0f});
    UpdateCameraFollow();
    EXPECT_NEAR(Camera::zoom, 1.0f + c.expectedZoomChange, 1e-6f);
    EXPECT_EQ(player->movementLocked, c.locked);
    // 1/40 of the way toward the negated focus: the midpoint, or the mask when too far, but never
    // so far from the body that it leaves the view (three quarters of half the 1280 view).
    const float focusX = std::min(c.locked ? c.dx : c.dx * 0.5f, 480.0f);
    // Distances 100, 900 and 2700 give focus 50, 450 and 480, so the camera moves to -1.25, -11.25
    // and -12.
    EXPECT_NEAR(Camera::position.x, -focusX / 40.0f, 1e-4f);
  }
  // Close and zoomed out below maxZoom: zooms in at the full rate; at the goal it stays.
  Camera::Reset();
  Camera::zoom = 0.5f;
  Place(maskObject, {100.0f, 0.0f});
  UpdateCameraFollow();
  EXPECT_NEAR(Camera::zoom, 0.5f + step, 1e-6f);
  // 0.005 above the goal of 0.8 already counts as arrived, so the zoom must not change at all.
  Camera::zoom = 0.805f;
  UpdateCameraFollow();
  EXPECT_EQ(Camera::zoom, 0.805f);
}

TEST_F(CameraFollow, MergedMaskFollowsTheBodyAloneAndRespawnKeepsTheLock) {
  mask->merged_ = true;
  Place(playerObject, {400.0f, 0.0f});
  Place(maskObject, {0.0f, 0.0f});
  UpdateCameraFollow();
  // The midpoint would give -5; -10 shows that the merged mask's own position is left out.
  EXPECT_NEAR(Camera::position.x, -400.0f / 40.0f, 1e-4f);

  player->movementLocked = true;
  // Animation state 23 keeps a lock in place across the update; with 0 the next update lifts it.
  player->animState_ = 23;
  UpdateCameraFollow();
  EXPECT_TRUE(player->movementLocked);
  player->animState_ = 0;
  UpdateCameraFollow();
  EXPECT_FALSE(player->movementLocked);
}

// The body at the origin lies in both boxes, so listing order decides; the second area gets no
// target.
TEST_F(CameraFollow, FirstListedAreaWinsAndResetsWhenItBecomesCurrent) {
  LockedArea* first = AddArea<LockedArea>({-100, -100}, {100, 100}, true, false);
  LockedArea* second = AddArea<LockedArea>({-200, -200}, {200, 200}, true, false);
  first->settled_ = true;
  UpdateCameraFollow();
  EXPECT_EQ(currentCameraArea, first);
  EXPECT_FALSE(first->settled_);  // ResetArea ran on entry
  EXPECT_EQ(first->target_, player);
  EXPECT_EQ(second->target_, nullptr);
  // Leaving every area hands back to the free follow and clears the current one.
  Place(playerObject, {1000.0f, 0.0f});
  Place(maskObject, {1000.0f, 0.0f});
  UpdateCameraFollow();
  EXPECT_EQ(currentCameraArea, nullptr);
}

// The body at 0 is inside and the mask at 500 outside, which is not enough while the mask is free.
TEST_F(CameraFollow, AreaWithBothFlagsNeedsTheFreeMaskToo) {
  LockedArea* area = AddArea<LockedArea>({-100, -100}, {100, 100}, true, true);
  Place(maskObject, {500.0f, 0.0f});
  UpdateCameraFollow();
  EXPECT_EQ(currentCameraArea, nullptr);
  mask->merged_ = true;  // while merged the body alone counts
  UpdateCameraFollow();
  EXPECT_EQ(currentCameraArea, area);
}

// The area must become current first, since its minimum zoom is handed to the settings when the
// body leaves it.
TEST_F(CameraFollow, LeavingALimitedAreaUsesItsMinZoomUntilReached) {
  LimitedArea* limited = AddArea<LimitedArea>({-100, -100}, {100, 100}, true, false);
  limited->minZoomAmount = 0.2f;
  limited->maxZoomAmount = 1.0f;
  UpdateCameraFollow();
  ASSERT_EQ(currentCameraArea, limited);
  Place(playerObject, {1000.0f, 0.0f});
  Place(maskObject, {1000.0f, 0.0f});
  UpdateCameraFollow();
  EXPECT_EQ(cameraFollowSettings.minZoom, 0.2f);
}

TEST_F(CameraFollow, LimitedAreaKeepsTheViewInsideItsSides) {
  LimitedArea* limited = AddArea<LimitedArea>({-1000, -1000}, {1000, 1000}, true, false);
  limited->limitLeft = true;
  limited->leftThreshold = 1.0f;  // the view's left edge stops at the area's left side
  limited->minZoomAmount = 0.3f;
  limited->maxZoomAmount = 1.0f;
  Place(playerObject, {-950.0f, 0.0f});
  Place(maskObject, {-950.0f, 0.0f});
  mask->merged_ = true;
  // A view centred on the body would reach to -950 - 640 = -1590, past the side at -1000, so the
  // centre is held at -360. 2000 steps give the gradual glide time to settle.
  for (int i = 0; i < 2000; ++i) UpdateCameraFollow();
  // Camera centre = -position; at zoom 1 half a view is 640 wide.
  EXPECT_NEAR(-Camera::position.x, -1000.0f + 640.0f, 1.0f);
}

TEST_F(CameraFollow, LockedAreaGlidesToItsPositionAndZoom) {
  LockedArea* area = AddArea<LockedArea>({-100, -100}, {100, 100}, true, false);
  // The object at (100, 50) with scale (640, 360) as the scene reader leaves it.
  area->transform->SetPosition(100.0f, 50.0f);
  area->transform->SetScale(640.0f, 360.0f);
  area->areaCollider_->Update();
  // A locked area has no lines of its own, so the text is just the base block: player flag 1, mask
  // flag 0. The lock is expected to come from the transform, with zoom 1280 / 640 = 2, so the
  // transform must be set before the read.
  std::istringstream text("class CameraController\n1\n0\n");
  area->Deserialize(text);
  EXPECT_EQ(area->lockPosition_.x, -100.0f);
  EXPECT_EQ(area->lockPosition_.y, -50.0f);
  EXPECT_EQ(area->lockZoom_, 2.0f);
  Place(playerObject, {100.0f, 50.0f});
  for (int i = 0; i < 600 && !area->settled_; ++i) UpdateCameraFollow();
  EXPECT_TRUE(area->settled_);
  EXPECT_NEAR(Camera::position.x, -100.0f, 7.1f);
  // Arriving while zooming in settles with the zoom still short of the lock zoom.
  EXPECT_GT(Camera::zoom, 1.0f);
  EXPECT_LT(Camera::zoom, 2.0f);
  const float settledX = Camera::position.x;
  UpdateCameraFollow();
  EXPECT_EQ(Camera::position.x, settledX);  // a settled area keeps the camera still
}

TEST_F(CameraFollow, TriggeredAreaRulesForItsDuration) {
  // This area holds the body the whole time, so it would be current if the triggered one did not
  // go first.
  LimitedArea* elsewhere = AddArea<LimitedArea>({-100, -100}, {100, 100}, true, false);
  GameObject* object = new GameObject("Triggered", {300.0f, 0.0f}, 0.0f, {1280.0f, 720.0f});
  areas.push_back(object);
  TriggeredArea* triggered = object->AddComponent<TriggeredArea>();
  // The first line is the duration in seconds, followed by the base block with both flags off.
  std::istringstream text("2.000000\nclass CameraController\n0\n0\n");
  triggered->Deserialize(text);
  triggered->OnInit();  // never listed
  EXPECT_EQ(std::count(CameraControllerList.begin(), CameraControllerList.end(), triggered), 0);
  triggered->Activate();
  int steps = 0;
  while (triggeredCameraArea && steps < 1000) {
    UpdateCameraFollow();
    ++steps;
    EXPECT_NE(currentCameraArea, elsewhere);
  }
  // 2 seconds at 60 steps each make 120, plus one more step for the end, give or take one for
  // rounding.
  EXPECT_NEAR(steps, 2.0f / kDt + 1, 1.0f);
  EXPECT_EQ(triggered->mask_, mask);
  UpdateCameraFollow();
  EXPECT_EQ(currentCameraArea, elsewhere);
}

// An area with no box has nothing to test the body against, so OnInit adds one log line with the
// object's name and does not list it.
TEST_F(CameraFollow, AreaWithoutBoxIsLoggedAndLeftOut) {
  GameObject* object = new GameObject("BoxlessArea");
  areas.push_back(object);
  LockedArea* area = object->AddComponent<LockedArea>();
  const size_t logged = debugConsoleLog.size();
  area->OnInit();
  EXPECT_EQ(std::count(CameraControllerList.begin(), CameraControllerList.end(), area), 0);
  ASSERT_EQ(debugConsoleLog.size(), logged + 1);
  EXPECT_NE(debugConsoleLog.back().find("BoxlessArea"), std::string::npos);
}

TEST_F(CameraFollow, CameraObjectPlacesTheCameraAndSetsTheSettings) {
  GameObject* object = new GameObject("Camera", {250.0f, -40.0f});
  areas.push_back(object);
  CameraObject* camera = object->AddComponent<CameraObject>();
  camera->settings.zoomRate = 0.5f;
  // Put back to plain settings so that 0.5 can only come from the component's OnInit.
  cameraFollowSettings = CameraFollowSettings();
  camera->OnInit();
  EXPECT_EQ(Camera::position.x, -250.0f);
  EXPECT_EQ(Camera::position.y, 40.0f);
  EXPECT_EQ(cameraFollowSettings.zoomRate, 0.5f);
  EXPECT_EQ(cameraFollowSettings.boundaryThreshold, 0.63f);
}

TEST(CameraAreaText, WritesAndReadsTheBaseBlock) {
  LimitedArea area;
  area.limitRight = true;
  area.rightThreshold = 0.5f;
  area.minZoomAmount = 0.2f;
  area.playerTriggers = true;
  const std::string text = area.Serialize();
  // Four limit flags come first and four thresholds next, with right in second place in both; the
  // fifth decimal is minZoomAmount, and the base block closes with the player flag before the mask
  // flag.
  EXPECT_EQ(text,
            "class LimitedArea\n0\n1\n0\n0\n0.000000\n0.500000\n0.000000\n0.000000\n0.200000\n"
            "0.000000\nclass CameraController\n1\n0\n");
  LimitedArea read;
  std::istringstream stream(text.substr(text.find('\n') + 1));
  read.Deserialize(stream);
  EXPECT_EQ(read.Serialize(), text);
  // Another line where the base block should be is consumed and the flags stay.
  LockedArea locked;
  locked.maskTriggers = true;
  std::istringstream other("class Something\n1\n1\n");
  locked.Deserialize(other);
  EXPECT_TRUE(locked.maskTriggers);
  // The 1 lines after the unknown header are not taken as flags, or playerTriggers would be true.
  EXPECT_FALSE(locked.playerTriggers);
  TriggeredArea triggered;
  triggered.duration = 2.0f;
  EXPECT_EQ(triggered.Serialize(), "class TriggeredArea\n2.000000\nclass CameraController\n0\n0\n");
}
