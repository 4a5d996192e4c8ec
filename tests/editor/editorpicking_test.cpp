/*
 * Checks how the editor decides what a click or a dragged box selects, and the arithmetic that
 * moves and turns objects with the gizmo. The picking tests write collider vertices directly, so
 * the expected hits follow from the coordinates in each test alone. Tests that delete, cut or
 * box-select work through the global scene, selection and history: they push a base history entry
 * before the first edit. At the end they drop the selection and inspector target, then the parked
 * deletions and the history, and finally the scene.
 */
#include "editor/editorpicking.h"

#include <gtest/gtest.h>

#include "components/editorcollider.h"
#include "editor/editorhistory.h"
#include "editor/editorselection.h"
#include "editor/inspectorobject.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "editor/editorgizmo.h"
#include "editor/editorwindow.h"

#include <cmath>
#include "objects/gameobject.h"

namespace {

const std::vector<vec2> kSquare = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};  // counter-clockwise

// The corner {1, 1} and the edge point {1, 0} count as inside, while 0.01 beyond the edge is
// already outside.
TEST(EditorPicking, PointInPolygonCountsTheEdgesAsInside) {
  struct Case {
    vec2 point;
    bool inside;
  } cases[] = {{{0, 0}, true}, {{1, 1}, true}, {{1, 0}, true}, {{1.01f, 0}, false}, {{0, -2}, false}};
  for (const Case& c : cases) EXPECT_EQ(PointInPolygon(kSquare, c.point), c.inside) << c.point.x << "," << c.point.y;
  EXPECT_TRUE(PointInPolygon({}, {1000, 1000}));  // no vertices hold every point
}

TEST(EditorPicking, TheLastPickableObjectUnderThePointWins) {
  auto* back = new GameObject("Back");
  auto* front = new GameObject("Front");
  auto* bare = new GameObject("Bare");  // no editor collider: never hit
  // Both colliders get the same square, so only the order of the list passed in can decide between
  // them.
  for (GameObject* object : {back, front}) {
    EditorCollider* collider = object->AddEditorComponent<EditorCollider>();
    ASSERT_NE(collider, nullptr);
    collider->worldVertices = kSquare;
  }
  EXPECT_EQ(FindPickedObject({back, front, bare}, {0, 0}), front);
  EXPECT_EQ(FindPickedObject({front, back}, {0, 0}), back);
  EXPECT_EQ(FindPickedObject({back, front}, {5, 5}), nullptr);
  EXPECT_EQ(FindPickedObject({bare}, {0, 0}), nullptr);
  EXPECT_EQ(back->AddEditorComponent<EditorCollider>(), nullptr);  // one per object
  // These objects belong to no scene, so the test frees them itself.
  for (GameObject* object : {back, front, bare}) GameObject::DeleteTree(object);
}

TEST(EditorPicking, DeletedAndCutObjectsCannotBePickedOrDeletedAgain) {
  auto* root = new GameObject("Root");
  currentScene = new Scene("Resource Files\\Scenes\\Pick.scn", root);
  auto* deleted = new GameObject("Deleted");
  auto* cut = new GameObject("Cut");
  for (GameObject* object : {deleted, cut}) {
    root->transform.AddChild(object);
    object->AddEditorComponent<EditorCollider>()->worldVertices = kSquare;
  }
  // The entry that undo stops at; the delete and the cut below are recorded on top of it.
  EditorHistory::Push(new EditorHistoryInfo());
  EditorSelection::Select(deleted);
  DeleteSelection();
  EditorSelection::Select(cut);
  CutSelection();
  EXPECT_EQ(FindPickedObject({deleted, cut}, {0, 0}), nullptr);
  EditorSelection::objects = {deleted};  // as a stale click would leave it
  DeleteSelection();
  // The one parked batch is from the first delete: neither the cut nor the repeated delete adds
  // another.
  EXPECT_EQ(PendingDeletionQueue.size(), 1u);
  // This also shows that the repeated delete recorded nothing: an extra entry would be undone here
  // instead, and the cut object would still be missing below.
  EditorHistory::Undo();  // the cut is undone first
  EXPECT_EQ(FindPickedObject({cut}, {0, 0}), cut);
  EXPECT_EQ(FindPickedObject({deleted}, {0, 0}), nullptr);
  EditorHistory::Undo();
  EXPECT_EQ(FindPickedObject({deleted}, {0, 0}), deleted);

  // The selection and the inspector are emptied while their objects still exist. The clipboard is
  // only cleared, not destroyed, because undoing the cut gave its object back to the tree that the
  // scene frees.
  EditorSelection::Clear();
  SetInspectorTarget(nullptr);
  DestroyPendingDeletions();
  EditorHistory::Clear();
  delete currentScene;
  currentScene = nullptr;  // the cut object is back in it
  EditorClipboard.clear();
  ClipboardMode = ClipboardIdle;
}

