// Frame times of the real program on one scene: `tamsel_levelframes <scene index> [frames]
// [width height]` (or `<from>:<scene index>`, showing another scene for 60 frames first, so that
// the switch between two levels is timed) runs the program in a window of that size (1280 x 720 by default, from a
// config.txt in a private Documents folder), switches to the scene of that index of the scene
// list after three frames, draws the given number of frames (240 by default) and quits. Printed:
// the switch frame, the median, 90th percentile and worst of the frames after the first ten, the
// frame rate the median gives, the CPU time of all threads a settled frame takes (steadier than
// the wall time when the machine is busy), and the peak resident size before the switch (the empty window
// with the start-up scene) and at the end. Run it from the build folder, under Xvfb, one scene a
// process; bench/level_frames.sh runs every shipped level at two sizes.
#include <GL/glew.h>
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "../support/processstatus.h"
#include "graphics/occlusion.h"
#include "platform/heap.h"
#include "graphics/renderlayer.h"
#include "objects/scenelist.h"
#include "system/config.h"
#include "system/shell/mainloop.h"
#include "system/shell/program.h"
#include "system/programstate.h"

namespace {

MainLoopPlatform real;
int frame = 0;
int sceneIndex = 6;
int fromSceneIndex = -1;  // a scene shown first (its textures then in GL), as for a level exit
constexpr int kFromFrames = 60;
int framesInScene = 240;
constexpr int kSettleFrames = 10;  // the switch and what the first frames start (music, effects)
long startUpPeak = 0;
std::chrono::steady_clock::time_point last;
std::chrono::steady_clock::time_point processStart;
double firstFrameMs = 0.0;  // from main to the end of the first frame
std::vector<double> frameMs;  // from the switch frame on
double settledCpuStart = 0.0;  // process CPU seconds (every thread, the rasterizer's too)
uint32_t samplesQuery = 0;  // counts the last frame's samples (read after the timing ends)

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[size_t(fraction * double(values.size() - 1) + 0.5)];
}

// The last frame shown, as a binary PPM, when TAMSEL_FRAMES_SHOT names a file: to look at what
// a change of art or engine does to a level's picture.
void WriteShownFrame() {
  const char* path = std::getenv("TAMSEL_FRAMES_SHOT");
  if (!path || !*path) return;
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const int width = viewport[2], height = viewport[3];
  if (width <= 0 || height <= 0) return;
  std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 3);
  glReadBuffer(GL_BACK);  // still the last frame drawn here (after the swap, before the next draw)
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  std::ofstream file(path, std::ios::binary);
  file << "P6\n" << width << " " << height << "\n255\n";
  for (int row = height - 1; row >= 0; --row)
    file.write(reinterpret_cast<const char*>(pixels.data() + size_t(row) * size_t(width) * 3), width * 3);
}

// The samples the frame since BeginSampleCount drew (0 when the query could not run).
uint64_t EndSampleCount() {
  if (samplesQuery == 0) return 0;
  glEndQuery(GL_SAMPLES_PASSED);
  GLuint64 samples = 0;
  glGetQueryObjectui64v(samplesQuery, GL_QUERY_RESULT, &samples);
  glDeleteQueries(1, &samplesQuery);
  samplesQuery = 0;
  return samples;
}

void BeginSampleCount() {
  if (!GLEW_VERSION_3_3) return;
  glGenQueries(1, &samplesQuery);
  glBeginQuery(GL_SAMPLES_PASSED, samplesQuery);
}

// How the layers are drawn: whole, with only the tiles hiding, or with the sprites hiding too.
enum class Hiding { None, TilesOnly, All };

// Samples of the layers' drawing, and of the depth writing before it, in LayersDrawn.
uint64_t drawnSamples = 0, depthSamples = 0;
uint32_t layerQuery = 0;

uint64_t EndQuery() {
  glEndQuery(GL_SAMPLES_PASSED);
  GLuint64 samples = 0;
  glGetQueryObjectui64v(layerQuery, GL_QUERY_RESULT, &samples);
  return samples;
}

// The depth writing's samples counted apart: it ends the drawing's query and starts its own.
void CountDepthWriting(bool begins) {
  const uint64_t samples = EndQuery();
  (begins ? drawnSamples : depthSamples) += samples;
  glBeginQuery(GL_SAMPLES_PASSED, layerQuery);
}

