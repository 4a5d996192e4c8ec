#pragma once
#include <string>
#include <vector>

#include "system/mathutils.h"

class Shader;
class Texture;
class Material;
class Mesh;

// Owning caches, in creation order. Resources are found by exact path, meshes by exact UV extent.
extern std::vector<Shader*> ShaderCache;
extern std::vector<Texture*> TextureCache;
extern std::vector<Material*> MaterialCache;
extern std::vector<Mesh*> MeshCache;
class ParticleEmitter;
// Every registered particle emitter (not owned).
extern std::vector<ParticleEmitter*> ParticleEmitterList;

namespace RenderManager {

extern Shader* defaultShader;
extern Texture* defaultTexture;
extern Material* defaultMaterial;

// Loads every scanned shader, texture and material, then the three defaults. A resource file
// that cannot be used is reported and left out; the result is false only when something threw.
bool Load(const std::vector<std::string>& shaderFiles, const std::vector<std::string>& textureFiles,
          const std::vector<std::string>& materialFiles, const std::string& defaultShaderPath,
          const std::string& defaultTexturePath, const std::string& defaultMaterialPath);

// Lets scene text name textures and materials by path, and scene switches empty the layers
// (done at program start and by Load).
void InstallReferenceLookups();

// The same over the resource scan's lists.
bool Load(const std::string& defaultShaderPath, const std::string& defaultTexturePath,
          const std::string& defaultMaterialPath);

Shader* LoadShader(const std::string& path);
Shader* GetShader(const std::string& path);
// None for a file that is missing or not a usable DDS (reported).
Texture* LoadTexture(const std::string& path);
Texture* GetTexture(const std::string& path);
Texture* GetTextureOrNone(const std::string& path);
// Gives every texture's texels back to GL; each is uploaded again at its next use.
void ReleaseTextures();
// A scene switch: the render layers emptied (but the editor's and the kept one). The textures
// the next scene names while it loads stay in GL; the others are released when the next frame
// draws (ReleaseTexturesLeftBehind), so a level holds only the textures it draws and a switch
// does not upload again what both scenes show.
void ClearSceneForSwitch();
// Before each frame: uploads again, decoded, the textures a large draw met after a compressed
// upload; after a switch, once: releases the textures no path lookup named since. Called by Render.
void ReleaseTexturesLeftBehind();
// The cached material of the path, else one read from the file; none for a malformed file.
Material* LoadMaterial(const std::string& path);
Material* CreateMaterial(const std::string& path, Mesh* mesh, const std::string& shaderPath);
// Never loads: none for "None" or a path not cached.
Material* GetMaterial(const std::string& path);
bool CreateMesh(vec2 uv);
Mesh* GetMesh(vec2 uv);

// Shut-down: meshes and textures newest first, shaders and materials oldest first.
void Unload();

}  // namespace RenderManager
