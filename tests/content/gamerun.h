#pragma once
// The real program over the shipped scenes, driven by SDL events pushed at scripted frames with a
// simulated clock (each frame "takes" a set number of milliseconds), for the content tests.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace gamerun {

extern int frame;
extern uint32_t msPerFrame;  // simulated time of one frame
extern std::map<int, std::function<void()>> script;
// Called every frame after the scripted step, before the frame's message is taken.
extern std::function<void()> everyFrame;

uint32_t MainWindowId();
void PushKey(SDL_Keycode key, bool down);
void PushMouse(int x, int y, bool buttonDown, bool buttonUp, uint8_t button = SDL_BUTTON_LEFT);
void PushFocus();
void PushQuit();  // ends the program at the end of this frame
// The window pixel (1920 x 1080 screen) of a world point while the camera is at (0, 0), zoom 1.
SDL_Point ScreenOfWorld(float x, float y);

// The window pixel of a world point with the camera where it is now.
SDL_Point ScreenOfWorldNow(float x, float y);
// Keeps the pointer on the player's head until the mask touches it, then presses the right
// button there: the mask merges with the body. Call every frame; true once merged.
bool MergeMaskStep();

// With TAMSEL_SHOT naming a folder, writes the last picture there as <name>.ppm.
void SaveShot(const std::string& name);

// Runs the program from start-up to its end; returns the exit code.
int Run();
// Clears the script and points HOME at a fresh folder below /tmp, removed by Cleanup.
void Reset();
void Cleanup();

// Pixels of the last picture that differ from the level's clear colour, out of a sample grid.
double ShareNotClearColour();

}  // namespace gamerun
