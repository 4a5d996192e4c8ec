/*
 * Reads and writes the two-line material text and runs the inspector that edits a material.
 * SelectMaterialForInspector loads the shared edit state, DrawInspector changes it, and Apply or
 * Revert settles it. UV edits wait in that state until Apply, whereas a dropped shader is set on
 * the material at once, with the former one remembered for Revert. Meshes and shaders are fetched
 * from the render manager and not freed here.
 */
#include "graphics/material.h"

#include <imgui.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "graphics/mesh.h"
#include "graphics/rendermanager.h"
#include "system/resourcestem.h"
#include "graphics/shader.h"
#include "system/debugconsole.h"
#include "platform/files.h"

char materialNameBuffer[256] = {};
vec2 materialMeshUV;
Shader* materialPreviousShader = nullptr;
bool materialChanged = false;

namespace {

const char* kMeshUVKey = "Mesh UV";
const char* kShaderPathKey = "Shader Path";
// Values start after two blanks, the key and " = {" or " = ".
const size_t kMeshUVValueStart = 7 + 6;
const size_t kShaderPathValueStart = 11 + 5;

// strtof skips leading blanks, which lets the second number follow ", ". The cursor moves on when
// a number was read; on failure it stays and value becomes 0.
bool ParseFloat(const char*& cursor, float& value) {
  char* end = nullptr;
  value = std::strtof(cursor, &end);
  if (end == cursor) return false;
  cursor = end;
  return true;
}

void CopyName(const std::string& name) {
  // Names longer than 255 characters are cut to fit, with the terminating zero kept.
  std::snprintf(materialNameBuffer, sizeof(materialNameBuffer), "%s", name.c_str());
}

}  // namespace

// Inside the initialisers, path means the parameter. The member of that name is declared last and
// is not yet set when name is built from it.
Material::Material(const std::string& path, Mesh* mesh, const std::string& shaderPath)
    : name(ResourceStem(path)), savedName(name), mesh(mesh), path(path) {
  SetShaderByPath(shaderPath);
}

void Material::SetShaderByPath(const std::string& shaderPath) {
  if (shaderPath.empty() || shaderPath == "None") {
    shader = nullptr;
    return;
  }
  shader = RenderManager::GetShader(shaderPath);
}

std::string Material::FormatText(vec2 meshUV, const std::string& shaderPath) {
  // Large enough for any float pair: %f needs at most 47 characters for a float, so the line takes
  // up to 13 + 47 + 2 + 47 + 2 = 111. The shader path, of any length, is appended outside this
  // buffer.
  char line[128];
  std::snprintf(line, sizeof(line), "  %s = {%f, %f}\n", kMeshUVKey, meshUV.x, meshUV.y);
  return std::string(line) + "  " + kShaderPathKey + " = " + shaderPath + "\n";
}

// Values are found by position and the key words are not compared, so the spacing must match
// FormatText. The outputs are written after both lines have passed, leaving the caller's values
// untouched on failure.
bool Material::ParseText(const std::string& text, vec2& meshUV, std::string& shaderPath,
                         std::string& error) {
  std::vector<std::string> lines = Platform::SplitLines(text);
  if (lines.size() < 2) {
    error = "has fewer than two lines";
    return false;
  }
  const std::string& uvLine = lines[0];
  // In "  Mesh UV = {1.000000, 2.000000}" the first number starts at index 13. A shorter line
  // yields an empty string, so parsing fails instead of reading past the end.
  const char* cursor = uvLine.size() > kMeshUVValueStart ? uvLine.c_str() + kMeshUVValueStart : "";
  vec2 uv;
  bool ok = ParseFloat(cursor, uv.x);
  if (ok) {
    const char* comma = std::strchr(cursor, ',');
    ok = comma != nullptr;
    if (ok) {
      cursor = comma + 1;
      ok = ParseFloat(cursor, uv.y);
    }
  }
  if (!ok) {
    error = "has no \"Mesh UV\" pair in its first line: \"" + uvLine + "\"";
    return false;
  }
  // The path starts at index 16, so a line of 16 characters or fewer holds none. The word "None"
  // passes and is handled by SetShaderByPath.
  if (lines[1].size() <= kShaderPathValueStart) {
    error = "has no shader path in its second line: \"" + lines[1] + "\"";
    return false;
  }
  meshUV = uv;
  shaderPath = lines[1].substr(kShaderPathValueStart);
  return true;
}

