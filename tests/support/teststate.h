#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

// Puts process-wide state back after every test (working folder, environment variables, the
// configuration and options, the input arrays, the main window, the scene lists, the editor's
// settings and history, tags, stored prefabs, layers, resource and font lists, render caches, the
// step timing, the camera, the tilemap, the mask mode and form carried between levels, the
// device used last, the SDL event filter, queued input and every key held) so the whole binary
// runs as one process in any order, and removes each test's own temporary folder, which also
// holds its per-user files. The X server is held open for the whole run.
class TestStateListener : public testing::EmptyTestEventListener {
 public:
  void OnTestProgramStart(const testing::UnitTest&) override;
  void OnTestStart(const testing::TestInfo&) override;
  void OnTestEnd(const testing::TestInfo&) override;
  void OnTestProgramEnd(const testing::UnitTest&) override;
};

// The running test's own temporary folder (native spelling), removed with everything in it when
// the test ends.
const std::string& TestFolder();

// The same folder in Windows spelling, for the game's own file calls.
std::string TestFolderWindowsPath();

// Writes the bytes unchanged (no line-end translation) to a native path; false when it cannot.
bool WriteRawFile(const std::string& nativePath, const void* data, size_t size);
// The same as a file of the test's own folder: its path, or none when it cannot be written.
std::string WriteTestFile(const std::string& name, const void* data, size_t size);

// A new, empty folder inside the test's own folder (native spelling).
std::string MakeTestSubfolder();

// Makes the test's own folder the working folder until the test ends, for files the game writes
// at fixed relative paths.
bool EnterTestFolder();

// The message boxes the program asked for in this test (title and text), in order: tests never
// show a real one.
struct ShownMessage {
  std::string title;
  std::string text;
};
const std::vector<ShownMessage>& ShownMessages();
