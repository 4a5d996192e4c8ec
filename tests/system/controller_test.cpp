/*
 * Checks how Input::UpdateControllers turns the raw state of a game pad into pressed, held and
 * released values and into motor speeds. A fake pad takes the place of the hardware: a test writes
 * its buttons, sticks or connection, calls UpdateControllers once for each simulated step and
 * reads the single record in the global controllers list. Pressed and released last one step, so
 * the number of calls between two checks matters.
 */
#include <gtest/gtest.h>

#include "system/controller.h"

namespace {

class ControllerTest : public testing::Test {
 protected:
  void SetUp() override {
    pad.connected = true;
    Platform::UseFakePad(&pad);
    // One fresh record for the one pad. record() indexes element 0 unchecked, so the list must not
    // be empty while a test uses it.
    controllers.assign(1, Controller{});
  }
  void TearDown() override {
    // Platform was given the address of the fixture's own pad, so it has to let go of it before
    // the fixture is destroyed.
    Platform::UseFakePad(nullptr);
    controllers.clear();
  }
  Controller& record() { return controllers[0]; }
  Platform::FakePad pad;
};

TEST_F(ControllerTest, HoldingAGivesOnePressThenOneRelease) {
  pad.state.gamepad.buttons = Platform::kPadA;
  // Held is already non-zero in the step of the press, unlike the keyboard's IsKeyHeld, which
  // starts one step later.
  const int pressed[] = {1, 0, 0};
  for (int expected : pressed) {
    Input::UpdateControllers();
    EXPECT_EQ(record().pressed[ControllerInput::A], expected);
    EXPECT_NE(record().held[ControllerInput::A], 0);
    EXPECT_EQ(record().released[ControllerInput::A], 0);
  }
  pad.state.gamepad.buttons = 0;
  Input::UpdateControllers();
  EXPECT_EQ(record().released[ControllerInput::A], 1);
  EXPECT_EQ(record().held[ControllerInput::A], 0);
  Input::UpdateControllers();
  EXPECT_EQ(record().released[ControllerInput::A], 0);
}

TEST_F(ControllerTest, StickAndTriggerThresholds) {
  struct Case {
    int16_t x, y;
    uint8_t leftTrigger;
    int input;
    bool down;
  };
  // Up needs a value above 20000, while the other three directions count from a deflection of
  // 7850. The row with y = 7850 shows that up does not share their limit. The trigger counts from
  // 1.
  const Case cases[] = {
      {0, 20000, 0, ControllerInput::LeftStickUp, false},
      {0, 20001, 0, ControllerInput::LeftStickUp, true},
      {0, 7850, 0, ControllerInput::LeftStickUp, false},
      {0, -7849, 0, ControllerInput::LeftStickDown, false},
      {0, -7850, 0, ControllerInput::LeftStickDown, true},
      {-7849, 0, 0, ControllerInput::LeftStickLeft, false},
      {-7850, 0, 0, ControllerInput::LeftStickLeft, true},
      {7849, 0, 0, ControllerInput::LeftStickRight, false},
      {7850, 0, 0, ControllerInput::LeftStickRight, true},
      {0, 0, 0, ControllerInput::LeftTrigger, false},
      {0, 0, 1, ControllerInput::LeftTrigger, true},
  };
  for (const Case& c : cases) {
    // A new record makes each case a first step, so an input that is down must also read as
    // pressed.
    controllers.assign(1, Controller{});
    pad.state.gamepad = {};
    pad.state.gamepad.thumbLX = c.x;
    pad.state.gamepad.thumbLY = c.y;
    pad.state.gamepad.leftTrigger = c.leftTrigger;
    Input::UpdateControllers();
    EXPECT_EQ(record().held[c.input] != 0, c.down) << c.x << "," << c.y << " input " << c.input;
    EXPECT_EQ(record().pressed[c.input], c.down ? 1 : 0);
  }
}

TEST_F(ControllerTest, HeldStoresTheRawTestValue) {
  pad.state.gamepad.buttons = Platform::kPadY | Platform::kPadDPadLeft;
  pad.state.gamepad.rightTrigger = 200;
  Input::UpdateControllers();
  // Held keeps the masked bits or the trigger's value, not 1, so callers must compare it with 0. A
  // signed 16-bit field would turn 0x8000 negative and fail here.
  EXPECT_EQ(record().held[ControllerInput::Y], 0x8000);
  EXPECT_EQ(record().held[ControllerInput::DPadLeft], 0x0004);
  EXPECT_EQ(record().held[ControllerInput::RightTrigger], 200);
}

TEST_F(ControllerTest, PadGoneClearsEveryFlagUntilItReturns) {
  pad.state.gamepad.buttons = Platform::kPadStart;
  Input::UpdateControllers();
  ASSERT_EQ(record().pressed[ControllerInput::Start], 1);
  pad.connected = false;
  for (int step = 0; step < 3; ++step) {
    Input::UpdateControllers();
    EXPECT_EQ(record().pressed[ControllerInput::Start], 0);  // the pause must not toggle each step
    // Losing the pad is not a release: code waiting for released sees nothing when the pad goes
    // away.
    EXPECT_EQ(record().released[ControllerInput::Start], 0);
    EXPECT_EQ(record().held[ControllerInput::Start], 0);
  }
  EXPECT_FALSE(Input::IsControllerConnected());
  pad.connected = true;
  Input::UpdateControllers();
  EXPECT_EQ(record().pressed[ControllerInput::Start], 1);  // still down on return: pressed again
  EXPECT_TRUE(Input::IsControllerConnected());
}

TEST_F(ControllerTest, VibrationRunsSixStepsForATenthOfASecond) {
  record().vibrationEnabled = true;
  record().vibrationTime = 0.1;
  int running = 0;
  for (int step = 0; step < 10; ++step) {
    Input::UpdateControllers();
    if (pad.leftMotor == 65535 && pad.rightMotor == 65535) ++running;
    else EXPECT_EQ(pad.leftMotor, 0);
  }
  // Six steps of 1/60 s make up the 0.1 s; in the other four the motors must be at 0.
  EXPECT_EQ(running, 6);
  EXPECT_EQ(pad.vibrationCalls, 10);  // the motors are set in every step
  // Running out of time leaves the flag set, so it does not tell whether the motors are running.
  EXPECT_TRUE(record().vibrationEnabled);
}

TEST_F(ControllerTest, VibrationTimeWaitsWhilePadIsAbsent) {
  record().vibrationEnabled = true;
  record().vibrationTime = 0.1;
  pad.connected = false;
  Input::UpdateControllers();
  EXPECT_DOUBLE_EQ(record().vibrationTime, 0.1);
}

// Uses no fixture, as SetUp would put a record in the list.
TEST(ControllerList, EmptyListIsNotConnected) {
  controllers.clear();
  EXPECT_FALSE(Input::IsControllerConnected());
}

}  // namespace
