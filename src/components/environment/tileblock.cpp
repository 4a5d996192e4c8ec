#include "components/environment/tileblock.h"

#include "objects/serialization.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Past this many row problems the rest are only counted, so a broken file cannot flood the log.
constexpr int kMaxRowMessages = 8;

std::string FormatFloat(float value) {
  char text[64];
  std::snprintf(text, sizeof(text), "%f", static_cast<double>(value));
  return text;
}

std::string FormatVec2(const vec2& v) { return FormatFloat(v.x) + " " + FormatFloat(v.y); }

// The next number of a row line from `pos` (blanks skipped, as the value readers do), and where
// it ended. False when no number starts there or it is out of the int range.
bool NextRowNumber(const std::string& text, size_t pos, int& value, size_t& end) {
  if (pos >= text.size()) return false;
  const char* start = text.c_str() + pos;
  char* stop = nullptr;
  errno = 0;
  const long parsed = std::strtol(start, &stop, 10);
  if (stop == start || errno == ERANGE || parsed < INT32_MIN || parsed > INT32_MAX) return false;
  value = static_cast<int>(parsed);
  end = pos + static_cast<size_t>(stop - start);
  return true;
}

// "x y" through the shared value reader; only finite numbers make a size or an offset.
bool ParseVec2(const std::string& line, vec2& value) {
  vec2 parsed;
  if (!ParseVec2Text(line, parsed.x, parsed.y)) return false;
  if (!std::isfinite(parsed.x) || !std::isfinite(parsed.y)) return false;
  value = parsed;
  return true;
}

// "<a>x<b> <word>": a from the start, b after the first 'x'.
bool ParseCountPair(const std::string& line, int& a, int& b) {
  const size_t x = line.find('x');
  int first = 0, second = 0;
  if (x == std::string::npos || !ParseInt(line, first) || !ParseInt(line.substr(x + 1), second))
    return false;
  a = first;
  b = second;
  return true;
}

