/*
 * Keeps a tag as a plain string and a global list of known tags. Text reaches the name through
 * constructors, assignment or a stream, a null C string becoming an empty name; Register adds a
 * copy to the list, from which GetTagLabels builds its shortened strings.
 */
#include "objects/tag.h"

#include <utility>

#include "objects/serialization.h"

std::vector<Tag> knownTags{Tag("None")};

Tag::Tag() : name("None") {}

Tag::Tag(const std::string& text) : name(text) {}

Tag::Tag(const char* text) : name(text ? text : "") {}

Tag::Tag(const Tag& other) : ISerializable(), name(other.name) {}

Tag& Tag::operator=(const Tag& other) {
  if (this != &other) name = other.name;
  return *this;
}

Tag& Tag::operator=(const char* text) {
  name = text ? text : "";
  return *this;
}

Tag& Tag::operator=(const std::string& text) {
  name = text;
  return *this;
}

void Tag::Swap(Tag& other) { std::swap(name, other.name); }

std::string Tag::Serialize() { return WriteStringField(name); }

// The stream is read into a local copy, so a failed read returns false with name untouched.
bool Tag::Deserialize(std::istream& stream) {
  std::string text = name;
  if (!ReadFields(stream, text)) return false;
  name = text;
  return true;
}

bool Tag::Register() const {
  for (const Tag& known : knownTags)
    if (known.name == name) return false;
  knownTags.push_back(*this);
  return true;
}

std::vector<std::string> GetTagLabels() {
  std::vector<std::string> labels;
  labels.reserve(knownTags.size());
  for (const Tag& tag : knownTags) labels.push_back(tag.Label());
  return labels;
}
