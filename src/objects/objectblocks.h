#pragma once
#include <cstdint>
#include <istream>
#include <string>

class GameObject;

// The object, transform and component blocks that scene and prefab files share. Scenes number
// objects with the key "uID", prefabs with "uID Offset".

// Appends "$1(GameObject)" ... "~1(GameObject)", the transform block and one component block per
// component, in list order.
void WriteObjectBlocks(GameObject& object, const std::string& numberKey, uint64_t number,
                       uint64_t parentNumber, std::string& text);

// How deep a scene or prefab may nest its objects (the root's children lie at depth 1). A deeper
// object is left out with everything below it: no designer nests so far, and a file that does
// would cost every pass over the tree its depth.
constexpr uint32_t kMaxObjectDepth = 256;

// The fields of one object block, read in their fixed order.
struct ObjectBlockFields {
  std::string name;
  uint64_t number = 0;
  bool isActive = true;
  bool isActiveSelf = true;
  std::string tag;
  int32_t layerID = 0;
  uint64_t parentNumber = 0;
};

// False (with the reason in problem) when a line is missing or its value does not convert.
bool ReadObjectBlockFields(std::istream& block, const std::string& numberKey, ObjectBlockFields& fields,
                           std::string& problem);

// Sets the global position, rotation and scale; lines that do not convert are reported and left out.
void ReadTransformBlock(std::istream& block, GameObject& object, const std::string& fileName,
                        size_t lineNumber);

// Creates the component named by the class line with AddComponentByName, reads its values, the
// "class Component" line and the enabled line. A class line naming no type, or a type the object
// already holds, skips the block.
void ReadComponentBlock(std::istream& block, GameObject& object, const std::string& fileName,
                        size_t lineNumber);
