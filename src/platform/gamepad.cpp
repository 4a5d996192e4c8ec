/*
 * Serves one pad, either from the fake record or from an SDL controller kept open between calls.
 * Reading opens the controller on demand, converts its values to XInput's ranges and compares them
 * with the last reading to number the changes. Vibration uses the controller that reading has
 * opened and remembers the last speeds sent. This shared state has no lock.
 */
#include "platform/gamepad.h"

#include <SDL.h>

#include <algorithm>

namespace Platform {
namespace {

FakePad* fakePad = nullptr;
SDL_GameController* controller = nullptr;
bool subsystemTried = false;
bool subsystemReady = false;
PadButtons lastButtons;
uint32_t packetNumber = 0;
uint16_t lastLeftMotor = 0;
uint16_t lastRightMotor = 0;

bool EnsureSubsystem() {
  // Asked first, so a subsystem started elsewhere is used even if the attempt here failed. A
  // failed attempt is remembered and not repeated on every poll.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return true;
  if (subsystemTried) return subsystemReady;
  subsystemTried = true;
  subsystemReady = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  return subsystemReady;
}

// The first attached game controller, opened on demand; a pad plugged in later is found then.
SDL_GameController* OpenController() {
  if (controller && SDL_GameControllerGetAttached(controller)) return controller;
  if (controller) {
    SDL_GameControllerClose(controller);
    controller = nullptr;
    // The remembered speeds belonged to the lost pad. Unless cleared, the same speeds asked of its
    // successor would look already set and be skipped.
    lastLeftMotor = lastRightMotor = 0;
  }
  if (!EnsureSubsystem()) return nullptr;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    controller = SDL_GameControllerOpen(i);
    // A controller that fails to open is passed over for the next one; if none opens, the result
    // stays null.
    if (controller) break;
  }
  return controller;
}

// SDL's y axis grows downwards. The negation is done in 32 bits because -32768 becomes 32768,
// which is then clamped to 32767.
int16_t FlipAxis(int16_t value) {
  return static_cast<int16_t>(std::clamp(-static_cast<int32_t>(value), -32768, 32767));
}

// Maps 0..32767 to 0..255, rounding down: 16384 gives 127 and 32767 gives 255. The product needs
// the 32-bit type.
uint8_t TriggerByte(int16_t value) {
  return static_cast<uint8_t>(std::clamp(static_cast<int32_t>(value), 0, 32767) * 255 / 32767);
}

PadButtons ReadButtons(SDL_GameController* pad) {
  struct Mapping {
    SDL_GameControllerButton button;
    uint16_t bit;
  };
  static const Mapping mappings[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, kPadDPadUp},       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kPadDPadDown},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kPadDPadLeft},   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kPadDPadRight},
      {SDL_CONTROLLER_BUTTON_START, kPadStart},          {SDL_CONTROLLER_BUTTON_BACK, kPadBack},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, kPadLeftThumb},  {SDL_CONTROLLER_BUTTON_RIGHTSTICK, kPadRightThumb},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, kPadLeftShoulder},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, kPadRightShoulder},
      {SDL_CONTROLLER_BUTTON_A, kPadA},                  {SDL_CONTROLLER_BUTTON_B, kPadB},
      {SDL_CONTROLLER_BUTTON_X, kPadX},                  {SDL_CONTROLLER_BUTTON_Y, kPadY},
  };
  PadButtons result;
  for (const Mapping& mapping : mappings) {
    if (SDL_GameControllerGetButton(pad, mapping.button)) result.buttons |= mapping.bit;
  }
  result.leftTrigger = TriggerByte(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
  result.rightTrigger = TriggerByte(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
  result.thumbLX = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
  result.thumbLY = FlipAxis(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
  result.thumbRX = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX);
  result.thumbRY = FlipAxis(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY));
  return result;
}

bool SameButtons(const PadButtons& a, const PadButtons& b) {
  return a.buttons == b.buttons && a.leftTrigger == b.leftTrigger && a.rightTrigger == b.rightTrigger &&
         a.thumbLX == b.thumbLX && a.thumbLY == b.thumbLY && a.thumbRX == b.thumbRX && a.thumbRY == b.thumbRY;
}

}  // namespace

bool ReadPad(uint32_t userIndex, PadState& state) {
  if (userIndex != 0) return false;
  if (fakePad) {
    if (!fakePad->connected) return false;
    // The packet number comes from the record too, so a test advances it itself.
    state = fakePad->state;
    return true;
  }
  SDL_GameController* pad = OpenController();
  if (!pad) return false;
  // Refreshes SDL's stored values before they are read, so a reading does not depend on the event
  // loop having run.
  SDL_GameControllerUpdate();
  const PadButtons buttons = ReadButtons(pad);
  // Unchanged readings keep the number, so a caller can compare it to skip work.
  if (!SameButtons(buttons, lastButtons)) ++packetNumber;
  lastButtons = buttons;
  state.packetNumber = packetNumber;
  state.gamepad = buttons;
  return true;
}

void SetPadVibration(uint32_t userIndex, uint16_t leftMotor, uint16_t rightMotor) {
  if (userIndex != 0) return;
  if (fakePad) {
    if (!fakePad->connected) return;
    fakePad->leftMotor = leftMotor;
    fakePad->rightMotor = rightMotor;
    ++fakePad->vibrationCalls;
    return;
  }
  // No controller is opened here, so requests before the first successful ReadPad have no effect.
  if (!controller) return;
  // The motors keep their speed until told otherwise, as XInput's do; SDL wants a duration.
  if (leftMotor == lastLeftMotor && rightMotor == lastRightMotor) return;
  SDL_GameControllerRumble(controller, leftMotor, rightMotor, leftMotor || rightMotor ? 0xFFFF : 0);
  lastLeftMotor = leftMotor;
  lastRightMotor = rightMotor;
}

void UseFakePad(FakePad* pad) { fakePad = pad; }

void ClosePads() {
  if (controller) SDL_GameControllerClose(controller);
  // Cleared so that a later ReadPad opens a controller anew instead of using the closed one.
  controller = nullptr;
}

}  // namespace Platform
