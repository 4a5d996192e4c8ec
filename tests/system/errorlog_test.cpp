/*
 * Checks the text of the critical error report, the path it is written to and how a failed check
 * ends the program. The format tests compare the formatter's text directly, while the death test
 * lets a child process fail and compares the file it leaves with that same formatter's output. The
 * global documentsFolder decides where the file goes, so the tests that set it clear it again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "support/teststate.h"
#include "system/errorlog.h"

namespace {

TEST(ErrorLog, ReportTextWithMessage) {
  const std::string expected =
      "Critical error evaluating (expression evaluated to false): \r\n"
      "System::Load(hInstance, mainWindow)\r\n"
      "\r\n"
      "The event occured at \r\n"
      "main\r\n"
      "at line 42\r\n"
      "\r\n"
      "Additional information provided: System failed to load.\r\n";
  EXPECT_EQ(FormatCriticalErrorReport("System failed to load", "System::Load(hInstance, mainWindow)",
                                      "main", 42),
            expected);
}

TEST(ErrorLog, ReportTextWithoutMessageHasNoFinalLineEnd) {
  const std::string report = FormatCriticalErrorReport(nullptr, "mainWindow", "system\\system", 7);
  // With a null message the last line changes and loses its \r\n, so the comparison is anchored to
  // the end of the text.
  const std::string tail = "at line 7\r\n\r\nNo additional information provided.";
  ASSERT_GE(report.size(), tail.size());
  EXPECT_EQ(report.substr(report.size() - tail.size()), tail);
}

TEST(ErrorLog, DocumentsPathFallsBackToTheWorkingFolder) {
  documentsFolder.clear();
  EXPECT_EQ(MakeDocumentsPath("ErrorLog.txt"), "ErrorLog.txt");
  documentsFolder = "\\home\\u\\Documents\\Tamsel";
  EXPECT_EQ(MakeDocumentsPath("config.txt"), "\\home\\u\\Documents\\Tamsel\\config.txt");
  documentsFolder.clear();
}

TEST(ErrorLogDeathTest, FailedCheckWritesTheReportAndExitsNonZero) {
  // The default "fast" style forks here, so the child writes into this test's folder.
  const std::string dir = MakeTestSubfolder();
  // documentsFolder holds a path with backslashes, while the test's own file calls use the native
  // one.
  documentsFolder = Platform::WindowsPath(dir);
  const std::string logPath = dir + "/ErrorLog.txt";
  ASSERT_TRUE(Platform::WriteTextFileAtomic(logPath, "an earlier report\n"));

  LogCriticalError(true, "never written", "true", "main", 1);
  std::string contents;
  ASSERT_TRUE(Platform::ReadFile(logPath, contents));
  EXPECT_EQ(contents, "an earlier report\r\n");  // a passing check leaves the old report

  EXPECT_EXIT(LogCriticalError(false, nullptr, "mainWindow", "system\\system", 99),
              ::testing::ExitedWithCode(kCriticalErrorExitCode), "");
  // The exit took place in the child, so the parent can read the file. Full equality proves the
  // earlier report was replaced, not appended to.
  ASSERT_TRUE(Platform::ReadFile(logPath, contents));
  EXPECT_EQ(contents, FormatCriticalErrorReport(nullptr, "mainWindow", "system\\system", 99));
  documentsFolder.clear();
}

}  // namespace
