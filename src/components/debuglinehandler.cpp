/*
 * Stretches a segment from a stored start to the cursor, copies it to the owner's LineCollider on
 * each update and queues it for drawing. OnInit looks the collider up once; without one, Update
 * still moves the line that Render draws.
 */
#include "components/debuglinehandler.h"

#include "graphics/geometryrenderer/geometryrenderer.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "physics/linecollider.h"
#include "physics/rigidbody2d.h"
#include "system/input.h"

std::string DebugLineHandler::Serialize() { return std::string(TypeName) + "\n"; }

bool DebugLineHandler::Deserialize(std::istream& stream) { return true; }

Component* DebugLineHandler::Clone() { return new DebugLineHandler(*this); }

void DebugLineHandler::OnInit() {
  lineCollider = owner ? owner->GetComponent<LineCollider>() : nullptr;
  if (!lineCollider) {
    LogDebugConsole("DebugLineHandler::OnInit: \"" + (owner ? owner->name : std::string()) +
                    "\" has no LineCollider; the line is drawn but collides with nothing");
  }
}

void DebugLineHandler::Update() {
  // Runs before lineEnd is refreshed, so the new start is the end left by the previous update.
  if (Input::IsKeyPressed('T')) lineStart = lineEnd;
  lineEnd = inputHasFocus ? vec2{static_cast<float>(cursorPosition.x),
                                 static_cast<float>(cursorPosition.y)}
                          : vec2{0.0f, 0.0f};
  Input::ScreenToWorld(lineEnd);
  if (!lineCollider) return;
  // Looked up again on each update while it is null, so a body added later is still found.
  if (!lineCollider->movable && owner) lineCollider->movable = owner->GetComponent<RigidBody2D>();
  lineCollider->tagCount = 0;
  lineCollider->start = lineStart;
  // Not normalized: from (10, 0) to (13, 4) it is (3, 4).
  lineCollider->direction = lineEnd - lineStart;
  lineCollider->end = lineEnd;
}

void DebugLineHandler::Render() {
  GeometryRenderer::AddLine(1, vec4{1.0f, 0.0f, 0.0f, 1.0f}, lineStart, lineEnd);
}