std::vector<unsigned char> LayersDrawn(Hiding hiding, int width, int height) {
  Occlusion::enabled = hiding != Hiding::None;
  bool (*spriteDepth)(GameObject*) = layerDrawHooks.drawRendererDepth;
  if (hiding == Hiding::TilesOnly) layerDrawHooks.drawRendererDepth = nullptr;
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  drawnSamples = depthSamples = 0;
  glGenQueries(1, &layerQuery);
  glBeginQuery(GL_SAMPLES_PASSED, layerQuery);
  Occlusion::onDepthWriting = CountDepthWriting;
  RenderManager::Render();
  Occlusion::onDepthWriting = nullptr;
  drawnSamples += EndQuery();
  glDeleteQueries(1, &layerQuery);
  layerDrawHooks.drawRendererDepth = spriteDepth;
  Occlusion::enabled = true;
  std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

size_t Differing(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  size_t count = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) count += a[i] != b[i] ? 1 : 0;
  return count;
}

// Wall and CPU milliseconds the scene's layers take to draw to the end.
std::pair<double, double> TimedLayers(Hiding hiding) {
  Occlusion::enabled = hiding != Hiding::None;
  bool (*spriteDepth)(GameObject*) = layerDrawHooks.drawRendererDepth;
  if (hiding == Hiding::TilesOnly) layerDrawHooks.drawRendererDepth = nullptr;
  glClear(GL_COLOR_BUFFER_BIT);
  glFinish();
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = ProcessCpuSeconds();
  RenderManager::Render();
  glFinish();
  layerDrawHooks.drawRendererDepth = spriteDepth;
  Occlusion::enabled = true;
  return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
          (ProcessCpuSeconds() - cpuStart) * 1000.0};
}

// With TAMSEL_FRAMES_CHECK set: the scene's layers drawn again, with and without the hiding of
// what opaque ground and backdrops cover (graphics/occlusion.h); the two must be equal.
void CheckHiding() {
  const char* check = std::getenv("TAMSEL_FRAMES_CHECK");
  if (!check || !*check) return;
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const int width = viewport[2], height = viewport[3];
  if (width <= 0 || height <= 0) return;
  const std::vector<unsigned char> whole = LayersDrawn(Hiding::None, width, height);
  const uint64_t wholeSamples = drawnSamples;
  LayersDrawn(Hiding::TilesOnly, width, height);
  const uint64_t tilesSamples = drawnSamples, tilesDepthSamples = depthSamples;
  const std::vector<unsigned char> hidden = LayersDrawn(Hiding::All, width, height);
  const std::vector<unsigned char> again = LayersDrawn(Hiding::All, width, height);
  std::printf("hiding check: %zu bytes differ with the hiding off (%zu between two draws with it); "
              "layers' samples %.3f M whole, %.3f M with the tiles hiding (and %.3f M of depth "
              "writing), %.3f M with the sprites hiding too (and %.3f M)\n",
              Differing(hidden, whole), Differing(hidden, again), double(wholeSamples) / 1e6,
              double(tilesSamples) / 1e6, double(tilesDepthSamples) / 1e6,
              double(drawnSamples) / 1e6, double(depthSamples) / 1e6);
  // The same layers drawn in turns each way: all see the same load.
  std::vector<double> wall[3], cpu[3];
  for (int turn = 0; turn < 15; ++turn)
    for (int way = 0; way < 3; ++way) {
      const auto timed = TimedLayers(Hiding(way));
      wall[way].push_back(timed.first);
      cpu[way].push_back(timed.second);
    }
  std::printf("hiding timed (medians of 15 turns): layers %.2f ms (%.1f ms of CPU) whole, %.2f ms "
              "(%.1f) with the tiles hiding, %.2f ms (%.1f) with the sprites hiding too\n",
              Percentile(wall[0], 0.5), Percentile(cpu[0], 0.5), Percentile(wall[1], 0.5),
              Percentile(cpu[1], 0.5), Percentile(wall[2], 0.5), Percentile(cpu[2], 0.5));
}

