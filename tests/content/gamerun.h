#pragma once
// The real program over the shipped scenes, driven by SDL events pushed at scripted frames with a
// simulated clock (each frame "takes" a set number of milliseconds), for the content tests.
#include <SDL.h>

#include <cstdint>
#include <string>

#include "support/programrun.h"

namespace gamerun {

using programrun::frame;
using programrun::msPerFrame;  // simulated time of one frame
using programrun::script;
// Called every frame after the scripted step, before the frame's message is taken.
using programrun::everyFrame;

using programrun::MainWindowId;
using programrun::PushKey;
void PushMouse(int x, int y, bool buttonDown, bool buttonUp, uint8_t button = SDL_BUTTON_LEFT);
using programrun::PushFocus;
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
// Clears the script and points HOME at a fresh folder inside the test's own, removed by Cleanup.
void Reset();
void Cleanup();

// Pixels of the last picture that differ from the level's clear colour, out of a sample grid.
double ShareNotClearColour();

}  // namespace gamerun
