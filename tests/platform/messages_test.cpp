/*
 * Tests of the message pump that push SDL events, or send one through X, and compare the
 * translated messages by kind, order and packed fields. The fixture makes a fresh hidden window
 * for each test, then empties the queue and the record, so that messages from start-up do not
 * count. Drain pulls messages singly with PeekMessage, while TakeFrames groups them with
 * PeekFrameInput and EndFrameInput. Both stop at a WM_PAINT and dispatch nothing, so a test that
 * needs the window procedure to run dispatches by hand.
 */
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/nativewindow.h"
#include "platform/window.h"

// Last, and X11's CursorShape undone: it would clash with the platform's own.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#undef CursorShape

namespace {

// At namespace scope because the window procedure is a plain function and cannot reach the
// fixture.
std::vector<uint32_t> received;

// Records before passing on, so nested messages come out in the order they were sent. When the
// default procedure destroys the window for WM_ENDSESSION, WM_DESTROY re-enters here and lands
// second.
intptr_t RecordingProcedure(Platform::WindowHandle window, uint32_t message, uintptr_t wParam,
                            intptr_t lParam) {
  received.push_back(message);
  return Platform::DefWindowProc(window, message, wParam, lParam);
}

// Counts across all observed events until reset; the test that registers CountEvent sets it to
// zero first.
int observedEvents = 0;
void CountEvent(const SDL_Event&) { ++observedEvents; }

// A hidden window of a class with a recording procedure, under Xvfb.
class MessagePump : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp skips the test body, but TearDown still runs and shuts video down.
    ASSERT_TRUE(Platform::StartVideo());
    ASSERT_TRUE(Platform::RegisterWindowClass("Test Window", RecordingProcedure,
                                              Platform::CursorShape::Arrow));
    Platform::WindowOptions options;
    options.hidden = true;
    window = Platform::CreateWindow("Test Window", "test", 0, 0, 64, 48, options);
    ASSERT_NE(window, nullptr);
    // Making the window can queue events and call the procedure, so the queue is emptied first and
    // the record cleared after it.
    Drain();
    received.clear();
  }
  void TearDown() override { Platform::ShutDownVideo(); }

  // Takes messages until the pump reports an idle paint.
  std::vector<Platform::Message> Drain() {
    std::vector<Platform::Message> messages;
    // The bound ends the loop if the pump never reports idle, where an endless loop would hang the
    // test run. The closing paint is not part of the result.
    for (int i = 0; i < 1000; ++i) {
      Platform::Message message;
      EXPECT_TRUE(Platform::PeekMessage(message));
      if (message.message == Platform::WM_PAINT) break;
      messages.push_back(message);
    }
    return messages;
  }

  Platform::WindowHandle window = nullptr;
};

TEST_F(MessagePump, EmptyQueueGivesAPaintForTheMainWindow) {
  // Asked three times because an idle paint is not used up by being taken: the queue stays empty
  // and the next peek gives another.
  for (int i = 0; i < 3; ++i) {
    Platform::Message message;
    ASSERT_TRUE(Platform::PeekMessage(message));
    EXPECT_EQ(message.message, Platform::WM_PAINT);
    EXPECT_EQ(message.window, window);
  }
}

TEST_F(MessagePump, QuitEventEndsTheSessionOfTheMainWindow) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // SDL_PushEvent returns 1 when the event was queued and 0 when a filter dropped it, so this
  // confirms that there is something to translate.
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  Platform::Message message;
  Platform::PeekMessage(message);
  EXPECT_EQ(message.message, Platform::WM_ENDSESSION);
  EXPECT_EQ(message.window, window);
  // The default procedure destroys the window: WM_DESTROY reaches it and IsWindow turns false.
  Platform::DispatchMessage(message);
  EXPECT_EQ(received, (std::vector<uint32_t>{Platform::WM_ENDSESSION, Platform::WM_DESTROY}));
  EXPECT_FALSE(Platform::IsWindow(window));
  EXPECT_EQ(Platform::FirstWindow(), nullptr);
  Platform::PeekMessage(message);
  EXPECT_EQ(message.window, nullptr);  // paint for no window
}

