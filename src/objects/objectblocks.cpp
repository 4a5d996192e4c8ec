/*
 * Turns game objects into the text blocks that scenes and prefabs share, and reads such blocks
 * back. Writing appends everything to the caller's string in one call. Reading takes three calls,
 * because the object does not exist at first: the caller reads the object block into a plain
 * struct, creates the object from it, then passes that object in for the transform and component
 * blocks that follow. Lines carry no freedom of order: each reader takes them exactly as the
 * writer lays them down, so a change on one side needs the same change on the other.
 */
#include "objects/objectblocks.h"

#include <exception>

#include "objects/addcomponentbyname.h"
#include "objects/blocktext.h"
#include "objects/componenttype.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/serialization.h"

namespace {

std::string FormatFloat(float value) {
  std::string line = WriteFloatField(value);
  line.pop_back();  // its line feed
  return line;
}

std::string Flag(bool value) {
  return value ? "1" : "0";
}

void WriteComponentBlock(Component& component, std::string& text) {
  text += "$4(Component)\n";
  std::string values = component.Serialize();
  // A component may end its text without a line feed; "class Component" would then be glued to its
  // last value and the reader would be one line off. Empty text stays empty, so no blank line is
  // added.
  if (!values.empty() && values.back() != '\n') values += '\n';
  text += values;
  text += "class Component\n";
  text += WriteBoolField(component.enabled);
  text += "~4(Component)\n";
}

}  // namespace

// The block holds the object alone; the caller walks the children and hands out the numbers.
// parentNumber 0 stands for no parent in the file: the scene root, or nothing above a prefab's
// root.
void WriteObjectBlocks(GameObject& object, const std::string& numberKey, uint64_t number,
                       uint64_t parentNumber, std::string& text) {
  text += "$1(GameObject)\n";
  text += MakeKeyValueLine("name", object.name);
  text += MakeKeyValueLine(numberKey, std::to_string(number));
  text += MakeKeyValueLine("isActive", Flag(object.isActive));
  text += MakeKeyValueLine("isActiveSelf", Flag(object.isActiveSelf));
  text += MakeKeyValueLine("tag", object.tag.name);
  text += MakeKeyValueLine("layerID", std::to_string(object.layerID));
  text += MakeKeyValueLine("parent", std::to_string(parentNumber));
  text += "~1(GameObject)\n";

  const Transform& transform = object.transform;
  text += "$2(Transform)\n";
  text += MakeKeyVec2Line("Global Position", transform.globalPosition);
  text += MakeKeyValueLine("Global Rotation", FormatFloat(transform.globalRotation));
  text += MakeKeyVec2Line("Global Scale", transform.globalScale);
  text += "~2(Transform)\n";

  for (Component* component : object.components) {
    if (component != nullptr) WriteComponentBlock(*component, text);
  }
}

// Stops at the first bad line, leaving the fields before it already filled, so the struct is of
// use only after true.
bool ReadObjectBlockFields(std::istream& block, const std::string& numberKey, ObjectBlockFields& fields,
                           std::string& problem) {
  std::string line;
  // The key serves only the message; whether the line really carries it is checked by the value
  // readers below. A failed stream here means the block ran out of lines.
  auto next = [&](const char* key) {
    ReadValueLine(block, line);
    if (block.fail()) {
      problem = std::string("object block ends before its \"") + key + "\" line";
      return false;
    }
    return true;
  };
  auto bad = [&](const std::string& key) {
    problem = "object block has an unreadable \"" + key + "\" line: \"" + line.substr(0, 80) + "\"";
    return false;
  };

  if (!next("name")) return false;
  if (!KeyLineValue(line, "name", fields.name)) return bad("name");
  if (!next(numberKey.c_str())) return false;
  if (!ReadKeyUInt64(line, numberKey, fields.number)) return bad(numberKey);
  if (!next("isActive")) return false;
  if (!ReadKeyFlag(line, "isActive", fields.isActive)) return bad("isActive");
  if (!next("isActiveSelf")) return false;
  if (!ReadKeyFlag(line, "isActiveSelf", fields.isActiveSelf)) return bad("isActiveSelf");
  if (!next("tag")) return false;
  if (!KeyLineValue(line, "tag", fields.tag)) return bad("tag");
  if (!next("layerID")) return false;
  int layer = 0;
  if (!ReadKeyInt(line, "layerID", layer)) return bad("layerID");
  fields.layerID = layer;
  if (!next("parent")) return false;
  if (!ReadKeyUInt64(line, "parent", fields.parentNumber)) return bad("parent");
  return true;
}

// Each of the three lines is consumed even when it does not convert, so a damaged position does
// not shift rotation and scale. The object keeps its former value for a line left out. Importers
// attach an object to its parent before this block comes, so the global values are set with the
// parent in place.
void ReadTransformBlock(std::istream& block, GameObject& object, const std::string& fileName,
                        size_t lineNumber) {
  std::string line;
  Transform& transform = object.transform;

  vec2 position{};
  ReadValueLine(block, line);
  if (ParseKeyVec2Line(line, "Global Position", position)) {
    transform.SetPosition(position);
  } else {
    LogFileProblem(fileName, lineNumber, "unreadable \"Global Position\" of \"" + object.name + "\"");
  }

  float rotation = 0.0f;
  ReadValueLine(block, line);
  if (ReadKeyFloat(line, "Global Rotation", rotation)) {
    transform.SetRotation(rotation);
  } else {
    LogFileProblem(fileName, lineNumber, "unreadable \"Global Rotation\" of \"" + object.name + "\"");
  }

  vec2 scale{};
  ReadValueLine(block, line);
  if (ParseKeyVec2Line(line, "Global Scale", scale)) {
    transform.SetScale(scale);
  } else {
    LogFileProblem(fileName, lineNumber, "unreadable \"Global Scale\" of \"" + object.name + "\"");
  }
}

void ReadComponentBlock(std::istream& block, GameObject& object, const std::string& fileName,
                        size_t lineNumber) {
  std::string classLine;
  ReadValueLine(block, classLine);
  // Asked before AddComponentByName so that its null result has one meaning left: an unknown type
  // is reported here, a repeated one is dropped silently below.
  if (LookUpComponentType(classLine) == nullptr) {
    LogFileProblem(fileName, lineNumber, "unknown component type \"" + classLine.substr(0, 80) + "\" skipped");
    return;
  }
  Component* component = AddComponentByName(classLine, &object);
  if (component == nullptr) return;  // the object already holds one of that type

  // Component readers are meant not to throw; a stray exception still must not end the load.
  try {
    // The class line is already consumed, so a component starts at its first value and must read
    // exactly the lines it wrote. One too many or too few, and the enabled flag below is taken
    // from the wrong line.
    component->Deserialize(block);
  } catch (const std::exception& error) {
    LogFileProblem(fileName, lineNumber, std::string(classLine) + ": " + error.what());
  } catch (...) {
    LogFileProblem(fileName, lineNumber, classLine + ": Unknown exception");
  }
  std::string componentLine;
  ReadValueLine(block, componentLine);  // "class Component", not compared
  ReadFields(block, component->enabled);
}
