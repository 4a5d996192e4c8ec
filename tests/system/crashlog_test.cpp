#include "system/crashlog.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <stdexcept>
#include <string>

#include "platform/files.h"
#include "support/teststate.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // the sanitizer's own handler takes the signal after ours
#else
constexpr bool kSanitized = false;
#endif

// A real invalid store, kept from the undefined-behaviour checker, which would stop first.
[[gnu::noinline, gnu::no_sanitize_undefined]] void StoreThroughNull() {
  volatile int* nowhere = nullptr;
  *nowhere = 1;
}

// Killed by the signal, as without the handlers; under the sanitizers their report ends the child.
struct EndedBy {
  int signal;
  bool operator()(int status) const {
    if (WIFSIGNALED(status)) return WTERMSIG(status) == signal;
    return kSanitized && WIFEXITED(status) && WEXITSTATUS(status) != 0;
  }
};

[[gnu::noinline]] void Throw() { throw std::runtime_error("the pointer ran off the arena"); }
// As from the main loop: no catch between the throw and the program's end (the death test's
// own catch would otherwise take it).
void ThrowPastEveryCatch() noexcept { Throw(); }

std::string ReadReport(const std::string& path) {
  std::string contents;
  Platform::ReadFile(path, contents);
  return contents;
}

// A child that installs the handlers and then faults or throws ends as it would have without them
// (killed by the same signal), and leaves its report in the file it was given.
TEST(CrashLogDeathTest, AFatalSignalOrAnUncaughtExceptionLeavesAReport) {
  struct Case {
    const char* name;
    int signal;           // the signal the child must end with
    std::string expected; // a line the report must hold
    void (*crash)();
  } cases[] = {
      {"invalid memory access", SIGSEGV, "received signal 11, SIGSEGV (invalid memory access)", StoreThroughNull},
      {"arithmetic fault", SIGFPE, "received signal 8, SIGFPE (arithmetic fault)", [] { std::raise(SIGFPE); }},
      {"uncaught exception", SIGABRT, "the pointer ran off the arena", ThrowPastEveryCatch},
  };
  const std::string dir = MakeTestSubfolder();
  for (const Case& c : cases) {
    const std::string path = dir + "/" + c.name + ".txt";
    EXPECT_EXIT(
        {
          CrashLog::SetReportPath(path);
          CrashLog::SetContext("playing Resource Files\\Scenes\\BossArena.scn");
          CrashLog::Install();
          c.crash();
        },
        EndedBy{c.signal}, "Fatal error")
        << c.name;
    const std::string report = ReadReport(path);
    EXPECT_NE(report.find(c.expected), std::string::npos) << c.name << ":\n" << report;
    EXPECT_NE(report.find("While: playing Resource Files\\Scenes\\BossArena.scn"), std::string::npos) << c.name;
  }
}

// A library's exit() before the program's own end is reported with its code; after EndNormally
// the same exit writes nothing.
TEST(CrashLogDeathTest, AnExitFromInsideIsReportedButANormalEndIsNot) {
  const std::string dir = MakeTestSubfolder();
  const std::string inside = dir + "/inside.txt", normal = dir + "/normal.txt";
  EXPECT_EXIT(
      {
        CrashLog::SetReportPath(inside);
        CrashLog::Install();
        std::exit(1);
      },
      ::testing::ExitedWithCode(1), "exit with code 1");
  EXPECT_NE(ReadReport(inside).find("exit with code 1"), std::string::npos) << ReadReport(inside);
  EXPECT_EXIT(
      {
        CrashLog::SetReportPath(normal);
        CrashLog::Install();
        CrashLog::EndNormally();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_TRUE(ReadReport(normal).empty());
}

}  // namespace
