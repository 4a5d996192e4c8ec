#pragma once

class Material;
class Mesh;
class Prefab;
class Shader;
class Texture;
struct FileEntry;

// Resource reference fields of component inspectors: a button naming the resource, a drop target
// for a "FILE" from the browser, and (prefab, texture, material) a click shows it in the inspector.
// They draw nothing while inspectorIdSuffix is empty and always return false. The Editor*Field
// ones are what objects/inspectorwidgets.h's Inspect* fields call once the editor installs them.
bool EditorPrefabField(const char* label, Prefab*& prefab);
bool DrawPrefabField(const char* label, Prefab*& prefab);
bool DrawTextureField(const char* label, Texture*& texture);
bool EditorMaterialField(const char* label, Material*& material);
bool EditorShaderField(const char* label, Shader*& shader);
bool EditorMeshField(const char* label, Mesh*& mesh);

// Whether a dropped file may become a texture reference: its path holds a texture extension.
bool IsTexturePath(const char* path);
// The file of a "FILE" payload delivered on the last item (none otherwise); highlights while hovering.
const FileEntry* AcceptFileDropOnLastItem(const char* hoverLabel);
