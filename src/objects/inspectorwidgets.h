#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "system/mathutils.h"
#include "objects/tag.h"

// One labelled inspector row per value kind: the label, then on the same line the edit item whose
// hidden id is inspectorIdSuffix + label (so two components with the same field label never share
// an id). Each returns true when the user changed the value this frame.
// Number kinds: 0 drag field, 2 text box. Text kinds: 0 one line, 3 several lines.

class Material;
class Mesh;
class Prefab;
class Shader;
class Texture;
class Transform;

// "##" + a name; the inspector sets it to "##" + the component's type name before each component.
// While it is empty every Inspect* widget draws nothing and returns false.
extern std::string inspectorIdSuffix;
// Set while a widget of this family is being edited; the editor clears it each frame and skips its
// keyboard shortcuts while it is set.
extern bool guiItemActive;

void SetInspectorIdSuffix(const std::string& name);

bool InspectBool(const char* label, bool& flag);
bool InspectInt(const char* label, int& value, int kind = 0);
bool InspectUInt(const char* label, unsigned int& value);
bool InspectUInt64(const char* label, uint64_t& value);
bool InspectFloat(const char* label, float& value, int kind = 0);
bool InspectVec2(const char* label, vec2& value);
bool InspectColour(const char* label, vec4& value);
bool InspectString(const char* label, std::string& text, int kind = 0);
bool InspectStringList(const char* label, std::vector<std::string>& texts);
bool InspectTagList(const char* label, std::vector<Tag>& tags);
// The target object's name on a button that takes a dropped "GAMEOBJECT"; returns false always,
// the reference changing in place.
bool InspectTransformReference(const char* label, Transform*& transform);
// The texture button belongs to the editor, which installs drawTextureField; returns false always,
// the field changing in place.
bool InspectTexture(const char* label, Texture*& texture);
extern bool (*drawTextureField)(const char* label, Texture*& texture);
// The resource reference fields (a button naming the resource, a drop target for a file of the
// browser) belong to the editor too, which installs them; until then they draw nothing. All
// return false, the field changing in place.
bool InspectPrefab(const char* label, Prefab*& prefab);
bool InspectMaterial(const char* label, Material*& material);
bool InspectShader(const char* label, Shader*& shader);
bool InspectMesh(const char* label, Mesh*& mesh);
extern bool (*inspectPrefabField)(const char* label, Prefab*& prefab);
// The count in a box, then a prefab row per element; true when the count changed.
bool InspectPrefabList(const char* label, std::vector<Prefab*>& prefabs);
extern bool (*inspectMaterialField)(const char* label, Material*& material);
extern bool (*inspectShaderField)(const char* label, Shader*& shader);
extern bool (*inspectMeshField)(const char* label, Mesh*& mesh);

// Row bodies without the empty-suffix check (list rows draw through these).
bool DrawIntField(const char* label, int& value, int kind);
bool DrawFloatField(const char* label, float& value, int kind);
bool DrawVec2Field(const char* label, vec2& value);
bool DrawStringField(const char* label, std::string& text, int kind);
bool DrawStringListField(const char* label, std::vector<std::string>& texts);
// A combo of the known tags' texts; true when one was picked.
bool DrawTagField(const char* label, Tag& tag);
bool DrawTagListField(const char* label, std::vector<Tag>& tags);
