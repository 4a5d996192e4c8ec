#pragma once
#include <cstdint>

// One game pad read the way XInput reports it: button bits, trigger bytes and sticks as signed
// 16-bit values with y up. The first SDL game controller is pad 0; no other index answers.
// Tests replace the device with a FakePad of plain data.
namespace Platform {

constexpr uint16_t kPadDPadUp = 0x0001;
constexpr uint16_t kPadDPadDown = 0x0002;
constexpr uint16_t kPadDPadLeft = 0x0004;
constexpr uint16_t kPadDPadRight = 0x0008;
constexpr uint16_t kPadStart = 0x0010;
constexpr uint16_t kPadBack = 0x0020;
constexpr uint16_t kPadLeftThumb = 0x0040;
constexpr uint16_t kPadRightThumb = 0x0080;
constexpr uint16_t kPadLeftShoulder = 0x0100;
constexpr uint16_t kPadRightShoulder = 0x0200;
constexpr uint16_t kPadA = 0x1000;
constexpr uint16_t kPadB = 0x2000;
constexpr uint16_t kPadX = 0x4000;
constexpr uint16_t kPadY = 0x8000;

struct PadButtons {
  uint16_t buttons = 0;
  uint8_t leftTrigger = 0;
  uint8_t rightTrigger = 0;
  int16_t thumbLX = 0;
  int16_t thumbLY = 0;
  int16_t thumbRX = 0;
  int16_t thumbRY = 0;
};

struct PadState {
  uint32_t packetNumber = 0;  // changes whenever the reported state changes
  PadButtons gamepad;
};

// XInputGetState: false when no pad answers at that index (the state is left as it is).
bool ReadPad(uint32_t userIndex, PadState& state);
// XInputSetState: both motor speeds, 0..65535; ignored when no pad answers.
void SetPadVibration(uint32_t userIndex, uint16_t leftMotor, uint16_t rightMotor);

struct FakePad {
  bool connected = false;
  PadState state;
  uint16_t leftMotor = 0;
  uint16_t rightMotor = 0;
  int vibrationCalls = 0;
};
// While set, pad 0 is this record instead of a device; nullptr returns to SDL.
void UseFakePad(FakePad* pad);

// Closes the open controller (shut-down).
void ClosePads();

}  // namespace Platform
