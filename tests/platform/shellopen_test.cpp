#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/files.h"
#include "platform/shellopen.h"
#include "support/teststate.h"

namespace {

TEST(OpenWithAssociatedProgram, PassesThePathAsOneArgumentWithoutAShell) {
  // A stand-in xdg-open first on PATH records the arguments it was given.
  const std::string bin = MakeTestSubfolder();
  const std::string record = bin + "/arguments.txt";
  // Writes the argument count and then each argument, every one ended by a bar.
  const std::string script = "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + record + "'\n";
  ASSERT_TRUE(WriteRawFile(bin + "/xdg-open", script.data(), script.size()));  // LF only: a shell script
  ASSERT_EQ(chmod((bin + "/xdg-open").c_str(), 0755), 0);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (bin + ":" + oldPath).c_str(), 1);

  // A shell would run the touch behind the semicolon and create this file.
  const std::string marker = bin + "/injected";
  ASSERT_TRUE(Platform::OpenWithAssociatedProgram("Resource Files\\a b; touch " + marker + ".png"));
  std::string recorded;
  // Another process writes the record, so it is polled for up to 100 * 20 ms = 2 seconds.
  for (int i = 0; i < 100 && recorded.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Platform::ReadFile(record, recorded);
  }
  setenv("PATH", oldPath.c_str(), 1);
  EXPECT_EQ(recorded, "1|Resource Files/a b; touch " + marker + ".png|");
  EXPECT_FALSE(Platform::FileExists(marker));
}

}  // namespace
