#include "system/crashlog.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <typeinfo>

namespace CrashLog {
namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr size_t kPathSize = 4096;
constexpr size_t kContextSize = 512;
constexpr int kMostAddresses = 48;
constexpr unsigned kBacktraceSeconds = 3;  // a stuck address walk must not keep the process

char reportPath[kPathSize] = "ErrorLog.txt";
char context[kContextSize] = "starting";
// The handler's own stack: a stack overflow leaves no room on the thread's.
alignas(16) char signalStack[64 * 1024];
volatile sig_atomic_t reporting = 0;
// What each signal did before: handed on after the report (a sanitizer's own report, or the
// default action).
struct sigaction previousActions[sizeof kFatalSignals / sizeof kFatalSignals[0]];
bool installed = false;
bool endedNormally = false;

// Copies text into a fixed buffer, cut to fit.
void CopyInto(char* buffer, size_t size, const std::string& text) {
  const size_t length = text.size() < size - 1 ? text.size() : size - 1;
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}

const char* SignalName(int signal) {
  switch (signal) {
    case SIGSEGV: return "SIGSEGV (invalid memory access)";
    case SIGBUS: return "SIGBUS (bus error)";
    case SIGILL: return "SIGILL (illegal instruction)";
    case SIGFPE: return "SIGFPE (arithmetic fault)";
    case SIGABRT: return "SIGABRT (aborted)";
    default: return "a fatal signal";
  }
}

// Appends to a fixed buffer without allocating; keeps the terminator.
struct Line {
  char text[1024];
  size_t length = 0;
  void Add(const char* part) {
    while (*part && length + 1 < sizeof text) text[length++] = *part++;
    text[length] = '\0';
  }
  void AddNumber(long value) {
    char digits[24];
    int count = 0;
    const bool negative = value < 0;
    unsigned long rest = negative ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
      digits[count++] = static_cast<char>('0' + rest % 10);
      rest /= 10;
    } while (rest != 0 && count < 23);
    if (negative) Add("-");
    char reversed[24];
    for (int i = 0; i < count; ++i) reversed[i] = digits[count - 1 - i];
    reversed[count] = '\0';
    Add(reversed);
  }
};

void FillSignalReport(Line& line, int signal) {
  line.Add("Fatal error: the program received signal ");
  line.AddNumber(signal);
  line.Add(", ");
  line.Add(SignalName(signal));
  line.Add(", and ended.\r\nWhile: ");
  line.Add(context);
  line.Add("\r\n");
}

void WriteAll(int fd, const char* text, size_t length) {
  while (length > 0) {
    const ssize_t written = write(fd, text, length);
    if (written <= 0) return;
    text += written;
    length -= static_cast<size_t>(written);
  }
}

// Opens the report file afresh, as the critical-error check does; -1 when it cannot.
int OpenReport() { return open(reportPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); }

// Puts back what the signal did before; raised again, it acts once this handler returns.
void HandOn(int signal) {
  for (size_t i = 0; i < sizeof kFatalSignals / sizeof kFatalSignals[0]; ++i)
    if (kFatalSignals[i] == signal) sigaction(signal, &previousActions[i], nullptr);
  raise(signal);
}

void OnFatalSignal(int signal) {
  if (reporting) {
    HandOn(signal);
    return;
  }
  reporting = 1;
  Line line;
  FillSignalReport(line, signal);
  WriteAll(STDERR_FILENO, line.text, line.length);
  const int fd = OpenReport();
  if (fd >= 0) {
    WriteAll(fd, line.text, line.length);
    const char* where = "Call addresses, innermost first:\r\n";
    WriteAll(fd, where, std::strlen(where));
    fsync(fd);
    // The address walk comes last: what is written above stays, and an alarm ends a walk that
    // hangs (its default action ends the process).
    std::signal(SIGALRM, SIG_DFL);
    alarm(kBacktraceSeconds);
    void* addresses[kMostAddresses];
    const int count = backtrace(addresses, kMostAddresses);
    backtrace_symbols_fd(addresses, count, fd);
    alarm(0);
    close(fd);
  }
  HandOn(signal);
}

std::string ExceptionReport(const std::string& description) {
  return "Fatal error: an exception nobody caught ended the program: " + description + "\r\nWhile: " + context +
         "\r\n";
}

void OnTerminate() {
  std::string description = "no exception (std::terminate was called)";
  if (std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& error) {
      description = std::string(typeid(error).name()) + ": " + error.what();
    } catch (...) {
      description = "an exception of an unknown type";
    }
  }
  const std::string report = ExceptionReport(description);
  WriteAll(STDERR_FILENO, report.data(), report.size());
  const int fd = OpenReport();
  if (fd >= 0) {
    WriteAll(fd, report.data(), report.size());
    close(fd);
  }
  // The abort that follows is this report's, not a second one.
  reporting = 1;
  std::abort();
}

// Runs on exit(): an end the program did not reach by itself leaves a line too.
void OnExit(int status, void*) {
  if (endedNormally || reporting) return;
  Line line;
  line.Add("Fatal error: the program was ended from inside (exit with code ");
  line.AddNumber(status);
  line.Add(") before its main loop finished, as a lost display connection does.\r\nWhile: ");
  line.Add(context);
  line.Add("\r\n");
  WriteAll(STDERR_FILENO, line.text, line.length);
  const int fd = OpenReport();
  if (fd < 0) return;
  WriteAll(fd, line.text, line.length);
  close(fd);
}

}  // namespace

void EndNormally() { endedNormally = true; }

void Install() {
  stack_t stack{};
  stack.ss_sp = signalStack;
  stack.ss_size = sizeof signalStack;
  sigaltstack(&stack, nullptr);
  // The first address walk loads its unwinder; done here, never inside a handler.
  void* warmUp[2];
  backtrace(warmUp, 2);
  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_ONSTACK;
  for (size_t i = 0; i < sizeof kFatalSignals / sizeof kFatalSignals[0]; ++i)
    sigaction(kFatalSignals[i], &action, installed ? nullptr : &previousActions[i]);
  if (!installed) on_exit(OnExit, nullptr);
  installed = true;
  std::set_terminate(OnTerminate);
}

void SetReportPath(const std::string& nativePath) { CopyInto(reportPath, kPathSize, nativePath); }

void SetContext(const std::string& what) { CopyInto(context, kContextSize, what); }

}  // namespace CrashLog
