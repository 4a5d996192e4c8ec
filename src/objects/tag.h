#pragma once
#include <istream>
#include <string>
#include <vector>

#include "objects/iserializable.h"

// Label grouping objects ("None", "Player", collision tags, ...). The edit buffer is the
// inspector's item label; names longer than it holds are kept whole but shown cut.
class Tag : public ISerializable {
 public:
  static constexpr int kEditBufferSize = 50;

  std::string name;
  char editBuffer[kEditBufferSize] = {};

  Tag();
  explicit Tag(const std::string& text);
  Tag(const char* text);
  Tag(const Tag& other);
  Tag& operator=(const Tag& other);
  Tag& operator=(const char* text);
  Tag& operator=(const std::string& text);

  bool operator==(const Tag& other) const { return name == other.name; }
  bool operator==(const char* text) const { return name == text; }
  bool operator==(const std::string& text) const { return name == text; }
  bool operator<(const Tag& other) const { return name < other.name; }

  void Swap(Tag& other);

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;

  // Adds a copy to knownTags unless one with the same name is there; true when it added.
  bool Register() const;

 private:
  void SetName(const std::string& text);
};

extern std::vector<Tag> knownTags;

// Pointers to the edit buffers of knownTags, in order: the item labels of the tag lists.
std::vector<const char*> GetTagTexts();
