/*
 * Checks how the documents folder is chosen from the environment values and the user-dirs.dirs
 * file. The values are passed as arguments, so the test leaves the real environment alone, and the
 * file is written into temporary folders as the cases go on.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/documents.h"
#include "platform/files.h"
#include "support/teststate.h"

namespace {

TEST(DocumentsFolder, XdgVariableThenUserDirsThenHomeDocuments) {
  const std::string home = MakeTestSubfolder();
  EXPECT_EQ(Platform::FindDocumentsFolder("/data/docs", nullptr, home.c_str()), "/data/docs");
  // No user-dirs.dirs yet: ~/Documents.
  EXPECT_EQ(Platform::FindDocumentsFolder(nullptr, nullptr, home.c_str()), home + "/Documents");
  // Empty values count as unset.
  EXPECT_EQ(Platform::FindDocumentsFolder("", "", home.c_str()), home + "/Documents");

  // Written only now, because the checks above need a home without this file.
  ASSERT_TRUE(Platform::CreateDirectory(home + "/.config"));
  ASSERT_TRUE(Platform::WriteTextFileAtomic(home + "/.config/user-dirs.dirs",
                                            "# written by xdg-user-dirs-update\n"
                                            "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                            "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"));
  EXPECT_EQ(Platform::FindDocumentsFolder(nullptr, nullptr, home.c_str()), home + "/Dokumente");

  const std::string configHome = MakeTestSubfolder();
  ASSERT_TRUE(Platform::WriteTextFileAtomic(configHome + "/user-dirs.dirs",
                                            "XDG_DOCUMENTS_DIR=\"/srv/papers\"\n"));
  // The home's own file still names Dokumente, so this shows that a given config folder replaces
  // ~/.config.
  EXPECT_EQ(Platform::FindDocumentsFolder(nullptr, configHome.c_str(), home.c_str()), "/srv/papers");

  EXPECT_EQ(Platform::FindDocumentsFolder(nullptr, nullptr, nullptr), "");
}

TEST(DocumentsFolder, UserDirsEntriesThatAreNotUsable) {
  EXPECT_EQ(Platform::ParseUserDirsDocuments("XDG_DOCUMENTS_DIR=\"relative/path\"\n", "/h"), "");
  EXPECT_EQ(Platform::ParseUserDirsDocuments("XDG_DOCUMENTS_DIR=unquoted\n", "/h"), "");
  EXPECT_EQ(Platform::ParseUserDirsDocuments("# XDG_DOCUMENTS_DIR=\"/x\"\n", "/h"), "");
  // Without a home, $HOME cannot be expanded, and the entry is refused instead of becoming "/D".
  // The next line shows that the carriage return is not the reason.
  EXPECT_EQ(Platform::ParseUserDirsDocuments("XDG_DOCUMENTS_DIR=\"$HOME/D\"\r\n", ""), "");
  EXPECT_EQ(Platform::ParseUserDirsDocuments("  XDG_DOCUMENTS_DIR=\"$HOME/D\"\r\n", "/h"), "/h/D");
}

}  // namespace
