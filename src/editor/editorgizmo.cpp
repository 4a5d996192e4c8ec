/*
 * Moves, rotates or scales the primary selection as its handles are dragged. Create builds one
 * handle object with three child colliders and must run before Update does anything. Each Update
 * picks up a changed selection, reads keys and mouse, lets the function for the current mode
 * change the target, then places the handle on the result. The grab flags carry a drag from step
 * to step; the target's transform is noted at the press and recorded at the release.
 */
#include "editor/editorgizmo.h"

#include <cmath>

#include "components/renderer.h"
#include "components/editorcollider.h"
#include "editor/editorhistory.h"
#include "editor/inspectorwindow.h"
#include "editor/editorpicking.h"
#include "editor/editorselection.h"
#include "editor/editorstate.h"
#include "graphics/camera.h"
#include "graphics/rendermanager.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "platform/keyboard.h"
#include "system/input.h"
#include "system/window.h"
#include "editor/editorwindow.h"

int GizmoMode = 1;
bool xHandleGrabbed = false, yHandleGrabbed = false, boxHandleGrabbed = false;
bool GizmoGrabbed = false;
// Set when the box is pressed; the first rotating step takes its start values and clears it.
bool rotationStartPending = false;
float rotationStartAngle = 0.0f, rotationStartValue = 0.0f;
// Movement dragged with Shift that has not yet become a grid step. Its y counts downwards, like
// the cursor's.
vec2 snapRemainder{0.0f, 0.0f};

