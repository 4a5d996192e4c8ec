#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "components/animator.h"
#include "components/renderer.h"
#include "graphics/material.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/prefab.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "platform/files.h"
#include "system/config.h"
#include "system/soundidentifiers.h"
#include "support/teststate.h"

// Every writer of the program on a read-only folder: the save fails, says so in the debug
// console, and the file already there stays as it was.
namespace {

struct Writer {
  const char* name;
  std::string file;               // relative to the folder the writer works in
  std::function<bool()> save;     // runs with that folder as the working folder
};

// Runs `save` in a child process, without root's right to write anywhere, in `folder`. The
// child's exit code: 0 when the save failed and the debug console says why.
int SaveInReadOnlyChild(const std::string& folder, const std::function<bool()>& save) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    if (chdir(folder.c_str()) != 0) _exit(4);
    debugConsoleLog.clear();
    const bool saved = save();
    const bool reported =
        !debugConsoleLog.empty() && debugConsoleLog.back().find("Could not save") == 0;
    _exit(saved ? 1 : reported ? 0 : 2);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Saves, EachWriterReportsAFailureOnAReadOnlyFolderAndKeepsTheOldFile) {
  const std::vector<Writer> writers = {
      {"scene", "Level.scn",
       [] {
         Scene scene("Level.scn", nullptr);
         return SaveScene(&scene);
       }},
      {"prefab", "Thing.pfb",
       [] {
         Prefab prefab("Thing.pfb", nullptr, 0);
         return prefab.Save();
       }},
      {"scene list", "Resource Files/Config/SceneConfig.ini",
       [] {
         editorSceneList = {"Resource Files\\Scenes\\A.scn"};
         return ExportSceneConfig();
       }},
      {"material", "Resource Files/Materials/Stone.mtl",
       [] {
         Material material("Resource Files\\Materials\\Stone.mtl", nullptr, "None");
         return material.Save();
       }},
      {"animator state", "Resource Files/AnimationStateText/Player_AnimatorState_Idle.txt",
       [] {
         GameObject* object = new GameObject("Player");
         object->AddComponent<Renderer>();
         Animator* animator = object->AddComponent<Animator>();
         animator->Reset();
         animator->editorStates[0].name = "Idle";
         const bool saved = animator->ExportState();
         GameObject::DeleteTree(object);
         return saved;
       }},
      {"config.txt", "config.txt",
       [] {
         config.path = "config.txt";
         config.level = 4;
         SaveConfig(9);
         return false;  // SaveConfig has no result: the report is what counts
       }},
      {"soundIdentifiers.txt", "soundIdentifiers.txt",
       [] {
         soundIdentifiersPath = "soundIdentifiers.txt";
         SaveSoundIdentifiers();
         return false;
       }},
  };
  ASSERT_EQ(chmod(TestFolder().c_str(), 0755), 0);  // the unprivileged child passes through
  for (const Writer& writer : writers) {
    const std::string folder = MakeTestSubfolder();
    const std::string file = folder + "/" + writer.file;
    const std::string fileFolder = file.substr(0, file.rfind('/'));
    ASSERT_TRUE(Platform::CreateDirectories(fileFolder));
    ASSERT_TRUE(Platform::WriteTextFileAtomic(file, "old\n"));
    // Read-only, but open to the unprivileged child on the way down.
    for (std::string step = fileFolder; step.size() >= folder.size();
         step = step.substr(0, step.rfind('/'))) {
      ASSERT_EQ(chmod(step.c_str(), 0555), 0);
    }
    EXPECT_EQ(SaveInReadOnlyChild(folder, writer.save), 0) << writer.name;
    std::string text;
    EXPECT_TRUE(Platform::ReadFile(file, text)) << writer.name;
    EXPECT_EQ(text, "old\r\n") << writer.name;
    EXPECT_EQ(Platform::ListDirectory(fileFolder).size(), 1u) << writer.name;
    for (std::string step = fileFolder; step.size() >= folder.size();
         step = step.substr(0, step.rfind('/'))) {
      chmod(step.c_str(), 0755);  // so that the test folder can be removed
    }
  }
}

}  // namespace
