/*
 * Checks the built texture sheets against the lists that declare them. ReadSheetLists turns the
 * lists into records, each sheet carrying the state lines below it, and the one test opens the DDS
 * file of each record through TexturePath and compares pixel size and frame ranges. The lists are
 * found through TAMSEL_SOURCE_DIR but the textures by a relative path, so the working directory
 * must hold Resource Files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/dds.h"

// Every sheet listed in art/*/sheets.txt is made by the build with the grid it declares, and its
// animator states lie inside that grid, so a prefab written from the list never points past it.
namespace {

struct SheetLine {
  std::string list, out;
  int cols = 0, rows = 0, cellW = 0, cellH = 0;
  int line = 0;
  std::vector<std::string> states;  // "#state" lines that follow it
};

std::vector<SheetLine> ReadSheetLists() {
  std::vector<SheetLine> sheets;
  const std::filesystem::path art = std::filesystem::path(TAMSEL_SOURCE_DIR) / "art";
  if (!std::filesystem::exists(art)) return sheets;
  std::vector<std::filesystem::path> lists;
  for (const auto& family : std::filesystem::directory_iterator(art))
    if (std::filesystem::exists(family.path() / "sheets.txt")) lists.push_back(family.path() / "sheets.txt");
  // Directory iteration has no defined order; sorting keeps the order of failures the same on each
  // machine.
  std::sort(lists.begin(), lists.end());
  for (const auto& list : lists) {
    std::ifstream file(list);
    std::string text;
    int number = 0;
    while (std::getline(file, text)) {
      ++number;
      std::istringstream fields(text);
      std::string first;
      if (!(fields >> first)) continue;
      if (first == "#state") {
        // The list comparison keeps a state line at the top of one list from joining the last
        // sheet of the list before it.
        if (!sheets.empty() && sheets.back().list == list.string()) sheets.back().states.push_back(text);
        continue;
      }
      if (first[0] == '#') continue;
      SheetLine sheet;
      sheet.list = list.string();
      sheet.line = number;
      // A missing or unreadable number leaves its field and those after it at 0, which the product
      // check in the test reports as malformed.
      fields >> sheet.out >> sheet.cols >> sheet.rows >> sheet.cellW >> sheet.cellH;
      sheets.push_back(sheet);
    }
  }
  return sheets;
}

std::string TexturePath(const std::string& out) {
  std::string path = "Resource Files\\Textures\\" + out;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

}  // namespace

TEST(ArtSheets, EachListedSheetIsBuiltWithItsGridAndItsStatesFitIt) {
  const std::vector<SheetLine> sheets = ReadSheetLists();
  ASSERT_FALSE(sheets.empty()) << "no art/*/sheets.txt found below " << TAMSEL_SOURCE_DIR;
  for (const SheetLine& sheet : sheets) {
    SCOPED_TRACE(sheet.list + " line " + std::to_string(sheet.line) + " (" + sheet.out + ")");
    ASSERT_GT(sheet.cols * sheet.rows * sheet.cellW * sheet.cellH, 0) << "malformed sheet line";
    DDSImage image;
    std::string error;
    ASSERT_TRUE(ReadDDSFile(TexturePath(sheet.out), image, error)) << error;
    EXPECT_EQ(image.width, sheet.cols * sheet.cellW);
    EXPECT_EQ(image.height, sheet.rows * sheet.cellH);
    const int cells = sheet.cols * sheet.rows;
    for (const std::string& text : sheet.states) {
      SCOPED_TRACE(text);
      std::istringstream fields(text);
      std::string tag, name;
      fields >> tag >> name;
      ASSERT_FALSE(name.empty());
      int first = -1, last = -1;
      ASSERT_TRUE(fields >> first >> last) << "a state needs its first and last frame";
      EXPECT_GE(first, 0);
      EXPECT_LE(first, last);
      // Frames count from 0 here: a 4 x 2 sheet has 8 cells, so 7 is the highest last frame.
      EXPECT_LT(last, cells);
    }
  }
}