TEST(EditorPicking, ConvexPolygonsOverlapWhenTheyShareAPoint) {
  auto shifted = [](const std::vector<vec2>& polygon, vec2 by) {
    std::vector<vec2> moved = polygon;
    for (vec2& point : moved) point = point + by;
    return moved;
  };
  // Shifted by {1.9, 1.0}, its left corner lands at {0.9, 1.0} on the square's top edge, so the
  // two overlap in a small triangle. Shifted by {2.4, 2.4}, it starts at x = 1.4, clear of the
  // square's side at x = 1.
  const std::vector<vec2> diamond = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  struct Case {
    std::vector<vec2> other;
    bool overlap;
  } cases[] = {{shifted(kSquare, {1.5f, 0}), true},    {shifted(kSquare, {2, 2}), true},  // a corner touches
               {shifted(kSquare, {2.01f, 0}), false},  {shifted(diamond, {2.4f, 2.4f}), false},
               {shifted(diamond, {1.9f, 1.0f}), true}, {std::vector<vec2>{}, false}};
  // Each pair is tried both ways round, since the answer must not depend on which polygon comes
  // first. An empty polygon overlaps nothing, although PointInPolygon lets it hold every point.
  for (const Case& c : cases) {
    EXPECT_EQ(ConvexPolygonsOverlap(kSquare, c.other), c.overlap) << c.other.size();
    EXPECT_EQ(ConvexPolygonsOverlap(c.other, kSquare), c.overlap) << c.other.size();
  }
}

// Three blocks and a backdrop behind all of them: a box over two blocks takes those two in
// hierarchy order (not pick order), leaves the backdrop it lies inside and the deleted block out,
// and makes no history entry; a second box with adding keeps the first selection.
TEST(EditorPicking, BoxSelectionTakesWhatTheBoxTouches) {
  auto* root = new GameObject("Root");
  currentScene = new Scene("Resource Files\\Scenes\\Box.scn", root);
  // Adds a square reaching half to each side of its centre. Blocks join the root in call order,
  // and that is the hierarchy order the results are compared with.
  auto block = [&](const char* name, vec2 at, float half) {
    auto* object = new GameObject(name);
    root->transform.AddChild(object);
    object->AddEditorComponent<EditorCollider>()->worldVertices = {
        {at.x - half, at.y - half}, {at.x + half, at.y - half}, {at.x + half, at.y + half}, {at.x - half, at.y + half}};
    return object;
  };
  GameObject* backdrop = block("Backdrop", {0, 0}, 100);
  GameObject* left = block("Left", {-10, 0}, 1);
  GameObject* middle = block("Middle", {0, 0}, 1);
  GameObject* right = block("Right", {10, 0}, 1);
  GameObject* gone = block("Gone", {-5, 0}, 1);
  EditorHistory::Push(new EditorHistoryInfo());
  EditorSelection::Select(gone);
  DeleteSelection();
  // Counted after the delete, whose own entry is therefore included; the box selections below must
  // leave this number alone.
  const size_t entries = EditorHistory::entries.size();
  // Spans x from -12 to 0.5: it covers Left (-11 to -9) whole but Middle (-1 to 1) only in part,
  // so touching is enough. Gone (-6 to -4) lies fully inside and is left out only because it was
  // deleted.
  const std::vector<vec2> overLeftAndMiddle = {{-12, -2}, {0.5f, -2}, {0.5f, 2}, {-12, 2}};
  const std::vector<GameObject*> boxed = FindBoxedObjects({right, middle, backdrop, left, gone}, overLeftAndMiddle);
  EXPECT_EQ(boxed, (std::vector<GameObject*>{left, middle}));
  // Without adding, the box replaces the selection, and its first object becomes the primary one.
  SelectBoxed(boxed, false);
  EXPECT_EQ(EditorSelection::objects, boxed);
  EXPECT_EQ(EditorSelection::primary, left);
  EXPECT_TRUE(left->isSelected && middle->isSelected && !backdrop->isSelected);
  SelectBoxed(FindBoxedObjects({right}, {{9, -1}, {12, -1}, {12, 1}, {9, 1}}), true);
  EXPECT_EQ(EditorSelection::objects, (std::vector<GameObject*>{left, middle, right}));
  EXPECT_EQ(EditorSelection::primary, left);
  SelectBoxed(FindBoxedObjects({right, left, backdrop}, {{50, 50}, {60, 50}, {60, 60}, {50, 60}}), false);
  EXPECT_TRUE(EditorSelection::objects.empty());  // a box over nothing but the backdrop clears
  EXPECT_FALSE(left->isSelected);
  EXPECT_EQ(EditorHistory::entries.size(), entries);

  // Gone was never brought back by an undo, so it is still parked outside the tree and is freed
  // with the pending deletions, not with the scene.
  EditorSelection::Clear();
  SetInspectorTarget(nullptr);
  DestroyPendingDeletions();
  EditorHistory::Clear();
  delete currentScene;
  currentScene = nullptr;
}