// The window manager's close as X sends it: one WM_CLOSE, and no quit after it that would end the
// program before it could ask about unsaved work.
TEST_F(MessagePump, WindowManagerCloseIsOneCloseAndNoQuit) {
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo reads the version to learn which layout the caller was built with, and
  // fails if it is not filled in first.
  SDL_VERSION(&info.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(window->sdlWindow, &info));
  ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
  Display* display = info.info.x11.display;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = info.info.x11.window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  // Format 32 makes Xlib read the data as longs: the first names the protocol, the second carries
  // the time stamp.
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the X server sends the event to the client that created the window,
  // so it comes back to this program through SDL's own connection.
  ASSERT_NE(XSendEvent(display, info.info.x11.window, False, NoEventMask, &event), 0);
  // Flushes the request and waits until the server has handled it.
  XSync(display, False);

  std::vector<uint32_t> kinds;
  // The event arrives asynchronously, so the queue is polled for up to 200 * 5 ms = 1 second,
  // ending at the first close or end of session.
  for (int attempt = 0; attempt < 200 && kinds.empty(); ++attempt) {
    SDL_Delay(5);
    for (const Platform::Message& message : Drain())
      if (message.message == Platform::WM_CLOSE || message.message == Platform::WM_ENDSESSION)
        kinds.push_back(message.message);
  }
  // One more drain after the first hit, so that a quit queued just behind the close is counted
  // too.
  for (const Platform::Message& message : Drain())
    if (message.message == Platform::WM_CLOSE || message.message == Platform::WM_ENDSESSION)
      kinds.push_back(message.message);
  // By default SDL queues an SDL_QUIT of its own when the last window is closed. A pump that
  // passed it on would give WM_ENDSESSION as a second entry here.
  EXPECT_EQ(kinds, (std::vector<uint32_t>{Platform::WM_CLOSE}));
  EXPECT_FALSE(Platform::QuitRequested());
}

// Long start-up work stops for a closed window as for a signal; other window events do not count.
TEST_F(MessagePump, QuitRequestedSeesACloseOrAQuitAndLeavesItQueued) {
  SDL_Event moved{};
  moved.type = SDL_WINDOWEVENT;
  moved.window.windowID = window->sdlId;
  moved.window.event = SDL_WINDOWEVENT_MOVED;
  // The move stays in the queue while QuitRequested looks, so the check has a window event to pass
  // over.
  ASSERT_EQ(SDL_PushEvent(&moved), 1);
  EXPECT_FALSE(Platform::QuitRequested());
  // The first round is a close of the window, the second a quit. Both set the window fields, which
  // have no meaning for SDL_QUIT. Drain takes the message without dispatching it, so the window is
  // still there for the second round.
  for (uint32_t type : {static_cast<uint32_t>(SDL_WINDOWEVENT), static_cast<uint32_t>(SDL_QUIT)}) {
    SDL_Event event{};
    event.type = type;
    event.window.windowID = window->sdlId;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    EXPECT_TRUE(Platform::QuitRequested());
    EXPECT_TRUE(Platform::QuitRequested());  // still waiting for the loop
    Drain();
    EXPECT_FALSE(Platform::QuitRequested());
  }
}

TEST_F(MessagePump, OneDropIsOneMessage) {
  SDL_Event begin{};
  begin.type = SDL_DROPBEGIN;
  SDL_PushEvent(&begin);
  for (const char* path : {"/tmp/a.png", "/tmp/b.scn"}) {
    SDL_Event drop{};
    drop.type = SDL_DROPFILE;
    // The receiver of a drop event has to free the path with SDL_free, so it must come from SDL's
    // allocator and not be a literal.
    drop.drop.file = SDL_strdup(path);
    SDL_PushEvent(&drop);
  }
  SDL_Event complete{};
  complete.type = SDL_DROPCOMPLETE;
  SDL_PushEvent(&complete);

  const std::vector<Platform::Message> messages = Drain();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].message, Platform::WM_DROPFILES);
  // wParam stands for the whole list of paths, in the order they were dropped. It answers until
  // DragFinish, after which the same value gives an empty list.
  EXPECT_EQ(Platform::DragQueryFiles(messages[0].wParam),
            (std::vector<std::string>{"/tmp/a.png", "/tmp/b.scn"}));
  Platform::DragFinish(messages[0].wParam);
  EXPECT_TRUE(Platform::DragQueryFiles(messages[0].wParam).empty());
}

