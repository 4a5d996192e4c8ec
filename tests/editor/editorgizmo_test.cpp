#include "support/cacheguard.h"
#include "editor/editorgizmo.h"

#include <gtest/gtest.h>

#include <cstring>

#include "editor/editorhistory.h"
#include "editor/editorselection.h"
#include "editor/editorstate.h"
#include "editor/editorwindow.h"
#include "graphics/camera.h"
#include "graphics/renderlayer.h"
#include "graphics/rendermanager.h"
#include "objects/gameobject.h"
#include "platform/keyboard.h"
#include "support/gltestcontext.h"
#include "system/input.h"
#include "system/window.h"
#include "objects/inspectorwidgets.h"
#include "editor/inspectorwindow.h"

namespace {

// The gizmo on a hidden GL context (its handle texture). Without a main window the cursor's
// client pixels are its world position, which keeps the drags easy to follow.
class GizmoDrag : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gl.Ok());
    currentKeys = keysNow;
    previousKeys = keysBefore;
    inputHasFocus = true;
    editorClientWidth = 1280;
    editorClientHeight = 720;
    Camera::position = {};  // the pointer's world point depends on where an earlier test left it
    Camera::pixelPosition = {};
    GizmoMode = 1;
    mainWindow = nullptr;  // no window: the pointer's point is the world point
    guiItemActive = false;
    gizmoKeysEnabled = true;
    Camera::zoom = 1.0f;
    Camera::roll = 0.0f;
    gridCellSize = {100.0f, 100.0f};
    EditorGizmo::Create();
    root = new GameObject("Root");
    target = new GameObject("Target");
    root->transform.AddChild(target);
    EditorHistory::Push(new EditorHistoryInfo());
    EditorSelection::primary = target;
    Step({0, 0}, false, false);  // the gizmo takes the new target
    Step({0, 0}, false, false);  // and its handles' colliders follow the placed handle
  }
  void TearDown() override {
    EditorSelection::Clear();
    EditorHistory::Clear();
    EditorGizmo::Reset();
    for (GameObject* object : EditorHandleObjects) GameObject::Destroy(object);
    EditorHandleObjects.clear();
    EditorGizmo::posHandle = nullptr;
    GameObject::DeleteTree(root);
    RenderManager::DestroyLayers();
  }
  // One editor step with the left button (and Shift) as given, the cursor moving to `to`.
  void Step(IntPoint to, bool left, bool shift) {
    std::memcpy(previousKeys, currentKeys, 256);
    currentKeys[Platform::kVkLeftButton] = left ? 0x80 : 0;
    currentKeys[Platform::kVkShift] = shift ? 0x80 : 0;
    previousCursorPosition = cursorPosition;
    cursorPosition = to;
    EditorGizmo::Update();
    for (GameObject* object : EditorHandleObjects) {
      object->EditorUpdate();
      object->UpdateTransforms();
    }
  }
  GLTestContext gl;
  CacheGuard caches;  // the handle texture
  uint8_t keysNow[256] = {};
  uint8_t keysBefore[256] = {};
  GameObject* root = nullptr;
  GameObject* target = nullptr;
};

TEST_F(GizmoDrag, TheXArrowMovesAlongTheObjectsAxisAndTheReleaseRecordsOnce) {
  ASSERT_TRUE(EditorGizmo::visible);
  Step({30, 0}, false, false);
  Step({30, 0}, true, false);  // press on the x arrow
  EXPECT_TRUE(xHandleGrabbed);
  EXPECT_FALSE(yHandleGrabbed);
  EXPECT_TRUE(GizmoGrabbed);
  Step({40, 5}, true, false);
  EXPECT_FLOAT_EQ(target->transform.globalPosition.x, 10.0f);
  EXPECT_FLOAT_EQ(target->transform.globalPosition.y, 0.0f);  // across the axis: no movement
  const size_t before = EditorHistory::entries.size();
  Step({40, 5}, false, false);
  EXPECT_EQ(EditorHistory::entries.size(), before + 1);
  EXPECT_FALSE(xHandleGrabbed);
}

TEST_F(GizmoDrag, ShiftSnapsToTheGridAndCarriesTheRestOver) {
  Step({30, 0}, false, true);
  Step({30, 0}, true, true);
  Step({60, 0}, true, true);  // 30 collected: still at 0
  EXPECT_FLOAT_EQ(target->transform.globalPosition.x, 0.0f);
  Step({90, 0}, true, true);  // 60 collected: the nearest line is 100
  EXPECT_FLOAT_EQ(target->transform.globalPosition.x, 100.0f);
  EXPECT_FLOAT_EQ(snapRemainder.x, -40.0f);
  Step({90, 0}, false, true);
  EXPECT_FLOAT_EQ(snapRemainder.x, 0.0f);
}

TEST_F(GizmoDrag, AnObjectTurnedBy90DegreesMovesAlongWorldYOnItsXArrow) {
  target->transform.SetRotation(90.0f);
  EditorSelection::primary = root;  // re-take the target so the handle turns with it
  Step({0, 0}, false, false);
  EditorSelection::primary = target;
  Step({0, 30}, false, false);
  Step({0, 30}, false, false);
  Step({0, 30}, true, false);
  ASSERT_TRUE(xHandleGrabbed);
  Step({0, 20}, true, false);  // ten pixels up the screen
  EXPECT_NEAR(target->transform.globalPosition.x, 0.0f, 1e-3f);
  EXPECT_NEAR(target->transform.globalPosition.y, 10.0f, 1e-3f);
}

TEST_F(GizmoDrag, SelectingTheRootHidesTheGizmo) {
  EditorSelection::primary = root;
  Step({0, 0}, false, false);
  EXPECT_FALSE(EditorGizmo::visible);
  Step({30, 0}, true, false);
  EXPECT_FALSE(xHandleGrabbed);
}

}  // namespace
