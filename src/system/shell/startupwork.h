#pragma once
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "graphics/fontatlas.h"
#include "system/resourcescan.h"

// The part of the start-up that needs neither the window nor GL: the resource scan, the
// rendering of the fonts it finds and the loading of its sounds into the open sound device. It
// runs on a worker thread while the main thread waits on SDL and the driver to make the window
// and its GL context. Until Finish returns, the worker alone touches the scan's lists, the
// registered fonts, the loaded sounds and the debug console (the window's creation writes to
// none of them).
class StartupWork {
 public:
  StartupWork() = default;
  StartupWork(const StartupWork&) = delete;
  StartupWork& operator=(const StartupWork&) = delete;
  ~StartupWork();

  void Start(const std::string& resourceFolder);
  // Waits for the worker, looking at the window's events meanwhile: a close or a quit stops the
  // scan (as the scan itself does on the main thread). Without a start, it scans here.
  ResourceScanResult Finish(const std::string& resourceFolder);
  // The fonts rendered after a complete scan, for the upload.
  RenderedFonts& Fonts() { return fonts_; }

 private:
  void Run(std::string resourceFolder);
  // What a complete scan makes possible: the fonts and the sounds it found.
  void AfterScan();

  std::thread worker_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable doneSignal_;
  bool done_ = false;
  ResourceScanResult scan_ = ResourceScanResult::Complete;
  RenderedFonts fonts_;
};