namespace {
constexpr float kGizmoPi = 3.1415927f;
Renderer* handleRenderer = nullptr;
Transform* targetTransform = nullptr;

GameObject* MakeHandleChild(const char* name, float width, float height) {
  auto* object = new GameObject(name, "DragCollider", {0.0f, 0.0f}, 0.0f, {1.0f, 1.0f});
  if (EditorCollider* collider = object->AddComponent<EditorCollider>()) {
    collider->tags = {Tag("")};
    collider->SetSize(width, height);
  }
  return object;
}

// Shift must be down in both the current and the previous key state, so the step in which it goes
// down does not snap yet.
bool ShiftHeld() {
  return inputHasFocus && Input::IsDown(currentKeys, Platform::kVkShift) &&
         Input::IsDown(previousKeys, Platform::kVkShift);
}

vec2 CursorWorld() {
  vec2 cursor{0.0f, 0.0f};
  if (inputHasFocus) cursor = {static_cast<float>(cursorPosition.x), static_cast<float>(cursorPosition.y)};
  return Input::ScreenToWorld(cursor);
}

bool HitHandle(GameObject* handle, vec2 point) {
  return handle && EditorColliderContains(handle->GetComponent<EditorCollider>(), point);
}

// The handle sits at the pivot, not necessarily the object's centre, and turns with the object so
// that the arrows lie along its axes.
void PlaceHandle() {
  if (!EditorGizmo::posHandle || !targetTransform) return;
  Transform& handle = EditorGizmo::posHandle->transform;
  handle.SetPosition(EditorGizmo::HandlePosition(*targetTransform, editorPivot));
  handle.SetRotation(targetTransform->globalRotation);
}

void SetHandleTexture(const char* path) {
  if (handleRenderer) handleRenderer->texture_ = RenderManager::GetTexture(path);
}

vec2 CursorDelta() {
  if (!inputHasFocus) return {0.0f, 0.0f};
  return {static_cast<float>(cursorPosition.x - previousCursorPosition.x),
          static_cast<float>(cursorPosition.y - previousCursorPosition.y)};
}

// The fallback sizes keep TranslateDrag from dividing by zero while the client area has no size.
float ClientWidth() { return editorClientWidth > 0 ? static_cast<float>(editorClientWidth) : 1280.0f; }
float ClientHeight() { return editorClientHeight > 0 ? static_cast<float>(editorClientHeight) : 720.0f; }

void TranslateDrag(Transform& t, float theta) {
  const vec2 d = CursorDelta();
  vec2 v = GizmoMath::RollRotate(d, Camera::roll);
  // Pixels become world units through a view of 1280 by 720: 10 pixels across a client 640 wide
  // are 20 units at zoom 1 and 10 at zoom 2. The y still counts downwards, so it is subtracted
  // from the world position below.
  v.x = v.x / ClientWidth() * 1280.0f / Camera::zoom;
  v.y = v.y / ClientHeight() * 720.0f / Camera::zoom;
  const vec2 cell = gridCellSize;
  const bool shift = ShiftHeld();
  if (xHandleGrabbed) {
    const vec2 p = t.globalPosition;
    const vec2 m = GizmoMath::ProjectOntoAxis(v, {std::cos(theta), std::sin(theta)});
    if (!shift) {
      t.SetPosition(p.x + m.x, p.y - m.y);
    } else {
      // Small movements add up until they reach the next cell. With a cell of 32, from x = 0, a
      // remainder of 10 rounds to 0 and nothing moves; at 20 it rounds to 32, the object jumps
      // there, and 20 - 32 = -12 stays as the remainder, so the total still matches the cursor.
      snapRemainder = snapRemainder + m;
      const float x = GizmoMath::Nearest((snapRemainder.x + p.x) / cell.x) * cell.x;
      // With the x arrow alone, y takes its movement unrounded; with both arrows grabbed, both
      // coordinates go to the grid.
      const float y = yHandleGrabbed ? GizmoMath::Nearest((p.y - snapRemainder.y) / cell.y) * cell.y
                                     : p.y - snapRemainder.y;
      if (x != p.x || y != p.y) {
        t.SetPosition(x, y);
        snapRemainder.x -= x - p.x;
        snapRemainder.y += y - p.y;
      }
    }
  }
  if (yHandleGrabbed) {
    const vec2 p = t.globalPosition;
    const vec2 m = GizmoMath::ProjectOntoAxis(v, {-std::sin(theta), std::cos(theta)});
    if (!(shift && Camera::roll == 0.0f)) {
      t.SetPosition(p.x + m.x, p.y - m.y);
    } else {
      snapRemainder = snapRemainder + m;
      const float x = xHandleGrabbed ? GizmoMath::Nearest((snapRemainder.x + p.x) / cell.x) * cell.x
                                     : snapRemainder.x + p.x;
      const float y = GizmoMath::Nearest((p.y - snapRemainder.y) / cell.y) * cell.y;
      if (x != p.x || y != p.y) {
        t.SetPosition(x, y);
        snapRemainder.x -= x - p.x;
        snapRemainder.y += y - p.y;
      }
    }
  }
}

// Uses the cursor's angle around the handle instead of its movement. Since the start angle is
// subtracted, the object does not turn at the moment it is grabbed unless Shift snaps it.
void RotateDrag(Transform& t) {
  if (!boxHandleGrabbed) return;
  Transform& handle = EditorGizmo::posHandle->transform;
  const vec2 m = CursorWorld();
  const vec2 h = handle.globalPosition;
  const float angle = std::atan2(m.y - h.y, m.x - h.x) * 180.0f / kGizmoPi;
  if (rotationStartPending) {
    rotationStartValue = handle.globalRotation;
    rotationStartAngle = angle;
    rotationStartPending = false;
  }
  const float a = GizmoMath::RotationAngle(angle, rotationStartValue, rotationStartAngle, ShiftHeld());
  handle.SetRotation(a);
  t.SetRotation(a);
}

void ScaleDrag(Transform& t, float theta) {
  const vec2 v = GizmoMath::RollRotate(CursorDelta() * (1.0f / Camera::zoom), Camera::roll);
  const vec2 h = EditorGizmo::posHandle->transform.globalPosition;
  vec2 s = t.globalScale;
  const vec2 p = t.globalPosition;
  // One axis at a time: when both arrows are grabbed, x wins.
  if (xHandleGrabbed) {
    const vec2 m = GizmoMath::ProjectOntoAxis(v, {std::cos(theta), std::sin(theta)});
    s.x += m.x;
    t.SetScale(s);
    // Scaling works about the object's centre, so the centre is shifted to hold the pivot still.
    // With pivot 0, handle at 100 and a new width of 60, the centre goes to 100 + 30 = 130 and the
    // left edge stays at 100.
    t.SetPosition(h.x - (editorPivot.x - 0.5f) * s.x, p.y);
  } else if (yHandleGrabbed) {
    const vec2 m = GizmoMath::ProjectOntoAxis(v, {-std::sin(theta), std::cos(theta)});
    // Subtracted because the cursor's y counts downwards: dragging up enlarges the object.
    s.y -= m.y;
    t.SetScale(s);
    t.SetPosition(p.x, h.y - (editorPivot.y - 0.5f) * s.y);
  }
}

}  // namespace