TEST_F(MessagePump, WheelFocusAndMouseArriveTranslated) {
  Platform::AddEventObserver(CountEvent);
  observedEvents = 0;
  const uint32_t id = window->sdlId;

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.windowID = id;
  wheel.wheel.y = -1;
  SDL_PushEvent(&wheel);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.windowID = id;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  SDL_PushEvent(&focus);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = id;
  motion.motion.x = 12;
  motion.motion.y = 34;
  SDL_PushEvent(&motion);

  const std::vector<Platform::Message> messages = Drain();
  // Removed before the first ASSERT, which would leave the test early and keep the observer
  // registered for later tests.
  Platform::RemoveEventObserver(CountEvent);
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].message, Platform::WM_MOUSEWHEEL);
  // One wheel turn is 120 units, so y = -1 becomes -120. The high word then holds the bits 0xFF88,
  // which give -120 again only when read as a signed 16-bit value.
  EXPECT_EQ(static_cast<int16_t>(Platform::HighWord(messages[0].wParam)), -120);
  EXPECT_EQ(messages[1].message, Platform::WM_SETFOCUS);
  // WM_SETFOCUS was taken but not dispatched, so the focus window has to be known without the
  // window procedure's help.
  EXPECT_EQ(Platform::GetFocusWindow(), window);
  EXPECT_EQ(messages[2].message, Platform::WM_MOUSEMOVE);
  EXPECT_EQ(Platform::LowWord(messages[2].lParam), 12);
  EXPECT_EQ(Platform::HighWord(messages[2].lParam), 34);
  // A lower bound, because the observer may also see events of the window system besides the three
  // pushed here.
  EXPECT_GE(observedEvents, 3);
}

// Frames as the loop takes them: the first message, then what joins it, until an idle paint.
std::vector<std::vector<Platform::Message>> TakeFrames() {
  std::vector<std::vector<Platform::Message>> frames;
  for (int i = 0; i < 100; ++i) {
    Platform::Message message;
    Platform::PeekMessage(message);
    if (message.message == Platform::WM_PAINT) break;
    frames.push_back({message});
    while (Platform::PeekFrameInput(message)) frames.back().push_back(message);
    // Ends the frame after PeekFrameInput has nothing more to give. Input held back from it, such
    // as the second change of one key, comes out in a later pass of the loop.
    Platform::EndFrameInput();
  }
  return frames;
}

SDL_Event KeyEvent(uint32_t windowId, SDL_Scancode code, bool down) {
  SDL_Event key{};
  key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  key.key.windowID = windowId;
  key.key.keysym.scancode = code;
  // The key code follows the current keyboard layout, so scan code and key code agree as they do
  // for a real key press.
  key.key.keysym.sym = SDL_GetKeyFromScancode(code);
  return key;
}

SDL_Event ButtonEvent(uint32_t windowId, bool down, int x, int y) {
  SDL_Event button{};
  button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  button.button.windowID = windowId;
  button.button.button = SDL_BUTTON_LEFT;
  button.button.x = x;
  button.button.y = y;
  return button;
}

SDL_Event MotionEvent(uint32_t windowId, int x, int y) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = windowId;
  motion.motion.x = x;
  motion.motion.y = y;
  return motion;
}

SDL_Event WheelEvent(uint32_t windowId) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.windowID = windowId;
  wheel.wheel.y = 1;
  return wheel;
}

// A run of pointer moves is one move, and a key behind it joins its frame.
TEST_F(MessagePump, MovesAreOneMoveAndAKeyBehindThemJoinsTheirFrame) {
  const uint32_t id = window->sdlId;
  for (int i = 0; i < 3; ++i) {
    SDL_Event motion = MotionEvent(id, 10 + i, 20);
    SDL_PushEvent(&motion);
  }
  SDL_Event key = KeyEvent(id, SDL_SCANCODE_D, true);
  SDL_PushEvent(&key);
  SDL_Event later = MotionEvent(id, 40, 50);
  SDL_PushEvent(&later);

  // The moves to x = 10, 11 and 12 become one move to 12. The move to 40 stays separate because
  // the key lies between them, and merging across it would change where the pointer was when the
  // key went down.
  const auto frames = TakeFrames();
  ASSERT_EQ(frames.size(), 1u);
  ASSERT_EQ(frames[0].size(), 3u);
  EXPECT_EQ(frames[0][0].message, Platform::WM_MOUSEMOVE);
  EXPECT_EQ(Platform::LowWord(frames[0][0].lParam), 12);  // the newest of the run
  EXPECT_EQ(frames[0][1].message, Platform::WM_KEYDOWN);
  EXPECT_EQ(frames[0][2].message, Platform::WM_MOUSEMOVE);
  EXPECT_EQ(Platform::LowWord(frames[0][2].lParam), 40);
  // Lets the key go and takes the message, so that neither a held key nor a queued event is left
  // over.
  SDL_Event keyUp = KeyEvent(id, SDL_SCANCODE_D, false);
  SDL_PushEvent(&keyUp);
  TakeFrames();
}