void ReportAndQuit() {
  const uint64_t samples = EndSampleCount();
  WriteShownFrame();
  CheckHiding();
  const std::vector<double> settled(frameMs.begin() + std::min<size_t>(kSettleFrames, frameMs.size()),
                                    frameMs.end());
  const double median = Percentile(settled, 0.5);
  const double cpuMs = settled.empty() ? 0.0 : (ProcessCpuSeconds() - settledCpuStart) * 1000.0 / double(settled.size());
  const long endPeak = StatusKilobytes("VmHWM");
  std::printf("scene %d (%s): switch %.1f ms, median %.2f ms (%.1f fps), p90 %.2f, worst %.2f over %zu "
              "frames, %.1f ms of CPU a frame; first frame %.0f ms after start; peak %.1f MB before the switch, %.1f MB at the end (+%.1f); %.3f M samples in the last frame\n",
              currentSceneIndex, currentSceneIndex >= 0 && size_t(currentSceneIndex) < sceneList.size()
                                     ? sceneList[size_t(currentSceneIndex)].c_str()
                                     : "?",
              frameMs.empty() ? 0.0 : frameMs.front(), median, median > 0.0 ? 1000.0 / median : 0.0,
              Percentile(settled, 0.9), settled.empty() ? 0.0 : *std::max_element(settled.begin(), settled.end()),
              settled.size(), cpuMs, firstFrameMs, startUpPeak / 1024.0, endPeak / 1024.0, (endPeak - startUpPeak) / 1024.0, double(samples) / 1e6);
  std::fflush(stdout);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

// Called once before every frame: the time since the last call is the frame before.
bool TimedPeek(Platform::Message& message) {
  const auto now = std::chrono::steady_clock::now();
  ++frame;
  if (frame == 2) firstFrameMs = std::chrono::duration<double, std::milli>(now - processStart).count();
  // The switch to the timed scene is asked for before frame `start`, which then loads it.
  const int start = fromSceneIndex >= 0 ? 4 + kFromFrames : 4;
  if (frame > start && frame <= start + framesInScene)
    frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
  last = now;
  if (frame == start + kSettleFrames + 1) settledCpuStart = ProcessCpuSeconds();
  if (frame == 3) startUpPeak = StatusKilobytes("VmHWM");
  if (frame == 3 && fromSceneIndex >= 0) {
    pendingSceneIndex = fromSceneIndex;
    nextState = Restart;
  }
  if (frame == start - 1) {
    pendingSceneIndex = sceneIndex;
    nextState = Restart;
  }
  // The last frame's samples: its drawing lies between these two calls. The count waits for the
  // frame to finish, so it starts after the last timed frame has begun.
  if (frame == start + framesInScene - 1) BeginSampleCount();
  if (frame == start + framesInScene) ReportAndQuit();
  return real.peekMessage(message);
}

// The private home made for this run, removed when the program ends.
std::string privateHome;

void RemovePrivateHome() {
  std::error_code ignored;
  if (!privateHome.empty()) std::filesystem::remove_all(privateHome, ignored);
}

// A private Documents folder with a config.txt of the wanted window size.
bool UseWindowSize(int width, int height) {
  char pattern[] = "/tmp/tamsel-frames-XXXXXX";
  const char* home = mkdtemp(pattern);
  if (!home) return false;
  privateHome = home;
  std::atexit(RemovePrivateHome);
  setenv("HOME", home, 1);
  unsetenv("XDG_DOCUMENTS_DIR");
  unsetenv("XDG_CONFIG_HOME");
  const std::string folder = std::string(home) + "/Documents/Tamsel";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return false;
  Config wanted;
  wanted.windowWidth = width;
  wanted.windowHeight = height;
  wanted.level = 99;
  std::ofstream file(folder + "/config.txt");
  file << FormatConfig(wanted);
  return bool(file);
}

}  // namespace

int main(int argc, char** argv) {
  processStart = std::chrono::steady_clock::now();
  if (argc > 1) {
    // "6" times scene 6 after the start-up scene; "6:7" shows scene 6 first, then times 7.
    const char* colon = std::strchr(argv[1], ':');
    if (colon) fromSceneIndex = std::atoi(argv[1]);
    sceneIndex = std::atoi(colon ? colon + 1 : argv[1]);
  }
  if (argc > 2) framesInScene = std::max(kSettleFrames + 1, std::atoi(argv[2]));
  const int width = argc > 4 ? std::atoi(argv[3]) : 1280;
  const int height = argc > 4 ? std::atoi(argv[4]) : 720;
  if (width < 64 || height < 64 || !UseWindowSize(width, height)) {
    std::fprintf(stderr, "usage: tamsel_levelframes <scene index> [frames] [width height]\n");
    return 2;
  }
  Platform::KeepFrameHeap();  // as the game does
  real = GameLoopPlatform();
  MainLoopPlatform timed = real;
  timed.peekMessage = TimedPeek;
  timed.frameDone = nullptr;  // no frame-rate cap: what a frame costs, not what the display allows
  return RunProgram(timed);
}
