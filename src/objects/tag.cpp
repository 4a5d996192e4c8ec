#include "objects/tag.h"

#include <cstring>
#include <utility>

#include "objects/serialization.h"

std::vector<Tag> knownTags{Tag("None")};

Tag::Tag() : Tag(std::string("None")) {}

Tag::Tag(const std::string& text) { SetName(text); }

Tag::Tag(const char* text) { SetName(text ? text : ""); }

Tag::Tag(const Tag& other) : ISerializable(), name(other.name) {
  std::memcpy(editBuffer, other.editBuffer, sizeof(editBuffer));
}

Tag& Tag::operator=(const Tag& other) {
  if (this != &other) {
    name = other.name;
    std::memcpy(editBuffer, other.editBuffer, sizeof(editBuffer));
  }
  return *this;
}

Tag& Tag::operator=(const char* text) {
  SetName(text ? text : "");
  return *this;
}

Tag& Tag::operator=(const std::string& text) {
  SetName(text);
  return *this;
}

void Tag::Swap(Tag& other) {
  std::swap(name, other.name);
  char temp[kEditBufferSize];
  std::memcpy(temp, editBuffer, sizeof(editBuffer));
  std::memcpy(editBuffer, other.editBuffer, sizeof(editBuffer));
  std::memcpy(other.editBuffer, temp, sizeof(editBuffer));
}

void Tag::SetName(const std::string& text) {
  name = text;
  // Bounded copy: at most 49 bytes and the terminator, whatever the name's length.
  std::memset(editBuffer, 0, sizeof(editBuffer));
  const size_t count = text.size() < kEditBufferSize - 1 ? text.size() : kEditBufferSize - 1;
  std::memcpy(editBuffer, text.data(), count);
}

std::string Tag::Serialize() { return WriteStringField(name); }

bool Tag::Deserialize(std::istream& stream) {
  std::string text = name;
  if (!ReadFields(stream, text)) return false;
  SetName(text);
  return true;
}

bool Tag::Register() const {
  for (const Tag& known : knownTags)
    if (known.name == name) return false;
  knownTags.push_back(*this);
  return true;
}

std::vector<const char*> GetTagTexts() {
  std::vector<const char*> texts;
  texts.reserve(knownTags.size());
  for (const Tag& tag : knownTags) texts.push_back(tag.editBuffer);
  return texts;
}