namespace GizmoMath {

vec2 RollRotate(vec2 d, float r) {
  return {d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r)};
}

vec2 ProjectOntoAxis(vec2 v, vec2 a) {
  const float len = std::sqrt(v.x * v.x + v.y * v.y);
  // A cursor that has not moved has length 0; the zero vector avoids dividing by it.
  const vec2 n = len == 0.0f ? vec2{0.0f, 0.0f} : vec2{v.x / len, v.y / len};
  const float along = a.x * n.x + a.y * n.y;
  return {a.x * along * len, a.y * along * len};
}

float Nearest(float x) { return std::round(x); }

float RotationAngle(float cursorAngle, float startValue, float startAngle, bool snap) {
  // Wraps the result into -180 up to, but not including, 180. Cursor 170, start value 30 and start
  // angle 10 make 190; adding 180 gives 370, the remainder is 10, and the result is -170. fmod
  // keeps the sign of its input, hence the correction for negatives.
  float a = std::fmod(cursorAngle + startValue - startAngle + 180.0f, 360.0f);
  if (a < 0.0f) a += 360.0f;
  a -= 180.0f;
  if (snap) {
    // Finds the nearest multiple of 45 on a scale shifted by 180, which keeps the integer division
    // positive. For 43, 245 / 45 * 45 is 225, and 223 lies within 5 of it, so the result is 45.
    // For 30 the distance is 15 and the angle stays.
    const int s = (static_cast<int>(a) + 202) / 45 * 45;
    if (std::fabs(a + 180.0f - static_cast<float>(s)) < 5.0f) a = static_cast<float>(s) - 180.0f;
  }
  return a;
}

}  // namespace GizmoMath

