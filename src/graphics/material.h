#pragma once
#include <string>

#include "system/mathutils.h"

class Mesh;
class Shader;

// A .mtl file: the cached unit quad of one UV extent and a cached shader.
class Material {
 public:
  Material(const std::string& path, Mesh* mesh, const std::string& shaderPath);

  // "None" (or an empty path) leaves the material without a shader.
  void SetShaderByPath(const std::string& shaderPath);
  // Writes "Resource Files\Materials\<name>.mtl"; false when the file could not be written.
  bool Save() const;
  void DrawInspector();
  // A file dropped on the shader button replaces the shader (the previous one is kept for Revert).
  void ShaderDropTarget();
  void OnShaderDropped(const std::string& droppedPath);

  // The two lines of a .mtl file (CRLF added by the writer).
  static std::string FormatText(vec2 meshUV, const std::string& shaderPath);
  // Reads the two lines back; false, with the reason, for a malformed file.
  static bool ParseText(const std::string& text, vec2& meshUV, std::string& shaderPath,
                        std::string& error);

  std::string name;
  std::string savedName;
  Mesh* mesh = nullptr;
  Shader* shader = nullptr;
  std::string path;
};

// Inspector state shared by whichever material the inspector shows.
extern char materialNameBuffer[256];
extern vec2 materialMeshUV;
extern Shader* materialPreviousShader;
extern bool materialChanged;

// Set by the editor: the full path of a file from its browser dropped on the last drawn item
// (empty when none), and what to do after Apply wrote a material (refresh the folder view).
extern std::string (*droppedFilePathHook)();
extern void (*materialSavedHook)();

// Called by the editor's selection when a material is selected or deselected.
void SelectMaterialForInspector(Material* material);
void DeselectMaterialForInspector();
