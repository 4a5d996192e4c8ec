/*
 * Tests the keyboard and mouse side of Input step by step, then matrix inversion and the mapping
 * from client pixels to the world. A test sets keys or the cursor through Platform, calls
 * Input::Update once for each step and then queries the result, which depends on the current and
 * the previous key snapshot. The window handle is fake and the focus is overridden, so no window
 * is needed. This state is global, as is the camera's, so the tests reset it around their work.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/keyboard.h"
#include "system/input.h"

namespace {

// Logic tests have no window: any non-null handle will do while the focus is overridden.
Platform::WindowHandle fakeWindow = reinterpret_cast<Platform::WindowHandle>(0x1);

class InputTest : public testing::Test {
 protected:
  void SetUp() override {
    Platform::ResetKeyboardState();
    // The second argument is the focus to report; the test for lost focus passes false there.
    Platform::SetKeyboardFocusOverride(true, true);
    ASSERT_TRUE(Input::Load());
    ASSERT_TRUE(Input::Initialize(&fakeWindow));
    Input::Clear();
    keyBindings.clear();
    inputHasFocus = true;
  }
  void TearDown() override {
    // Bindings may capture a test's local variables by reference, so none may survive into a later
    // Update.
    keyBindings.clear();
    Platform::ResetKeyboardState();
    Input::Unload();
  }
  // One step with the key down or up.
  void Step(uint8_t key, bool down) {
    Platform::SetKeyState(key, down);
    Input::Update();
  }
};

TEST_F(InputTest, PressHoldReleaseAreOneStepEdges) {
  struct Expect {
    bool down, pressed, held, released, up;
  };
  // Exactly one of the four answers is true in each row. The step of the press is not yet held and
  // the step of the release is not yet up, so code that wants "down" must accept both pressed and
  // held.
  const Expect steps[] = {
      {true, true, false, false, false},   // goes down
      {true, false, true, false, false},   // held
      {true, false, true, false, false},   // still held
      {false, false, false, true, false},  // let go
      {false, false, false, false, true},  // stays up
  };
  for (const Expect& step : steps) {
    Step('A', step.down);
    EXPECT_EQ(Input::IsKeyPressed('A'), step.pressed);
    EXPECT_EQ(Input::IsKeyHeld('A'), step.held);
    EXPECT_EQ(Input::IsKeyReleased('A'), step.released);
    EXPECT_EQ(Input::IsKeyUp('A'), step.up);
  }
}

TEST_F(InputTest, ByteThresholdIsFifteen) {
  // A key counts as down from 16 upwards, so the toggle bit 0x01 alone does not make it down.
  uint8_t keys[256] = {};
  keys[0x14] = 0x01;  // Caps Lock toggled on, not held
  keys[0x15] = 15;
  keys[0x16] = 16;
  keys[0x17] = 0x80;
  EXPECT_FALSE(Input::IsDown(keys, 0x14));
  EXPECT_FALSE(Input::IsDown(keys, 0x15));
  EXPECT_TRUE(Input::IsDown(keys, 0x16));
  EXPECT_TRUE(Input::IsDown(keys, 0x17));
}

TEST_F(InputTest, ArraysSwapWithoutCopying) {
  Step('W', true);
  uint8_t* filled = currentKeys;
  Step('W', true);
  // Update exchanges the two pointers, so a pointer saved from currentKeys refers to the older
  // snapshot after the next step.
  EXPECT_EQ(previousKeys, filled);
  EXPECT_NE(currentKeys, filled);
}

TEST_F(InputTest, UnfocusedKeepsSnapshotAndReleasesOnReturn) {
  Step('D', true);
  Step('D', true);
  Platform::SetKeyboardFocusOverride(true, false);
  // The key goes up while the focus is away, but the snapshot is left alone and still has D down.
  // The first update with focus then finds the change and reports one release, so the key does not
  // stick.
  Step('D', false);
  EXPECT_FALSE(inputHasFocus);
  EXPECT_FALSE(Input::IsKeyHeld('D'));  // no test fires without focus
  EXPECT_TRUE(Input::IsDown(currentKeys, 'D'));
  Platform::SetKeyboardFocusOverride(true, true);
  Input::Update();
  EXPECT_TRUE(Input::IsKeyReleased('D'));
  Input::Update();
  EXPECT_FALSE(Input::IsKeyReleased('D'));
}

TEST_F(InputTest, NoWindowMeansNoFocus) {
  Platform::WindowHandle noWindow = nullptr;
  // inputWindow points to a handle, so the handle can be null while the pointer is valid. It is
  // set back below because noWindow is a local variable.
  inputWindow = &noWindow;
  Step('A', true);
  EXPECT_FALSE(inputHasFocus);
  inputWindow = &fakeWindow;
}

TEST_F(InputTest, ClearMakesHeldKeyPressOnceMore) {
  Step(Platform::kVkSpace, true);
  Step(Platform::kVkSpace, true);
  EXPECT_TRUE(Input::IsKeyHeld(Platform::kVkSpace));
  Input::Clear();
  EXPECT_FALSE(keyArrayParity);
  // The key is still down in Platform, but Clear has wiped the snapshots, so this update takes it
  // for a new press.
  Input::Update();
  EXPECT_TRUE(Input::IsKeyPressed(Platform::kVkSpace));
}

TEST_F(InputTest, MouseButtonsAndCursorFollowEvents) {
  Platform::SetCursorPosition(10, 20);
  Step(Platform::kVkLeftButton, true);
  EXPECT_TRUE(Input::IsKeyPressed(1));
  EXPECT_EQ(cursorPosition.x, 10);
  EXPECT_EQ(cursorPosition.y, 20);
  Platform::SetCursorPosition(30, 40);
  Step(Platform::kVkLeftButton, false);
  EXPECT_TRUE(Input::IsKeyReleased(1));
  // The previous position is the one from the last Update: 10 from the first step, while the
  // current one has moved on to (30, 40).
  EXPECT_EQ(previousCursorPosition.x, 10);
  EXPECT_EQ(cursorPosition.y, 40);
}

TEST_F(InputTest, BindingsFireByKind) {
  int pressed = 0, held = 0, released = 0;
  keyBindings.push_back({'Q', [&] { ++pressed; }, KeyBindingKind::Pressed});
  keyBindings.push_back({'Q', [&] { ++held; }, KeyBindingKind::Held});
  keyBindings.push_back({'Q', [&] { ++released; }, KeyBindingKind::Released});
  // Step 1 fires Pressed, steps 2 and 3 fire Held, step 4 fires Released and step 5 fires nothing.
  for (bool down : {true, true, true, false, false}) Step('Q', down);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(held, 2);
  EXPECT_EQ(released, 1);
}

}  // namespace

namespace {

TEST(InvertMatrix4, ProductWithInverseIsIdentity) {
  mat4 m = Mat4Translate(mat4{}, {3.f, -2.f, 1.f});
  m = Mat4Rotate(m, 0.5f, {0.f, 0.f, 1.f});
  // The uneven scale matters: with a plain rotation, a transpose would pass for the inverse of
  // that part.
  m = Mat4Scale(m, {2.f, 4.f, 1.f});
  const mat4 product = Mat4Multiply(m, InvertMatrix4(m));
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(product.m[c][r], c == r ? 1.f : 0.f, 1e-5f);
  }
}

TEST(InvertMatrix4, SingularGivesNonFinite) {
  mat4 zero;
  for (auto& column : zero.m) {
    for (float& value : column) value = 0.f;
  }
  // Inversion has no error result. A singular matrix shows only in non-finite values, which a
  // caller has to test for.
  EXPECT_FALSE(std::isfinite(InvertMatrix4(zero).m[0][0]));
}

}  // namespace

#include "graphics/camera.h"

namespace {

TEST(ScreenToWorld, ClientPixelsMapThroughTheCamera) {
  Camera::Reset();
  struct Case {
    vec2 pixel, camera, world;
  };
  // Pixels start at the top left with y down, the world at the centre with y up: pixel (0, 0)
  // gives (0 - 640, 360 - 0). The camera's position is subtracted, so at (-100, 50) the centre
  // pixel shows (100, -50).
  const Case cases[] = {
      {{640, 360}, {0, 0}, {0, 0}},
      {{0, 0}, {0, 0}, {-640, 360}},
      {{1280, 720}, {0, 0}, {640, -360}},
      {{640, 360}, {-100, 50}, {100, -50}},
  };
  for (const Case& c : cases) {
    Camera::SetPosition(c.camera.x, c.camera.y, 5.0f);
    const vec2 world = Input::ClientToWorld(c.pixel, 1280, 720, c.camera);
    EXPECT_NEAR(world.x, c.world.x, 1e-3f);
    EXPECT_NEAR(world.y, c.world.y, 1e-3f);
  }
  Camera::Reset();
}

TEST(ScreenToWorld, ZoomScalesTheView) {
  Camera::Reset();
  Camera::zoom = 2.0f;
  // Assigning zoom directly needs this call before the projection follows. At zoom 2 the corner
  // (-640, 360) becomes (-320, 180).
  Camera::UpdateProjection();
  const vec2 world = Input::ClientToWorld({0, 0}, 1280, 720, {0, 0});
  EXPECT_NEAR(world.x, -320.0f, 1e-3f);
  EXPECT_NEAR(world.y, 180.0f, 1e-3f);
  Camera::Reset();
}

TEST_F(InputTest, APressAndReleaseBetweenTwoStepsShowAsPressedThenReleased) {
  struct Case {
    const char* name;
    std::vector<bool> events;  // key changes before the first step
    std::vector<bool> pressed, released;
  };
  // Queued changes of one key are handed out one per step, so a double tap's four changes take
  // four steps. Repeated downs without an up between them count as one press.
  const Case cases[] = {
      {"quick press", {true, false}, {true, false, false}, {false, true, false}},
      {"double tap", {true, false, true, false}, {true, false, true, false}, {false, true, false, true}},
      {"press and hold", {true}, {true, false, false}, {false, false, false}},
      {"repeats of one press", {true, true, true, false}, {true, false, false}, {false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool down : c.events) Platform::SetKeyState(Platform::kVkLeftButton, down);
    for (size_t step = 0; step < c.pressed.size(); ++step) {
      Input::Update();
      EXPECT_EQ(Input::IsKeyPressed(Platform::kVkLeftButton), c.pressed[step]) << "step " << step;
      EXPECT_EQ(Input::IsKeyReleased(Platform::kVkLeftButton), c.released[step]) << "step " << step;
    }
    // "press and hold" leaves the button down, so it is let go and one more step passes before the
    // next case starts.
    Step(Platform::kVkLeftButton, false);
    Input::Update();
  }
  // Ctrl+Z let go within one frame: the step that sees Z released still sees Ctrl down before.
  for (uint8_t key : {Platform::kVkLeftControl, static_cast<uint8_t>('Z')}) Platform::SetKeyState(key, true);
  for (uint8_t key : {static_cast<uint8_t>('Z'), Platform::kVkLeftControl}) Platform::SetKeyState(key, false);
  Input::Update();
  EXPECT_TRUE(Input::IsKeyPressed('Z'));
  Input::Update();
  EXPECT_TRUE(Input::IsKeyReleased('Z'));
  // Only the left Ctrl key was sent, yet the general Ctrl code is down as well.
  EXPECT_TRUE(Input::IsDown(previousKeys, Platform::kVkControl));
}

}  // namespace
