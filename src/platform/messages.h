#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/window.h"

union SDL_Event;

// The message pump. SDL events are translated into the Win32 message kinds the window procedure
// handles. When SDL's queue is empty the pump returns a paint message for the main window, as a
// Win32 window with an unvalidated paint would: one accepted message is one frame.
namespace Platform {

// Message numbers as Win32 has them, so the window procedure reads like its table.
enum MessageKind : uint32_t {
  WM_NULL = 0x0000,
  WM_DESTROY = 0x0002,
  WM_MOVE = 0x0003,
  WM_SIZE = 0x0005,
  WM_SETFOCUS = 0x0007,
  WM_KILLFOCUS = 0x0008,
  WM_PAINT = 0x000F,
  WM_CLOSE = 0x0010,
  WM_QUIT = 0x0012,
  WM_ERASEBKGND = 0x0014,
  WM_ENDSESSION = 0x0016,
  WM_MOUSEACTIVATE = 0x0021,
  WM_KEYDOWN = 0x0100,
  WM_KEYUP = 0x0101,
  WM_CHAR = 0x0102,
  WM_MOUSEMOVE = 0x0200,
  WM_LBUTTONDOWN = 0x0201,
  WM_LBUTTONUP = 0x0202,
  WM_RBUTTONDOWN = 0x0204,
  WM_RBUTTONUP = 0x0205,
  WM_MBUTTONDOWN = 0x0207,
  WM_MBUTTONUP = 0x0208,
  WM_MOUSEWHEEL = 0x020A,
  WM_MOUSEHWHEEL = 0x020E,
  WM_SIZING = 0x0214,
  WM_MOVING = 0x0216,
  WM_DROPFILES = 0x0233,
  WM_MOUSEHOVER = 0x02A1,
  WM_MOUSELEAVE = 0x02A3,
};

// WM_SIZING's wParam: the dragged edge or corner.
enum SizingEdge : uintptr_t {
  WMSZ_LEFT = 1,
  WMSZ_RIGHT = 2,
  WMSZ_TOP = 3,
  WMSZ_TOPLEFT = 4,
  WMSZ_TOPRIGHT = 5,
  WMSZ_BOTTOM = 6,
  WMSZ_BOTTOMLEFT = 7,
  WMSZ_BOTTOMRIGHT = 8,
};

struct Message {
  WindowHandle window = nullptr;
  uint32_t message = WM_NULL;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
};

// Takes one message, the first of a frame: a posted one first, then a waiting SDL_QUIT (ahead of
// any other input), then the next event that translates into a message (one a frame left waiting
// first), else a synthetic WM_PAINT for the main window. Always returns true.
//  - A run of mouse moves queued one behind the other is one WM_MOUSEMOVE at the newest position,
//    as a window system keeps one pending mouse move.
//  - The window manager's close of a window (its close button, Alt+F4) becomes WM_CLOSE: the
//    user asks to close, and the program may ask back (unsaved editor work).
//  - SDL_QUIT (SIGTERM, SIGINT) becomes WM_ENDSESSION for the main window: the system ends the
//    program and nothing may hold it up. SDL sends no SDL_QUIT of its own for a closed window.
//  - A resize of the decorated, not maximised window becomes WM_SIZING (bottom-right corner;
//    lParam points at the dragged outer rectangle) followed by WM_SIZE; the rectangle the
//    procedure leaves is applied to the window.
//  - The files of one drop become one WM_DROPFILES; wParam is the drop to query with
//    DragQueryFiles and release with DragFinish.
//  - Keys and characters become WM_KEYDOWN/WM_KEYUP/WM_CHAR with no parameters: the keyboard is
//    polled, not read from messages.
bool PeekMessage(Message& message);
// Takes the next queued input message that joins the frame PeekMessage began: keys, characters,
// pointer moves, clicks and wheel turns all join, so no key waits behind other input. Each key
// and button changes once a frame: a second change of one (a release behind its press) waits for
// the next frame with what follows of it (characters behind a waiting key, pointer moves behind
// a waiting click, later wheel turns: the wheel keeps one delta a frame), while other keys go
// on; a modifier that waits holds back everything behind it. Anything else (a window event, a
// drop, a quit) ends the frame's input. False when nothing more joins this frame.
bool PeekFrameInput(Message& message);
// The frame's input is done: the next messages begin a new frame's.
void EndFrameInput();
// Forgets the events left waiting for a later frame, for a fresh start with the queue flushed.
void ForgetHeldEvents();
// Calls the window procedure of the message's window. Messages for no window are ignored.
intptr_t DispatchMessage(const Message& message);
intptr_t SendMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
intptr_t DefWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
void PostQuitMessage(int exitCode);
// True when a quit is waiting (a window closed, SIGTERM, SIGINT); the event stays queued for the
// loop. For long work before the loop runs, which would otherwise never see it.
bool QuitRequested();

std::vector<std::string> DragQueryFiles(uintptr_t drop);
void DragFinish(uintptr_t drop);

// Every SDL event the pump takes is first shown to these observers, in the order they were added:
// the seam for the keyboard layer (Input::Initialize adds it) and the ImGui SDL2 back end. Observers never stop the
// game's own handling of the event.
using EventObserver = void (*)(const SDL_Event& event);
void AddEventObserver(EventObserver observer);
void RemoveEventObserver(EventObserver observer);

// Low and high 16-bit words of a message parameter.
inline uint16_t LowWord(uintptr_t value) { return static_cast<uint16_t>(value & 0xFFFF); }
inline uint16_t HighWord(uintptr_t value) { return static_cast<uint16_t>((value >> 16) & 0xFFFF); }

}  // namespace Platform
