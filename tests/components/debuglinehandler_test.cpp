/*
 * Checks that DebugLineHandler finds the LineCollider on its own object in OnInit and that Update
 * copies the segment and the object's RigidBody2D into it. The second test runs the same calls on
 * an object without a collider, where OnInit has to log one line.
 */
#include "components/debuglinehandler.h"

#include <gtest/gtest.h>

#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "physics/linecollider.h"
#include "physics/rigidbody2d.h"
#include "system/input.h"

TEST(DebugLineHandler, KeepsTheLineColliderOnTheSegment) {
  GameObject* object = new GameObject("DebugLine");
  RigidBody2D* body = object->AddComponent<RigidBody2D>();
  LineCollider* line = object->AddComponent<LineCollider>();
  DebugLineHandler* handler = object->AddComponent<DebugLineHandler>();
  ASSERT_NE(handler, nullptr);
  handler->OnInit();
  EXPECT_EQ(handler->lineCollider, line);
  // A leftover count, so that the zero expected below proves Update cleared it.
  line->tagCount = 3;
  handler->lineStart = {5.0f, 6.0f};
  // The focus flag is global, so it is put back for the tests that follow.
  const bool hadFocus = inputHasFocus;
  inputHasFocus = false;  // the end is the world point under client pixel (0, 0)
  handler->Update();
  inputHasFocus = hadFocus;
  EXPECT_EQ(line->movable, body);
  EXPECT_EQ(line->tagCount, 0);
  EXPECT_EQ(line->start, handler->lineStart);
  EXPECT_EQ(line->end, handler->lineEnd);
  EXPECT_EQ(line->direction, handler->lineEnd - handler->lineStart);
  EXPECT_EQ(handler->Serialize(), "class DebugLineHandler\n");
  GameObject::Destroy(object);
}

TEST(DebugLineHandler, WithoutALineColliderItIsLoggedAndStillFollows) {
  GameObject* object = new GameObject("LonelyLine");
  DebugLineHandler* handler = object->AddComponent<DebugLineHandler>();
  // The log is shared and may already hold entries, so only its growth is compared.
  const size_t logged = debugConsoleLog.size();
  handler->OnInit();
  ASSERT_EQ(debugConsoleLog.size(), logged + 1);
  EXPECT_NE(debugConsoleLog.back().find("LonelyLine"), std::string::npos);
  handler->Update();  // no collider to touch: nothing breaks
  GameObject::Destroy(object);
}
