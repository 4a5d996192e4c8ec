/*
 * Writes and parses the key lines of scene and prefab text, and splits such text into numbered
 * blocks. BlockReader::Read keeps a stack of open block numbers and one text buffer per block
 * kind: a '$' line pushes, a '~' line pops and hands the gathered lines to onBlock, and other
 * lines join the innermost open block. The key readers then pick values out of those lines by
 * position, so a caller has to know which key it expects next.
 */
#include "objects/blocktext.h"

#include <algorithm>
#include <cstdio>

#include "platform/files.h"
#include "system/debugconsole.h"
#include "objects/serialization.h"

namespace {

const int kUnreadableBlock = -1;  // a marker without a number: its lines go nowhere

// Transform and Component blocks share one buffer; every other kind has its own.
int BufferIndex(int number) {
  // Closing either kind therefore hands over and empties what both have gathered so far.
  return number == kComponentBlock ? kTransformBlock : number;
}

bool IsKnownBlock(int number) {
  return number >= kSceneBlock && number <= kTilemapBlock;
}

}  // namespace

std::string MakeKeyValueLine(const std::string& key, const std::string& value) {
  return "  " + key + " = " + value + "\n";
}

std::string MakeKeyVec2Line(const std::string& key, float x, float y) {
  char numbers[1100];
  std::snprintf(numbers, sizeof numbers, "{%f, %f}", static_cast<double>(x), static_cast<double>(y));
  return "  " + key + " = " + numbers + "\n";
}

bool KeyLineValue(const std::string& line, const std::string& key, std::string& value) {
  // Two blanks and " = " make the 5: for the key "name" the value starts at index 9. A line of
  // exactly that length gives an empty value and still succeeds.
  size_t start = key.size() + 5;
  if (line.size() < start) return false;
  value = line.substr(start);
  return true;
}

bool ReadKeyFlag(const std::string& line, const std::string& key, bool& flag) {
  std::string value;
  if (!KeyLineValue(line, key, value)) return false;
  flag = value == "1";
  return true;
}

bool ReadKeyInt(const std::string& line, const std::string& key, int& value) {
  std::string text;
  return KeyLineValue(line, key, text) && ParseInt(text, value);
}

bool ReadKeyUInt64(const std::string& line, const std::string& key, uint64_t& value) {
  std::string text;
  return KeyLineValue(line, key, text) && ParseUInt64(text, value);
}

bool ReadKeyFloat(const std::string& line, const std::string& key, float& value) {
  std::string text;
  return KeyLineValue(line, key, text) && ParseFloat(text, value);
}

bool ParseKeyVec2Line(const std::string& line, const std::string& key, float& x, float& y) {
  // One more than KeyLineValue skips, for the opening brace: with the key "pos", "  pos = {1.5,
  // 2}" leaves "1.5, 2}". The text after each number is still there when ParseFloat gets it.
  size_t start = key.size() + 6;
  if (line.size() < start) return false;
  std::string text = line.substr(start);
  float first = 0.0f;
  float second = 0.0f;
  if (!ParseFloat(text, first)) return false;
  size_t comma = text.find(',');
  if (comma != std::string::npos) text.erase(0, comma + 1);
  if (!ParseFloat(text, second)) return false;
  // Both results are stored only after both numbers converted, so a bad line leaves x and y as
  // they were.
  x = first;
  y = second;
  return true;
}

bool MarkerNumber(const std::string& line, int& number) {
  // substr(1) would throw on an empty line.
  if (line.empty()) return false;
  size_t paren = line.find('(');
  // The length leaves out the marker character: in "$12(Name)" the parenthesis is at 3, so two
  // characters, "12", are parsed. Without a parenthesis the whole rest of the line is taken.
  size_t length = paren == std::string::npos ? std::string::npos : paren - 1;
  return ParseInt(line.substr(1, length), number);
}

void LogFileProblem(const std::string& fileName, size_t lineNumber, const std::string& what) {
  if (lineNumber == 0) {
    LogDebugConsole(fileName + ": " + what);
  } else {
    LogDebugConsole(fileName + " line " + std::to_string(lineNumber) + ": " + what);
  }
}

void BlockReader::Read(const std::string& text) {
  Platform::TextLines lines(text);
  Read([&lines](std::string& line) { return lines.Next(line); });
}

void BlockReader::Read(const std::function<bool(std::string& line)>& nextLine) {
  std::vector<int> open;
  // Buffers belong to a block kind, not to a nesting level, so nested blocks of the same kind
  // gather into the same one.
  std::string buffers[kTilemapBlock + 1];
  bool reportedOutside = false;
  std::string line;

  for (size_t i = 0; nextLine(line); ++i) {
    size_t lineNumber = i + 1;
    char first = line.empty() ? '\0' : line[0];

    if (first == '$') {
      int number = kUnreadableBlock;
      if (!MarkerNumber(line, number)) {
        LogFileProblem(fileName, lineNumber, "block marker without a number; its lines are skipped");
        number = kUnreadableBlock;
      } else if (!IsKnownBlock(number)) {
        LogFileProblem(fileName, lineNumber, "Undefined ImportSceneState: " + std::to_string(number));
      }
      // Unknown and unreadable blocks are pushed too, so that their closing markers pair up and
      // the lines between them are dropped instead of landing in the enclosing block.
      open.push_back(number);
      continue;
    }

    if (first == '~') {
      int number = kUnreadableBlock;
      if (!MarkerNumber(line, number)) {
        LogFileProblem(fileName, lineNumber, "closing marker without a number");
        number = kUnreadableBlock;
      }
      if (open.empty()) {
        LogFileProblem(fileName, lineNumber, "closing marker with no open block; ignored");
        continue;
      }
      if (number != open.back()) {
        LogDebugConsole("Trying to access different state of importing ");
        LogFileProblem(fileName, lineNumber,
                       "closing block " + std::to_string(number) + " while block " +
                           std::to_string(open.back()) + " is open");
      }
      // A mismatched close still ends the innermost block, while the buffer handed over below is
      // the one of the number in the marker.
      open.pop_back();
      if (!IsKnownBlock(number)) continue;
      std::string& buffer = buffers[BufferIndex(number)];
      if (collects(number)) {
        std::istringstream block(buffer);
        buffer.clear();
        // The lines it took itself are passed over (fewer where the text ends first).
        for (size_t taken = onBlock(number, block, i + 1); taken > 0 && nextLine(line); --taken) ++i;
      }
      buffer.clear();
      continue;
    }

    if (open.empty()) {
      if (!reportedOutside) {
        LogFileProblem(fileName, lineNumber, "text outside every block is skipped");
        reportedOutside = true;
      }
      continue;
    }
    int top = open.back();
    // A parent never sees the lines of a nested block of another buffer; its own lines before and
    // after that block are joined.
    if (IsKnownBlock(top) && collects(top)) {
      std::string& buffer = buffers[BufferIndex(top)];
      buffer += line;
      buffer += '\n';
    }
  }

  if (!open.empty()) {
    LogFileProblem(fileName, 0, std::to_string(open.size()) + " block(s) left open at the end; their lines are skipped");
  }
}
