#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "support/defaultconfig.h"
#include "support/teststate.h"
#include "system/privatedisplay.h"

// The real program, started as its own process with an empty home on an X server of its own.
namespace {

struct Child {
  pid_t pid = -1;
};

// Starts build/tamsel in `workingFolder` with HOME set, the XDG folders unset and DISPLAY set to
// `display` (none when empty).
Child Start(const std::string& home, const std::string& workingFolder, const std::string& display,
            const std::string& extraVariable = "") {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    if (text.rfind("HOME=", 0) == 0 || text.rfind("XDG_", 0) == 0) continue;
    if (text.rfind("DISPLAY=", 0) == 0) continue;
    environment.push_back(text);
  }
  environment.push_back("HOME=" + home);
  if (!display.empty()) environment.push_back("DISPLAY=" + display);
  environment.push_back("SDL_AUDIODRIVER=dummy");
  if (!extraVariable.empty()) environment.push_back(extraVariable);
  std::vector<char*> envp;
  for (std::string& text : environment) envp.push_back(text.data());
  envp.push_back(nullptr);

  const std::string program = std::string(TAMSEL_RUNTIME_DIR) + "/tamsel";
  std::vector<char*> argv = {const_cast<char*>(program.c_str()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
  // The program's own output goes to a file in its home, shown when a test fails.
  const std::string outputPath = home + "/output.txt";
  posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  Child child;
  const int result = posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv.data(),
                                 envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (result != 0) child.pid = -1;
  return child;
}

// Exit code, or -1 when the process did not end in time (it is then killed).
int WaitForExit(Child child, int seconds) {
  for (int i = 0; i < seconds * 20; ++i) {
    int status = 0;
    if (waitpid(child.pid, &status, WNOHANG) == child.pid) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(child.pid, SIGKILL);
  waitpid(child.pid, nullptr, 0);
  return -1;
}

bool WaitForFile(const std::string& path, int seconds) {
  for (int i = 0; i < seconds * 20; ++i) {
    if (Platform::FileExists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

std::string Read(const std::string& path) {
  std::string text;
  Platform::ReadFile(path, text);
  return text;
}

TEST(ProgramProcess, FirstRunWritesDefaultConfigRunsFramesAndQuitsWithZero) {
  PrivateDisplay display;
  ASSERT_TRUE(display.Ok());
  const std::string home = MakeTestSubfolder();
  Child child = Start(home, TAMSEL_RUNTIME_DIR, display.Name());
  ASSERT_GT(child.pid, 0);
  const std::string configPath = home + "/Documents/Tamsel/config.txt";
  ASSERT_TRUE(WaitForFile(configPath, 20)) << "no config.txt; output:\n" << Read(home + "/output.txt");
  // Still running frames a moment later; SDL turns SIGTERM into its quit event, which only the
  // running loop's message pump can turn into a closed window.
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  ASSERT_EQ(waitpid(child.pid, nullptr, WNOHANG), 0) << "the program ended on its own";
  kill(child.pid, SIGTERM);
  // The quit is seen in the first frame after start-up; a start-up on a busy machine (the suite
  // runs beside others) took over 20 s.
  EXPECT_EQ(WaitForExit(child, 60), 0) << "output:\n" << Read(home + "/output.txt");
  EXPECT_EQ(Read(configPath), kDefaultConfigText);
  EXPECT_FALSE(Platform::FileExists(home + "/Documents/Tamsel/ErrorLog.txt"));
}

TEST(ProgramProcess, MissingResourceFolderEndsWithAReportAndNonZeroExit) {
  PrivateDisplay display;
  ASSERT_TRUE(display.Ok());
  const std::string home = MakeTestSubfolder();
  const std::string emptyFolder = MakeTestSubfolder();
  Child child = Start(home, emptyFolder, display.Name(), "TAMSEL_DATA_DIR=" + emptyFolder);
  ASSERT_GT(child.pid, 0);
  EXPECT_EQ(WaitForExit(child, 30), 1) << Read(home + "/output.txt");
  const std::string report = Read(home + "/Documents/Tamsel/ErrorLog.txt");
  // The report and the message box name the folder looked in.
  EXPECT_NE(report.find("Additional information provided: Resource folder not found: \"Resource "
                        "Files\" in " + emptyFolder + " (TAMSEL_DATA_DIR names another folder)."),
            std::string::npos)
      << report;
  const std::string output = Read(home + "/output.txt");
  EXPECT_NE(output.find("Tamsel cannot go on: Resource folder not found: \"Resource Files\" in " +
                        emptyFolder),
            std::string::npos)
      << output;
}

TEST(ProgramProcess, NoDisplayEndsWithAReportAndNonZeroExit) {
  const std::string home = MakeTestSubfolder();
  Child child = Start(home, TAMSEL_RUNTIME_DIR, "");
  ASSERT_GT(child.pid, 0);
  EXPECT_EQ(WaitForExit(child, 30), 1) << Read(home + "/output.txt");
  const std::string report = Read(home + "/Documents/Tamsel/ErrorLog.txt");
  EXPECT_NE(report.find("Window::Load(hInstance)"), std::string::npos) << report;
  EXPECT_NE(report.find("Additional information provided: Window failed to load."),
            std::string::npos);
}

TEST(ProgramProcess, NoGLContextEndsWithAReportAndNonZeroExit) {
  PrivateDisplay display;
  ASSERT_TRUE(display.Ok());
  const std::string home = MakeTestSubfolder();
  // Mesa then offers no context of version 3.3.
  Child child = Start(home, TAMSEL_RUNTIME_DIR, display.Name(), "MESA_GL_VERSION_OVERRIDE=2.1");
  ASSERT_GT(child.pid, 0);
  EXPECT_EQ(WaitForExit(child, 30), 1) << Read(home + "/output.txt");
  const std::string report = Read(home + "/Documents/Tamsel/ErrorLog.txt");
  EXPECT_NE(report.find("Graphics::Initialize(mainWindow)"), std::string::npos) << report;
  // What the driver offers is named, in the report and in the message box.
  const std::string needs = "Graphics failed to initialize: Tamsel needs OpenGL 3.3; the graphics "
                            "driver offers OpenGL 2.1";
  EXPECT_NE(report.find("Additional information provided: " + needs), std::string::npos) << report;
  const std::string output = Read(home + "/output.txt");
  EXPECT_NE(output.find("Tamsel cannot go on: " + needs), std::string::npos) << output;
}

// A home whose config.txt names `resourceFolder` (and the default shader), everything else default.
std::string HomeWithResourceFolder(const std::string& resourceFolder,
                                   const std::string& defaultShader = "Resource Files\\Shaders\\simpleshader.sha") {
  const std::string home = MakeTestSubfolder();
  Platform::CreateDirectories(home + "/Documents/Tamsel");
  Platform::WriteTextFileAtomic(home + "/Documents/Tamsel/config.txt",
                                "Window position: 0 0\n"
                                "Window size: 1920 1080\n"
                                "Camera position: 0 0 5\n"
                                "Camera zoom: 1\n"
                                "Camera roll: 0\n"
                                "Projected FPS: 60\n"
                                "Font: arial.ttf\n"
                                "Default shader: " + defaultShader + "\n"
                                "Default texture: Resource Files\\Textures\\default_texture.dds\n"
                                "Default material: Resource Files\\Materials\\Default.mtl\n"
                                "Resource folder: " + resourceFolder + "\n"
                                "Level: 4\n");
  return home;
}

TEST(ProgramProcess, RootAsResourceFolderIsRefusedAtOnce) {
  PrivateDisplay display;
  ASSERT_TRUE(display.Ok());
  const std::string home = HomeWithResourceFolder("/");
  Child child = Start(home, TAMSEL_RUNTIME_DIR, display.Name());
  ASSERT_GT(child.pid, 0);
  // Ended within the wait, well before a scan of the whole disk could (a bound of 3 s failed on a
  // busy machine, where the start alone took longer).
  EXPECT_EQ(WaitForExit(child, 10), 1) << Read(home + "/output.txt");
  const std::string report = Read(home + "/Documents/Tamsel/ErrorLog.txt");
  EXPECT_NE(report.find("Resource folder refused, it is the root folder"), std::string::npos)
      << report;
}

// Without its default shader the game would draw nothing: it refuses to start and says why.
TEST(ProgramProcess, ABrokenDefaultShaderEndsWithAReport) {
  PrivateDisplay display;
  ASSERT_TRUE(display.Ok());
  const std::string shader = WriteTestFile("empty.sha", "", 0);
  ASSERT_FALSE(shader.empty());
  const std::string home = HomeWithResourceFolder("Resource Files", shader);
  Child child = Start(home, TAMSEL_RUNTIME_DIR, display.Name());
  ASSERT_GT(child.pid, 0);
  EXPECT_EQ(WaitForExit(child, 30), 1) << Read(home + "/output.txt");
  const std::string report = Read(home + "/Documents/Tamsel/ErrorLog.txt");
  EXPECT_NE(report.find("The default shader " + shader + " could not be built"), std::string::npos) << report;
  EXPECT_NE(Read(home + "/output.txt").find("has no \"#shader vertex\" part"), std::string::npos);
}

// Links to the resource folder itself and to its parent are reported and the game runs.
TEST(ProgramProcess, ResourceFolderWithLinksToItselfAndItsParentStartsNormally) {
  PrivateDisplay display;
  ASSERT_TRUE(display.Ok());
  const std::string work = MakeTestSubfolder();
  const std::string copy = "cp -r '" + std::string(TAMSEL_RUNTIME_DIR) + "/Resource Files' '" +
                           work + "/'";
  ASSERT_EQ(std::system(copy.c_str()), 0);
  ASSERT_EQ(symlink((work + "/Resource Files").c_str(), (work + "/Resource Files/self").c_str()),
            0);
  ASSERT_EQ(symlink("../..", (work + "/Resource Files/Scenes/up").c_str()), 0);
  const std::string home = MakeTestSubfolder();
  Child child = Start(home, work, display.Name(), "TAMSEL_DATA_DIR=" + work);
  ASSERT_GT(child.pid, 0);
  ASSERT_TRUE(WaitForFile(home + "/Documents/Tamsel/config.txt", 20));
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ASSERT_EQ(waitpid(child.pid, nullptr, WNOHANG), 0) << Read(home + "/output.txt");
  kill(child.pid, SIGTERM);
  EXPECT_EQ(WaitForExit(child, 20), 0);
  const std::string output = Read(home + "/output.txt");
  EXPECT_NE(output.find("the link Resource Files\\self is not followed"), std::string::npos)
      << output;
  EXPECT_NE(output.find("the link Resource Files\\Scenes\\up is not followed"), std::string::npos)
      << output;
  EXPECT_FALSE(Platform::FileExists(home + "/Documents/Tamsel/ErrorLog.txt"));
}

}  // namespace
