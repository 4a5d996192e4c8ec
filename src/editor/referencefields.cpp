/*
 * Draws inspector fields that refer to a prefab, texture, material, shader or mesh, and changes
 * the reference when a suitable file is dropped on one. Each field draws its button through
 * DrawButton and then calls AcceptFileDropOnLastItem, which attaches to the item drawn just before
 * it, so that order must be kept. The new resource is written through the reference parameter, not
 * reported by the return value.
 */
#include "editor/referencefields.h"

#include <imgui.h>

#include <cstring>
#include <string>

#include "editor/fileentry.h"
#include "editor/inspectorobject.h"
#include "graphics/material.h"
#include "graphics/mesh.h"
#include "graphics/rendermanager.h"
#include "graphics/shader.h"
#include "graphics/texture.h"
#include "objects/inspectorwidgets.h"
#include "objects/prefab.h"

namespace {

const char* const kTextureExtensions[] = {".dds"};

bool DrawButton(const char* label, const std::string& text) {
  ImGui::TextUnformatted(label);
  ImGui::SameLine();
  // The suffix becomes part of the button's ID, which keeps fields with the same text apart
  // between components.
  return ImGui::Button((text + inspectorIdSuffix).c_str());
}

// A mesh dropped on a mesh field: the cached unit quad (the field only has to be set).
Mesh* AnyMesh() {
  if (RenderManager::defaultMaterial && RenderManager::defaultMaterial->mesh)
    return RenderManager::defaultMaterial->mesh;
  return MeshCache.empty() ? nullptr : MeshCache.front();
}

}  // namespace

// Searches the whole path and respects case: "a.dds" matches, "a.DDS" does not.
bool IsTexturePath(const char* path) {
  for (const char* extension : kTextureExtensions)
    if (std::strstr(path, extension)) return true;
  return false;
}

const FileEntry* AcceptFileDropOnLastItem(const char* hoverLabel) {
  if (!ImGui::BeginDragDropTarget()) return nullptr;
  const FileEntry* delivered = nullptr;
  if (const ImGuiPayload* payload = ImGui::AcceptDragDropPayload("FILE", ImGuiDragDropFlags_AcceptBeforeDelivery)) {
    // The size is compared before the cast, since the payload must hold exactly one FileEntry
    // pointer. While the file only hovers, delivered stays nullptr and just the label is drawn.
    if (payload->IsDelivery() && payload->DataSize == sizeof(FileEntry*))
      delivered = *static_cast<FileEntry* const*>(payload->Data);
    ImGui::SameLine();
    ImGui::TextUnformatted(hoverLabel);
  }
  // ImGui requires this call only when BeginDragDropTarget returned true, hence the early return
  // above.
  ImGui::EndDragDropTarget();
  return delivered;
}

// Has no check of the suffix itself; EditorPrefabField adds it before coming here.
bool DrawPrefabField(const char* label, Prefab*& prefab) {
  if (DrawButton(label, prefab ? prefab->name : "None(Prefab)") && prefab)
    SetInspectorTarget(new InspectorObject::Model<Prefab>(prefab));
  const FileEntry* file = AcceptFileDropOnLastItem(label);
  if (file && file->type == FileType::Prefab) prefab = GameObjectUtility::GetPrefab(file->path);
  return false;
}

bool EditorPrefabField(const char* label, Prefab*& prefab) {
  if (inspectorIdSuffix.empty()) return false;
  return DrawPrefabField(label, prefab);
}

bool DrawTextureField(const char* label, Texture*& texture) {
  if (inspectorIdSuffix.empty()) return false;
  if (DrawButton(label, texture ? texture->GetName() : "None(Texture)") && texture)
    SetInspectorTarget(new InspectorObject::Model<Texture>(texture));
  const FileEntry* file = AcceptFileDropOnLastItem(label);
  if (file && IsTexturePath(file->path.c_str())) texture = RenderManager::GetTextureOrNone(file->path);
  return false;
}

bool EditorMaterialField(const char* label, Material*& material) {
  if (inspectorIdSuffix.empty()) return false;
  if (DrawButton(label, material ? material->name : "None(Material)") && material)
    SetInspectorTarget(new InspectorObject::Model<Material>(material));
  const FileEntry* file = AcceptFileDropOnLastItem(label);
  if (file && file->type == FileType::Material) {
    // Looks the material up first and loads it from the path only if that finds nothing.
    Material* found = RenderManager::GetMaterial(file->path);
    material = found ? found : RenderManager::LoadMaterial(file->path);
  }
  return false;
}

bool EditorShaderField(const char* label, Shader*& shader) {
  DrawButton(label, shader ? shader->GetName() : "None(Shader)");
  const FileEntry* file = AcceptFileDropOnLastItem(label);
  if (file && file->type == FileType::Shader) shader = RenderManager::GetShader(file->path);
  return false;
}

bool EditorMeshField(const char* label, Mesh*& mesh) {
  if (inspectorIdSuffix.empty()) return false;
  // A set mesh shows the field's label on the button instead of a name of its own.
  DrawButton(label, mesh ? label : "None(Mesh)");
  if (AcceptFileDropOnLastItem(label)) {
    if (Mesh* any = AnyMesh()) mesh = any;
  }
  return false;
}