// A frame takes every queued input but a second change of one key or button (and a second wheel
// turn), which waits with what follows of it; other keys go on, a waiting modifier holds all.
TEST_F(MessagePump, AFrameTakesEachKeyOnceAndTheRestGoesOn) {
  const uint32_t id = window->sdlId;
  const uint32_t kDown = Platform::WM_KEYDOWN, kUp = Platform::WM_KEYUP, kMove = Platform::WM_MOUSEMOVE;
  const uint32_t kPress = Platform::WM_LBUTTONDOWN, kLift = Platform::WM_LBUTTONUP, kWheel = Platform::WM_MOUSEWHEEL;
  // The queued events go in together; the expected result lists the message kinds frame by frame,
  // and the text names the case when it fails.
  struct Case {
    const char* what;
    std::vector<SDL_Event> queued;
    std::vector<std::vector<uint32_t>> frames;
  };
  // In the first case the release of Space is its second change, so it and the taps behind it
  // wait, one per frame, while D joins the first press. In the second, the move waits with the
  // release, which keeps the pointer where the click ended. In the last, S must not join the frame
  // of the Ctrl press, or it would count as Ctrl+S although Ctrl was let go before it.
  const Case cases[] = {
      {"a key behind taps of another",
       {KeyEvent(id, SDL_SCANCODE_SPACE, true), KeyEvent(id, SDL_SCANCODE_SPACE, false),
        KeyEvent(id, SDL_SCANCODE_SPACE, true), KeyEvent(id, SDL_SCANCODE_SPACE, false), KeyEvent(id, SDL_SCANCODE_D, true)},
       {{kDown, kDown}, {kUp}, {kDown}, {kUp}}},
      {"a key behind clicks, the moves behind a waiting click wait with it",
       {ButtonEvent(id, true, 5, 5), ButtonEvent(id, false, 5, 5), MotionEvent(id, 9, 9), KeyEvent(id, SDL_SCANCODE_D, true)},
       {{kPress, kDown}, {kLift, kMove}}},
      {"a key behind wheel turns",
       {WheelEvent(id), WheelEvent(id), WheelEvent(id), KeyEvent(id, SDL_SCANCODE_D, true)},
       {{kWheel, kDown}, {kWheel}, {kWheel}}},
      {"a waiting modifier holds the key behind it",
       {KeyEvent(id, SDL_SCANCODE_LCTRL, true), KeyEvent(id, SDL_SCANCODE_LCTRL, false), KeyEvent(id, SDL_SCANCODE_S, true)},
       {{kDown}, {kUp, kDown}}},
  };
  for (const Case& c : cases) {
    // The loop copies each event because SDL_PushEvent takes a pointer to a non-const one.
    for (SDL_Event event : c.queued) SDL_PushEvent(&event);
    std::vector<std::vector<uint32_t>> taken;
    for (const auto& frame : TakeFrames()) {
      taken.emplace_back();
      for (const Platform::Message& message : frame) taken.back().push_back(message.message);
    }
    EXPECT_EQ(taken, c.frames) << c.what;
    // Every key and button up again for the next case.
    for (SDL_Event event : {KeyEvent(id, SDL_SCANCODE_D, false), KeyEvent(id, SDL_SCANCODE_S, false)}) SDL_PushEvent(&event);
    // Empties the queue of these releases, so the next case's first frame starts with its own
    // input.
    TakeFrames();
  }
}

TEST_F(MessagePump, GLContextIsCompatibility33OrLaterAndDraws) {
  ASSERT_NE(Platform::CreateGLContext(window), nullptr);
  GLint major = 0, minor = 0, profile = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
  // Version 3.3 gives 33 and 4.6 gives 46, so one comparison covers both numbers.
  EXPECT_GE(major * 10 + minor, 33);
  EXPECT_FALSE(profile & GL_CONTEXT_CORE_PROFILE_BIT);
  glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  unsigned char pixel[4] = {};
  glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  EXPECT_EQ(pixel[0], 0);
  EXPECT_EQ(pixel[1], 255);
  // GL keeps an error until it is asked for, so this one check covers the queries, the clear and
  // the read above.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
