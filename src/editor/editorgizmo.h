#pragma once
#include "system/mathutils.h"

class GameObject;
class Renderer;
class Transform;

// The transform handles that follow the primary selection: move along the object's axes,
// rotate, scale; Shift snaps to the grid (moves) or to 45 degrees (rotation).
namespace EditorGizmo {
extern GameObject* target;
extern bool visible;
extern GameObject* posHandle;
extern GameObject* xArrow;
extern GameObject* yArrow;
extern GameObject* box;
void Create();
void Update();
void HandleInput();
// Forgets the target and hides the handles (the scene is going away).
void Reset();
// The handle's place for the target and the editor pivot.
vec2 HandlePosition(const Transform& target, vec2 pivot);
}  // namespace EditorGizmo

extern int GizmoMode;  // 1 translate, 2 rotate, 3 scale
extern bool xHandleGrabbed, yHandleGrabbed, boxHandleGrabbed;
extern bool GizmoGrabbed;
extern bool rotationStartPending;
extern float rotationStartAngle, rotationStartValue;
extern vec2 snapRemainder;

constexpr const char* kTransformHandleTexture = "Resource Files\\EditorTextures\\TransformHandle.dds";
constexpr const char* kRotateHandleTexture = "Resource Files\\EditorTextures\\RotateHandle.dds";
constexpr const char* kScaleHandleTexture = "Resource Files\\EditorTextures\\ScaleHandle.dds";

// The drag's maths, apart from the input so it can be checked on its own.
namespace GizmoMath {
// The cursor movement d (client pixels) turned by the camera roll r.
vec2 RollRotate(vec2 d, float roll);
// v projected onto the unit axis a, keeping v's length along it: a × (a · n) × |v|.
vec2 ProjectOntoAxis(vec2 v, vec2 axis);
// nearest(x): halves away from zero.
float Nearest(float x);
// The rotation for the cursor angle, the start values and Shift (snap to 45 within 5 degrees).
float RotationAngle(float cursorAngle, float startValue, float startAngle, bool snap);
}  // namespace GizmoMath
