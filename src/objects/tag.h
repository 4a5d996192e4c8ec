#pragma once
#include <istream>
#include <string>
#include <vector>

#include "objects/iserializable.h"

// Label grouping objects ("None", "Player", collision tags, ...). Names longer than the
// inspector shows are kept whole but shown cut (Label).
class Tag : public ISerializable {
 public:
  static constexpr int kEditBufferSize = 50;  // the inspector's text boxes, the terminator included

  std::string name;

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
  // The name as the inspector's lists show it: at most kEditBufferSize - 1 bytes.
  std::string Label() const { return name.substr(0, kEditBufferSize - 1); }

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;

  // Adds a copy to knownTags unless one with the same name is there; true when it added.
  bool Register() const;

};

extern std::vector<Tag> knownTags;

// The labels of knownTags, in order: the items of the tag lists.
std::vector<std::string> GetTagLabels();
