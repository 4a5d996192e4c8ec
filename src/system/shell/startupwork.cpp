/*
 * Does the slow start-up work on a worker thread, or inside Finish when Start was never called.
 * Finish raises stop_ on a quit and the scan watches that flag; the result comes back through
 * scan_ and done_ under mutex_.
 */
#include "system/shell/startupwork.h"

#include <chrono>

#include "platform/messages.h"
#include "system/soundsystem.h"

namespace {
// How often the waiting main thread looks for a close: well within what a player notices.
constexpr std::chrono::milliseconds kQuitCheckPeriod{20};
}  // namespace

StartupWork::~StartupWork() {
  // Raised before the join, so that leaving early does not wait for the whole scan.
  stop_ = true;
  if (worker_.joinable()) worker_.join();
}

void StartupWork::Start(const std::string& resourceFolder) {
  worker_ = std::thread(&StartupWork::Run, this, resourceFolder);
}

void StartupWork::AfterScan() {
  fonts_ = RenderFontAtlases();
  SoundSystem::LoadFiles();
}

void StartupWork::Run(std::string resourceFolder) {
  const ResourceScanResult scan = ScanResourceFiles(resourceFolder, &stop_);
  if (scan == ResourceScanResult::Complete) AfterScan();
  // Locked only after the slow work: Finish needs the mutex back at each 20 ms wake-up.
  std::lock_guard<std::mutex> lock(mutex_);
  scan_ = scan;
  done_ = true;
  doneSignal_.notify_all();
}

ResourceScanResult StartupWork::Finish(const std::string& resourceFolder) {
  if (!worker_.joinable()) {
    scan_ = ScanResourceFiles(resourceFolder);
    if (scan_ == ResourceScanResult::Complete) AfterScan();
    return scan_;
  }
  std::unique_lock<std::mutex> lock(mutex_);
  while (!doneSignal_.wait_for(lock, kQuitCheckPeriod, [this] { return done_; })) {
    if (Platform::QuitRequested()) stop_ = true;
  }
  lock.unlock();
  worker_.join();
  return scan_;
}
