/*
 * Owns shaders, textures, materials and meshes in global caches and finds them again by path or UV
 * extent with linear searches. Load installs the lookups that scene text uses, fills the caches
 * and picks the defaults; Unload deletes everything. Textures also follow scene switches:
 * ClearSceneForSwitch raises a generation count, GetTexture stamps what it returns with that
 * count, and the next ReleaseTexturesLeftBehind releases textures carrying another stamp.
 */
#include "graphics/rendermanager.h"

#include <exception>
#include <set>

#include "graphics/material.h"
#include "graphics/mesh.h"
#include "graphics/renderlog.h"
#include "graphics/resourcefile.h"
#include "graphics/shader.h"
#include "graphics/spritebatch.h"
#include "graphics/texture.h"
#include "graphics/renderlayer.h"
#include "objects/scenelist.h"
#include "objects/serialization.h"
#include "system/resourcescan.h"
#include "platform/files.h"

std::vector<Shader*> ShaderCache;
std::vector<Texture*> TextureCache;
std::vector<Material*> MaterialCache;
std::vector<Mesh*> MeshCache;
std::vector<ParticleEmitter*> ParticleEmitterList;

namespace RenderManager {

// The defaults point at entries of the caches and own nothing, so Unload only nulls them.
Shader* defaultShader = nullptr;
Texture* defaultTexture = nullptr;
Material* defaultMaterial = nullptr;

void InstallReferenceLookups() {
  clearSceneRenderLayers = ClearSceneForSwitch;
  textureReferenceLookup = [](const std::string& path) { return GetTextureOrNone(path); };
  materialReferenceLookup = [](const std::string& path) { return GetMaterial(path); };
  texturePathOf = [](const Texture* texture) {
    return texture ? texture->GetFilePath() : std::string("None");
  };
  materialPathOf = [](const Material* material) {
    return material ? material->path : std::string("None");
  };
}

bool Load(const std::vector<std::string>& shaderFiles, const std::vector<std::string>& textureFiles,
          const std::vector<std::string>& materialFiles, const std::string& defaultShaderPath,
          const std::string& defaultTexturePath, const std::string& defaultMaterialPath) {
  InstallReferenceLookups();
  try {
    for (const std::string& path : shaderFiles) LoadShader(path);
    for (const std::string& path : textureFiles) LoadTexture(path);
    for (const std::string& path : materialFiles) LoadMaterial(path);
    defaultShader = GetShader(defaultShaderPath);
    defaultTexture = GetTextureOrNone(defaultTexturePath);
    // LoadMaterial rather than GetMaterial, which gives null for a path that is not cached yet.
    defaultMaterial = LoadMaterial(defaultMaterialPath);
    return true;
  } catch (const std::exception& e) {
    ReportRenderProblem(std::string("RenderManager failed to load: ") + e.what());
    return false;
  }
}

bool Load(const std::string& defaultShaderPath, const std::string& defaultTexturePath,
          const std::string& defaultMaterialPath) {
  return Load(shaderFiles, textureFiles, materialFiles, defaultShaderPath, defaultTexturePath,
              defaultMaterialPath);
}

namespace {
// Scene text can name textures and materials, and scene switches empty the layers, from the
// first moment on; the lookups themselves need GL only when they load something.
const bool hooksInstalled = (InstallReferenceLookups(), true);
}  // namespace

// Null comes only from a constructor that throws. A shader that was built but is unusable still
// enters the cache, and Mesh::Draw skips it.
Shader* LoadShader(const std::string& path) {
  try {
    Shader* shader = new Shader(path);
    ShaderCache.push_back(shader);
    return shader;
  } catch (const std::exception&) {
    return nullptr;
  }
}

Shader* GetShader(const std::string& path) {
  for (Shader* shader : ShaderCache)
    if (shader->GetFilePath() == path) return shader;
  // Failures are not remembered here as they are for textures: each lookup of a failing path tries
  // to build the shader again.
  return LoadShader(path);
}

namespace {
// Paths that did not give a texture: a lookup of one neither reads the file again nor reports it
// again. Loading the path explicitly (a resource scan) tries once more.
std::set<std::string> missingTextures;
}  // namespace

// Does not search the cache first: loading a cached path again adds a second entry, and GetTexture
// keeps returning the earlier one.
Texture* LoadTexture(const std::string& path) {
  try {
    Texture* texture = new Texture(path);
    if (!texture->IsLoaded()) {
      delete texture;
      missingTextures.insert(path);
      return nullptr;
    }
    missingTextures.erase(path);
    TextureCache.push_back(texture);
    return texture;
  } catch (const std::exception&) {
    missingTextures.insert(path);
    return nullptr;
  }
}

void ReleaseTextures() {
  for (Texture* texture : TextureCache) texture->Release();
}

namespace {
// Counts scene switches; a texture looked up by path carries the count of its last lookup.
uint32_t sceneGeneration = 1;
bool releasePending = false;
}  // namespace

void ClearSceneForSwitch() {
  ClearLayerObjectsForSceneSwitch();
  // Must happen before the next scene's text is read. If the count goes from 1 to 2, textures
  // named while loading are stamped 2 and stay, while those still at 1 are released at the next
  // frame. Raised later, it would make the new scene's own textures look left behind.
  ++sceneGeneration;
  releasePending = true;
}

void ReleaseTexturesLeftBehind() {
  if (Texture::AnyRedecodeWanted()) {
    for (Texture* texture : TextureCache) texture->RedecodeIfDrawnLarge();
  }
  if (!releasePending) return;
  releasePending = false;
  // Release keeps the Texture object and its cache entry, so pointers held elsewhere remain valid;
  // only Unload deletes them.
  for (Texture* texture : TextureCache)
    if (texture->UsedGeneration() != sceneGeneration) texture->Release();
}

Texture* GetTexture(const std::string& path) {
  for (Texture* texture : TextureCache) {
    if (texture->GetFilePath() != path) continue;
    texture->MarkUsed(sceneGeneration);
    return texture;
  }
  // Checked after the cache, so a path that failed once costs a set lookup instead of another file
  // read.
  if (missingTextures.count(path) != 0) return nullptr;
  Texture* texture = LoadTexture(path);
  if (texture) texture->MarkUsed(sceneGeneration);
  return texture;
}

Texture* GetTextureOrNone(const std::string& path) {
  if (path == "None") return nullptr;
  return GetTexture(path);
}

Material* LoadMaterial(const std::string& path) {
  for (Material* material : MaterialCache)
    if (material->path == path) return material;
  std::string text;
  vec2 uv;
  std::string shaderPath;
  // Stands when the read fails, because the short-circuit then skips ParseText, which is handed
  // the string for its own message.
  std::string error = "cannot be read";
  if (!ReadResourceFile(path, text) || !Material::ParseText(text, uv, shaderPath, error)) {
    ReportRenderProblem("Material " + path + " " + error);
    return nullptr;
  }
  // Materials with the same UV extent share one mesh, so a material must not delete its mesh;
  // MeshCache does.
  return CreateMaterial(path, GetMesh(uv), shaderPath);
}

Material* CreateMaterial(const std::string& path, Mesh* mesh, const std::string& shaderPath) {
  try {
    Material* material = new Material(path, mesh, shaderPath);
    MaterialCache.push_back(material);
    return material;
  } catch (const std::exception&) {
    return nullptr;
  }
}

Material* GetMaterial(const std::string& path) {
  if (path == "None") return nullptr;
  for (Material* material : MaterialCache)
    if (material->path == path) return material;
  return nullptr;
}

// Builds a unit square centred on the origin. The corners must go round the edge, as the fan
// splits them into triangles 0, 1, 2 and 0, 2, 3. A uv of (2, 1) gives the texture coordinates (0,
// 0), (2, 0), (2, 1) and (0, 1).
bool CreateMesh(vec2 uv) {
  Graphics::StartMesh();
  Graphics::AddVertex(-0.5f, -0.5f, 0.0f, 0.0f);
  Graphics::AddVertex(0.5f, -0.5f, uv.x, 0.0f);
  Graphics::AddVertex(0.5f, 0.5f, uv.x, uv.y);
  Graphics::AddVertex(-0.5f, 0.5f, 0.0f, uv.y);
  // The constructor reads the shared builder, so no other StartMesh may come between the vertices
  // above and this line.
  MeshCache.push_back(new Mesh(uv));
  return true;
}

Mesh* GetMesh(vec2 uv) {
  for (Mesh* mesh : MeshCache) {
    vec2 key = mesh->GetUV();
    if (key.x == uv.x && key.y == uv.y) return mesh;
  }
  CreateMesh(uv);
  // CreateMesh has just appended its mesh, so the last entry is the one for this uv.
  return MeshCache.back();
}

void Unload() {
  SpriteBatch::Release();
  releasePending = false;
  // Forgotten so that a later lookup tries these files afresh.
  missingTextures.clear();
  for (auto it = MeshCache.rbegin(); it != MeshCache.rend(); ++it) delete *it;
  for (auto it = TextureCache.rbegin(); it != TextureCache.rend(); ++it) delete *it;
  for (Shader* shader : ShaderCache) delete shader;
  for (Material* material : MaterialCache) delete material;
  MeshCache.clear();
  TextureCache.clear();
  ShaderCache.clear();
  MaterialCache.clear();
  defaultShader = nullptr;
  defaultTexture = nullptr;
  defaultMaterial = nullptr;
}

}  // namespace RenderManager