namespace EditorGizmo {
GameObject* target = nullptr;
bool visible = false;
GameObject* posHandle = nullptr;
GameObject* xArrow = nullptr;
GameObject* yArrow = nullptr;
GameObject* box = nullptr;

// A pivot of 0.5 is the centre, 0 and 1 are the edges. ScaleDrag solves the same formula for the
// centre, so the two must change together.
vec2 HandlePosition(const Transform& t, vec2 pivot) {
  return {t.globalPosition.x + (pivot.x - 0.5f) * t.globalScale.x,
          t.globalPosition.y + (pivot.y - 0.5f) * t.globalScale.y};
}

void Create() {
  posHandle = new GameObject("PosHandle", "Handle", {0.0f, 0.0f}, 0.0f, {1.0f, 1.0f});
  handleRenderer = posHandle->AddComponent<Renderer>(RenderManager::GetTexture(kTransformHandleTexture));
  EditorHandleObjects.push_back(posHandle);
  target = EditorSelection::primary;
  xArrow = MakeHandleChild("xArrow", 1.0f, 0.1f);
  yArrow = MakeHandleChild("yArrow", 0.1f, 1.0f);
  box = MakeHandleChild("Box", 1.0f, 1.0f);
  for (GameObject* child : {xArrow, yArrow, box}) posHandle->transform.AddChild(child);
  posHandle->transform.SetScale(128.0f, 128.0f);
  for (GameObject* child : {xArrow, yArrow, box}) child->transform.SetLocalScale(1.0f, 1.0f);
  GizmoMode = 1;
  visible = false;
}

void HandleInput() {
  if (!gizmoKeysEnabled || guiItemActive || !inputHasFocus) return;
  if (Input::IsKeyPressed('Q')) {
    GizmoMode = 1;
    SetHandleTexture(kTransformHandleTexture);
  } else if (Input::IsKeyPressed('W')) {
    GizmoMode = 2;
    SetHandleTexture(kRotateHandleTexture);
  } else if (Input::IsKeyPressed('E')) {
    GizmoMode = 3;
    SetHandleTexture(kScaleHandleTexture);
  }
  if (Input::IsKeyPressed('F') && targetTransform) {
    const vec2 p = targetTransform->globalPosition;
    // The offsets shrink as the zoom grows: 250 and 130 at zoom 1 become 125 and 65 at zoom 2.
    Camera::SetPosition(-p.x - 250.0f / Camera::zoom, 130.0f / Camera::zoom - p.y, 5.0f);
  }
  if (Input::IsKeyPressed(Platform::kVkLeftButton)) {
    const vec2 point = CursorWorld();
    // The tests are independent, so one press can grab several handles. Where it hits both arrows,
    // the move is free in both directions.
    if (HitHandle(xArrow, point)) xHandleGrabbed = true;
    if (HitHandle(yArrow, point)) yHandleGrabbed = true;
    if (HitHandle(box, point)) boxHandleGrabbed = rotationStartPending = true;
    // Worked out afresh at each press, so one that misses the handles clears it. The release below
    // leaves it set.
    GizmoGrabbed = xHandleGrabbed || yHandleGrabbed || boxHandleGrabbed;
    if (GizmoGrabbed) NoteTransform(targetTransform);  // where the drag starts from
  }
  if (Input::IsKeyReleased(Platform::kVkLeftButton)) {
    if ((xHandleGrabbed || yHandleGrabbed || boxHandleGrabbed) && targetTransform) RecordTransform(targetTransform);
    xHandleGrabbed = yHandleGrabbed = boxHandleGrabbed = false;
    snapRemainder = {0.0f, 0.0f};
  }
}

// The handle objects are kept. An object still selected afterwards counts as a new target in the
// next Update.
void Reset() {
  target = nullptr;
  targetTransform = nullptr;
  visible = false;
  xHandleGrabbed = yHandleGrabbed = boxHandleGrabbed = GizmoGrabbed = false;
  if (handleRenderer) handleRenderer->visible_ = false;
}

void Update() {
  if (!posHandle) return;
  if (EditorSelection::primary != target) {
    target = EditorSelection::primary;
    // An object without a parent gets no gizmo.
    if (!target || !target->transform.parent) {
      visible = false;
      targetTransform = nullptr;
      // A hidden gizmo sees no press that would clear its grab: it would block scene clicks.
      xHandleGrabbed = yHandleGrabbed = boxHandleGrabbed = GizmoGrabbed = false;
      if (handleRenderer) handleRenderer->visible_ = false;
      return;
    }
    visible = true;
    if (handleRenderer) handleRenderer->visible_ = true;
    targetTransform = &target->transform;
    PlaceHandle();
  }
  if (!visible || !targetTransform) return;
  HandleInput();
  posHandle->transform.SetScale(128.0f / Camera::zoom, 128.0f / Camera::zoom);
  // Negated because the drag axes are measured with y downwards: at 90 degrees the x arrow's axis
  // is (0, -1), which is up on the screen.
  const float theta = -targetTransform->globalRotation * kGizmoPi / 180.0f;
  if (GizmoMode == 1) TranslateDrag(*targetTransform, theta);
  else if (GizmoMode == 2) RotateDrag(*targetTransform);
  else if (GizmoMode == 3) ScaleDrag(*targetTransform, theta);
  // Placed again because the drag may have moved the pivot point; the next step's hit tests and
  // ScaleDrag start from this place.
  PlaceHandle();
  target->TransformChanged();
}

}  // namespace EditorGizmo
