#pragma once
// The real program driven frame by frame for whole-program tests: SDL events pushed at scripted
// frames, a simulated clock (each frame "takes" msPerFrame milliseconds), and only the script's own
// focus and pointer events reaching the program (other tests' windows on the same X display move
// the real focus and pointer around).
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace programrun {

extern int frame;           // counted up by the pump, 1 for the first frame of a run
extern uint32_t msPerFrame;  // simulated time of one frame
// Runs at the start of its frame, before the frame's message is taken.
extern std::map<int, std::function<void()>> script;
// Called every frame after the scripted step.
extern std::function<void()> everyFrame;

// Frame 0, 17 ms a frame, no script; keeps the known tags for EndRun. The clock runs on across runs.
void Reset();
// Runs the program from start-up to its end over the scripted pump and clock; returns the exit
// code.
int Run();
// What a run leaves behind that later programs in the process must not meet: the event filter,
// the render layers and the tags the editor sorted.
void EndRun();

// The newest window with the main window's title (earlier runs may have left hidden ones).
uint32_t MainWindowId();
// Each push goes to the main window; keys, pointer and focus events carry the script's tag (a
// scripted run drops untagged ones: they come from the display's other programs).
void PushKey(SDL_Keycode key, bool down);
void PushMouse(int x, int y, bool buttonDown, bool buttonUp, uint8_t button = SDL_BUTTON_LEFT);
void PushWindowEvent(uint8_t kind);
void PushFocus();
// SDL_QUIT, as the desktop sends it.
void PushQuitEvent();

// The size of the main window's picture, in pixels.
SDL_Point WindowSize();
// One pixel of the last picture, GL rows counting from the bottom. Xvfb keeps no readable front
// buffer; Mesa's software swap copies the back buffer out and leaves it, so it still holds the
// last picture.
struct Rgb {
  int r, g, b;
};
Rgb LastPicturePixel(int x, int y);
// With TAMSEL_SHOT naming a folder, writes the last picture there as <name>.ppm, for a look.
void SaveShot(const std::string& name);

}  // namespace programrun