bool Material::Save() const {
  // Without a mesh the file gets a UV extent of 1 by 1.
  vec2 uv = mesh ? mesh->GetUV() : vec2{1.0f, 1.0f};
  std::string shaderPath = shader ? shader->GetFilePath() : "None";
  // The target comes from the current name, not from the path member, so a renamed material goes
  // to a new file.
  const std::string path = "Resource Files\\Materials\\" + name + ".mtl";
  std::string error;
  if (!Platform::WriteTextFileAtomic(path, FormatText(uv, shaderPath), &error)) {
    LogDebugConsole("Could not save " + path + ": " + error);
    return false;
  }
  return true;
}

std::string (*droppedFilePathHook)() = nullptr;
void (*materialSavedHook)() = nullptr;

void Material::ShaderDropTarget() {
  if (!droppedFilePathHook) return;
  std::string dropped = droppedFilePathHook();
  if (dropped.empty()) return;
  OnShaderDropped(dropped);
  materialChanged = true;
}

void Material::OnShaderDropped(const std::string& droppedPath) {
  materialPreviousShader = shader;
  shader = RenderManager::GetShader(droppedPath);
}

void SelectMaterialForInspector(Material* material) {
  materialChanged = false;
  CopyName(material ? material->name : "");
  materialMeshUV = material && material->mesh ? material->mesh->GetUV() : vec2{0.0f, 0.0f};
  materialPreviousShader = material ? material->shader : nullptr;
}

void DeselectMaterialForInspector() { materialPreviousShader = nullptr; }

void Material::DrawInspector() {
  ImGui::Text("Material Name:");
  ImGui::SameLine();
  ImGui::Text("%s", name.c_str());
  ImGui::Separator();
  float windowWidth = ImGui::GetWindowWidth();
  ImGui::PushItemWidth(windowWidth * 0.4f);
  ImGui::Text("Mesh");
  ImGui::Text("U");
  ImGui::SameLine();
  // Equal limits of 0 and 0 mean no clamping in ImGui, so negative values can be entered as well.
  if (ImGui::DragFloat("##MeshU", &materialMeshUV.x, 0.1f, 0.0f, 0.0f, "%.3f"))
    materialChanged = true;
  ImGui::SameLine();
  ImGui::Text("V");
  ImGui::SameLine();
  if (ImGui::DragFloat("##MeshV", &materialMeshUV.y, 0.1f, 0.0f, 0.0f, "%.3f"))
    materialChanged = true;
  ImGui::PopItemWidth();

  ImGui::Text("Shader");
  ImGui::SameLine();
  ImGui::Button(shader ? shader->GetName().c_str() : "None(Shader)");
  // Must follow the button directly, because the hook reports a drop on the last drawn item.
  ShaderDropTarget();
  ImGui::Separator();

  // Grey marks the buttons as idle. They are still drawn, but the return below ignores their
  // clicks. materialChanged does not change between the two tests, so each push has its pop.
  if (!materialChanged) {
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.5f, 0.5f, 0.5f, 1.0f));
  }
  ImGui::SetCursorPosX(windowWidth * 0.1f);
  bool revert = ImGui::Button("Revert", ImVec2(windowWidth * 0.35f, 0.0f));
  ImGui::SameLine(windowWidth * 0.55f);
  bool apply = ImGui::Button("Apply", ImVec2(windowWidth * 0.35f, 0.0f));
  if (!materialChanged) {
    ImGui::PopStyleColor();
    return;
  }
  if (revert) {
    // Reloads the edit state from the material, which still has its old name and mesh because
    // edits to those wait for Apply.
    CopyName(name);
    materialMeshUV = mesh ? mesh->GetUV() : vec2{0.0f, 0.0f};
    shader = materialPreviousShader;
    materialChanged = false;
  } else if (apply) {
    savedName = name;
    name = materialNameBuffer;
    // The mesh has to be replaced before Save, which takes the UV from it; likewise the name,
    // which decides the file.
    mesh = RenderManager::GetMesh(materialMeshUV);
    // The applied shader becomes the one that a later Revert returns to.
    materialPreviousShader = shader;
    Save();
    materialChanged = false;
    if (materialSavedHook) materialSavedHook();
  }
}
