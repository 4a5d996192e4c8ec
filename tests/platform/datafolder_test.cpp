/*
 * Checks where the game's data folder is looked for and in which order. Temporary folders stand
 * for the program's folder, an installed tree and the built-in install path, and each case
 * compares both the folder found and the exact list of places tried.
 */
#include "platform/datafolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "support/teststate.h"

namespace {

// A folder counts as the data folder when it holds "Resource Files", so this one is found and a
// bare test folder is not.
std::string FolderWithResources() {
  const std::string folder = MakeTestSubfolder();
  Platform::CreateDirectories(folder + "/Resource Files");
  return folder;
}

TEST(DataFolder, LooksBesideTheProgramThenInShareThenWhereItWasInstalled) {
  const std::string beside = FolderWithResources();
  const std::string empty = MakeTestSubfolder();
  const std::string prefix = MakeTestSubfolder();
  Platform::CreateDirectories(prefix + "/bin");
  Platform::CreateDirectories(prefix + "/share/tamsel/Resource Files");
  const std::string installed = FolderWithResources();
  // <executable>/../share/tamsel, as the search writes it.
  const std::string emptyShare = empty.substr(0, empty.rfind('/')) + "/share/tamsel";

  struct Case {
    std::string override, executable, installed, found;
    std::vector<std::string> tried;
  };
  // The tried lists also show that the search ends at the first hit: the first row never reaches
  // the installed folder. An empty installed path adds no entry.
  const std::vector<Case> cases = {
      {"", beside, installed, beside, {beside}},
      // An installed tree, wherever it was moved (a DESTDIR, say).
      {"", prefix + "/bin", installed, prefix + "/share/tamsel",
       {prefix + "/bin", prefix + "/share/tamsel"}},
      {"", empty, installed, installed, {empty, emptyShare, installed}},
      {"", empty, "", "", {empty, emptyShare}},
      // The override is the one place looked in, found or not.
      {installed, beside, beside, installed, {installed}},
      {empty, beside, beside, "", {empty}},
  };
  for (const Case& c : cases) {
    const Platform::DataFolderSearch search = Platform::FindDataFolder(c.override, c.executable, c.installed);
    EXPECT_EQ(search.found, c.found) << c.executable;
    EXPECT_EQ(search.tried, c.tried) << c.executable;
  }
}

}  // namespace