TEST(EditorGizmoMath, AxisProjectionFollowsTheObjectsRotation) {
  // An object turned by 90 degrees: its x axis points along world y.
  const float theta = -90.0f * 3.1415927f / 180.0f;
  // The axis comes out as about {0, -1}. A drag of {0, 10} has length -10 along it, and -10 times
  // the axis is {0, 10} again, so the axis's sign does not matter.
  const vec2 axis{std::cos(theta), std::sin(theta)};
  const vec2 moved = GizmoMath::ProjectOntoAxis({0.0f, 10.0f}, axis);
  EXPECT_NEAR(moved.x, 0.0f, 1e-4f);
  EXPECT_NEAR(moved.y, 10.0f, 1e-4f);
  const vec2 across = GizmoMath::ProjectOntoAxis({10.0f, 0.0f}, axis);
  EXPECT_NEAR(across.x, 0.0f, 1e-4f);
  EXPECT_NEAR(across.y, 0.0f, 1e-4f);
  // No movement must give exactly zero; a NaN would fail this comparison too.
  const vec2 none = GizmoMath::ProjectOntoAxis({0.0f, 0.0f}, axis);
  EXPECT_EQ(none.x, 0.0f);
}

// 43 is 2 away from 45 and snaps, while 38 is 7 away and stays. Results also wrap into the half
// turn either side of zero, so 190 becomes -170. In the grab case the cursor went from 20 to 30,
// which adds 10 to the handle's starting 10 and gives 20.
TEST(EditorGizmoMath, RotationSnapsToMultiplesOf45OnlyNearThem) {
  struct Case {
    float angle;
    bool snap;
    float expected;
  } cases[] = {{43.0f, true, 45.0f},  {38.0f, true, 38.0f},   {92.0f, true, 90.0f},
               {-134.0f, true, -135.0f}, {43.0f, false, 43.0f}, {190.0f, false, -170.0f}};
  for (const Case& c : cases)
    EXPECT_NEAR(GizmoMath::RotationAngle(c.angle, 0.0f, 0.0f, c.snap), c.expected, 1e-3f) << c.angle;
  // The grab keeps the handle's rotation at the start and adds the cursor's turn since then.
  EXPECT_NEAR(GizmoMath::RotationAngle(30.0f, 10.0f, 20.0f, false), 20.0f, 1e-3f);
  EXPECT_EQ(GizmoMath::Nearest(2.5f), 3.0f);
  // Halves round away from zero on both sides; adding 0.5 and rounding down would give -2 here.
  EXPECT_EQ(GizmoMath::Nearest(-2.5f), -3.0f);
}

// The pivot is a fraction of the object's size. For a 20 by 10 object at {100, 50}, pivot {0, 1}
// is half a width to the left and half a height up in y: {90, 55}.
TEST(EditorGizmoMath, HandleSitsAtThePivot) {
  auto* object = new GameObject("Target", {100.0f, 50.0f}, 0.0f, {20.0f, 10.0f});
  const vec2 centre = EditorGizmo::HandlePosition(object->transform, {0.5f, 0.5f});
  EXPECT_FLOAT_EQ(centre.x, 100.0f);
  const vec2 corner = EditorGizmo::HandlePosition(object->transform, {0.0f, 1.0f});
  GameObject::DeleteTree(object);
  EXPECT_FLOAT_EQ(corner.x, 90.0f);
  EXPECT_FLOAT_EQ(corner.y, 55.0f);
}

TEST(EditorPicking, PickAreaFollowsTheLayout) {
  // The layout is global, so it is copied here and put back at the end for the tests that follow.
  EditorLayoutValues saved = EditorLayout;
  EditorLayout.menuOffset = 19.0f;
  EditorLayout.sceneOffset[0] = 0.15f;
  EditorLayout.sceneOffset[1] = 0.0f;
  EditorLayout.sceneSize[0] = 0.65f;
  EditorLayout.sceneSize[1] = 0.7f;
  // Offsets and sizes are fractions of the window, while the menu offset is in pixels: the left
  // edge is 0.15 * 1000 = 150, the right edge 150 + 650 = 800, and the top is 19, just below the
  // menu.
  ComputeEditorPickArea(1000, 1000);
  EXPECT_FLOAT_EQ(EditorPickArea.min.x, 150.0f);
  EXPECT_FLOAT_EQ(EditorPickArea.min.y, 19.0f);
  EXPECT_NEAR(EditorPickArea.max.x, 800.0f, 1e-3f);
  EXPECT_TRUE(EditorPickArea.Contains({799.0f, 699.0f}));
  EXPECT_FALSE(EditorPickArea.Contains({100.0f, 100.0f}));
  EditorLayout = saved;
}

}  // namespace
