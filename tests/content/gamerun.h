#pragma once
// The real program over the shipped scenes, driven by SDL events pushed at scripted frames with a
// simulated clock (each frame "takes" a set number of milliseconds), for the content tests.
// Scripts address a 1920 x 1080 screen; the window is smaller (software drawing costs by the pixel)
// and PushMouse maps screen pixels onto it. With TAMSEL_SHOT set the window is the full screen.
#include <SDL.h>

#include <cstdint>
#include <functional>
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
// x and y are screen pixels (1920 x 1080).
void PushMouse(int x, int y, bool buttonDown, bool buttonUp, uint8_t button = SDL_BUTTON_LEFT);
using programrun::PushFocus;
void PushQuit();  // ends the program at the end of this frame
// The screen pixel (1920 x 1080) of a world point while the camera is at (0, 0), zoom 1.
SDL_Point ScreenOfWorld(float x, float y);

// The screen pixel of a world point with the camera where it is now.
SDL_Point ScreenOfWorldNow(float x, float y);
// Keeps the pointer on the player's head until the mask touches it, then presses the right
// button there: the mask merges with the body. Call every frame; true once merged.
bool MergeMaskStep();

// With TAMSEL_SHOT naming a folder, writes the last picture there as <name>.ppm.
void SaveShot(const std::string& name);

// Runs the program from start-up to its end; returns the exit code.
int Run();
// Clears the script and points HOME at a fresh folder inside the test's own, removed by Cleanup,
// whose config.txt sets the window size.
void Reset();
// Focuses the window at frame 2 and loads the scene of the list at frame 3.
void LoadSceneAt(int sceneIndex);
void Cleanup();

// Screen pixels from (left, fromRow) up to, not including, (right, toRow); GL rows count from the
// bottom.
struct ScreenArea {
  int left, fromRow, right, toRow;
};
// The share of a grid of screen pixels in `area` (every stepX-th column, every stepRow-th row)
// whose colour in the last picture `counts` (RGBA bytes). Read the picture through this or
// PictureAt: screen pixels are not window pixels.
double ShareOfPicture(ScreenArea area, int stepX, int stepRow,
                      const std::function<bool(const unsigned char* rgba)>& counts);
// The colour in the last picture at a screen pixel, rows counting from the top as ScreenOfWorld
// gives them.
programrun::Rgb PictureAt(int x, int y);
// Pixels of the last picture that differ from the level's clear colour (black), out of a sample
// grid (every 16th screen pixel).
double ShareNotClearColour();
// The least of that share a running scene's picture shows: a cutscene's picture in its frame
// sits on black by design, a level or menu fills the view.
double LeastDrawnShareOfScene();

}  // namespace gamerun