bool OnlyBlanks(const std::string& text, size_t from) {
  for (size_t i = from; i < text.size(); ++i)
    if (!std::isspace(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

std::string Quoted(const std::string& line) { return "\"" + line + "\""; }

struct LineReader {
  const std::vector<std::string>& lines;
  size_t next = 0;
  bool Take(std::string& line) {
    if (next >= lines.size()) return false;
    line = lines[next++];
    return true;
  }
  size_t LineNumber() const { return next + 1; }  // the "$5" marker is line 1
};

void MakeEmpty(TileBlock& block) {
  block.tilesX = 0;
  block.tilesY = 0;
  block.spritesX = 1;
  block.spritesY = 1;
  block.passable.assign(1, true);
  block.spritesheetPath = "None";
  block.indices.clear();
}

bool CountsUsable(int columns, int rows, long long limit) {
  return columns >= 0 && rows >= 0 && static_cast<long long>(columns) * rows <= limit;
}

// A zero sheet axis is read as 1, so the limit holds for the corrected counts too.
bool SheetCountsUsable(int columns, int rows) {
  return CountsUsable(columns, rows, kMaxTileSprites) &&
         CountsUsable(std::max(columns, 1), std::max(rows, 1), kMaxTileSprites);
}

// Reads one row line into `row` of the block; returns how many problems it found.
int ReadRow(const std::string& line, int row, TileBlock& block, size_t lineNumber,
            std::vector<std::string>& problems, int& messagesLeft) {
  const int spriteCount = block.spritesX * block.spritesY;
  int problemsFound = 0;
  auto report = [&](const std::string& message) {
    ++problemsFound;
    if (messagesLeft > 0) {
      problems.push_back(message);
      --messagesLeft;
    }
  };
  size_t pos = 0;
  int column = 0;
  for (; column < block.tilesX; ++column) {
    int index = 0;
    size_t end = 0;
    if (!NextRowNumber(line, pos, index, end)) break;
    pos = end;
    if (pos < line.size() && line[pos] == ' ') ++pos;
    if (index < 0 || index >= spriteCount) {
      report("Tilemap block line " + std::to_string(lineNumber) + ": sprite index " +
             std::to_string(index) + " at column " + std::to_string(column) + ", row " +
             std::to_string(row) + " is not one of the " + std::to_string(spriteCount) +
             " sprites; the tile is left empty");
      index = 0;
    }
    block.At(column, row) = index;
  }
  if (column < block.tilesX) {
    report("Tilemap block line " + std::to_string(lineNumber) + ": row " + std::to_string(row) +
           " holds " + std::to_string(column) + " of " + std::to_string(block.tilesX) +
           " tiles; the missing ones are left empty");
  } else if (!OnlyBlanks(line, pos)) {
    report("Tilemap block line " + std::to_string(lineNumber) + ": row " + std::to_string(row) +
           " holds more than " + std::to_string(block.tilesX) + " tiles; the rest is ignored");
  }
  return problemsFound;
}

}  // namespace

std::string WriteTileBlock(const TileBlock& block) {
  std::string text = "$5(Tilemap)\n";
  text += std::to_string(block.tilesX) + "x" + std::to_string(block.tilesY) + " tiles\n";
  text += FormatVec2(block.colliderSize) + "\n";
  text += FormatVec2(block.spriteSize) + "\n";
  text += std::to_string(block.spritesX) + "x" + std::to_string(block.spritesY) + " spritesheet\n";
  // One flag per sprite, whatever the list holds: the reader takes that many lines. A missing
  // flag is written as a fresh sprite reads: sprite 0 (the empty tile) passable, the rest solid.
  const long long flagCount = static_cast<long long>(std::max(block.spritesX, 0)) * std::max(block.spritesY, 0);
  for (long long k = 0; k < flagCount; ++k) {
    const bool flag = static_cast<size_t>(k) < block.passable.size() ? block.passable[static_cast<size_t>(k)] : k == 0;
    text += flag ? "1\n" : "0\n";
  }
  text += (block.spritesheetPath.empty() ? std::string("None") : block.spritesheetPath) + "\n";
  text += FormatVec2(block.offset) + "\n";
  for (int row = block.tilesY - 1; row >= 0; --row) {
    for (int column = 0; column < block.tilesX; ++column)
      text += std::to_string(block.At(column, row)) + " ";
    text += "\n";
  }
  text += "~5(Tilemap)\n";
  return text;
}

bool ReadTileBlock(const std::vector<std::string>& lines, TileBlock& block,
                   std::vector<std::string>& problems) {
  LineReader reader{lines};
  std::string line;

  int tilesX = 0, tilesY = 0;
  if (!reader.Take(line) || !ParseCountPair(line, tilesX, tilesY) ||
      !CountsUsable(tilesX, tilesY, kMaxTileCells)) {
    problems.push_back("Tilemap block: the tile count line " + Quoted(line) +
                       " is not \"<columns>x<rows> tiles\" within the size limit; the tilemap "
                       "is left empty");
    MakeEmpty(block);
    return false;
  }

  // One axis of 0 leaves no tile but would still walk the other's rows (a billion of them).
  if ((tilesX == 0) != (tilesY == 0)) {
    problems.push_back("Tilemap block: " + std::to_string(tilesX) + "x" + std::to_string(tilesY) +
                       " tiles has an axis of 0; the tilemap is left empty");
    MakeEmpty(block);
    return false;
  }

  // Each tile is at least two characters of its row ("0 "): a grid far larger than the text
  // that follows could hold is refused before it is built (a short line could ask for 4 M tiles).
  long long characters = 0;
  for (size_t i = reader.next; i < lines.size(); ++i) characters += static_cast<long long>(lines[i].size()) + 1;
  const long long cells = static_cast<long long>(tilesX) * tilesY;
  if (cells > kTileCellsWithoutText && cells > characters) {
    problems.push_back("Tilemap block: " + std::to_string(tilesX) + "x" + std::to_string(tilesY) +
                       " tiles are more than its " + std::to_string(characters) +
                       " characters of rows can hold; the tilemap is left empty");
    MakeEmpty(block);
    return false;
  }

  vec2 size = block.colliderSize;
  if (!reader.Take(line) || !ParseVec2(line, size) || size.x <= 0.0f || size.y <= 0.0f) {
    problems.push_back("Tilemap block: the cell size line " + Quoted(line) +
                       " is not two positive numbers; keeping " + FormatVec2(block.colliderSize));
  } else {
    block.colliderSize = size;
  }
  if (!reader.Take(line) || !ParseVec2(line, block.spriteSize)) {
    problems.push_back("Tilemap block: the sprite size line " + Quoted(line) +
                       " is not two numbers; keeping " + FormatVec2(block.spriteSize));
  }

  int spritesX = 0, spritesY = 0;
  if (!reader.Take(line) || !ParseCountPair(line, spritesX, spritesY) ||
      !SheetCountsUsable(spritesX, spritesY)) {
    problems.push_back("Tilemap block: the spritesheet line " + Quoted(line) +
                       " is not \"<columns>x<rows> spritesheet\" within the size limit; the "
                       "tilemap is left empty");
    MakeEmpty(block);
    return false;
  }
  // Flags of a sheet with a zero count are still in the file (none of them), so correct the
  // counts only after reading them.
  const long long flagCount = static_cast<long long>(spritesX) * spritesY;
  if (spritesX < 1 || spritesY < 1) {
    problems.push_back("Tilemap block: a spritesheet of " + std::to_string(spritesX) + "x" +
                       std::to_string(spritesY) + " sprites has an axis below 1; using 1");
    spritesX = std::max(spritesX, 1);
    spritesY = std::max(spritesY, 1);
  }
  block.spritesX = spritesX;
  block.spritesY = spritesY;
  // Sprites added to the table start solid, but sprite 0 is the empty tile and must not be.
  if (flagCount == 0) block.passable.assign(1, true);
  block.passable.resize(static_cast<size_t>(spritesX) * spritesY, false);
  for (long long k = 0; k < flagCount; ++k) {
    int flag = 0;
    if (!reader.Take(line) || !ParseInt(line, flag)) {
      problems.push_back("Tilemap block line " + std::to_string(reader.LineNumber() - 1) +
                         ": the passable flag " + Quoted(line) + " of sprite " +
                         std::to_string(k) + " is not a number; it stays " +
                         (block.passable[k] ? "passable" : "solid"));
      continue;
    }
    block.passable[k] = flag != 0;
  }

  if (reader.Take(line)) {
    block.spritesheetPath = line.empty() ? "None" : line;
  } else {
    problems.push_back("Tilemap block: the spritesheet path is missing; using None");
    block.spritesheetPath = "None";
  }
  if (!reader.Take(line) || !ParseVec2(line, block.offset)) {
    problems.push_back("Tilemap block: the offset line " + Quoted(line) +
                       " is not two numbers; keeping " + FormatVec2(block.offset));
  }

  block.tilesX = tilesX;
  block.tilesY = tilesY;
  block.indices.assign(static_cast<size_t>(tilesX) * tilesY, 0);
  int messagesLeft = kMaxRowMessages;
  int rowProblems = 0;
  for (int row = tilesY - 1; row >= 0; --row) {
    if (!reader.Take(line)) {
      problems.push_back("Tilemap block: " + std::to_string(row + 1) + " of " +
                         std::to_string(tilesY) +
                         " rows are missing; they are left empty");
      break;
    }
    rowProblems += ReadRow(line, row, block, reader.LineNumber() - 1, problems, messagesLeft);
  }
  if (rowProblems > kMaxRowMessages) {
    problems.push_back("Tilemap block: " + std::to_string(rowProblems - kMaxRowMessages) +
                       " more row problems not listed");
  }
  if (reader.next < lines.size() && !(reader.next + 1 == lines.size() && lines.back().empty())) {
    problems.push_back("Tilemap block: " + std::to_string(lines.size() - reader.next) +
                       " lines after the last row are ignored");
  }
  return true;
}
