#pragma once
// Frees what a test added to the engine's resource caches and prefab storage (loading on first
// use fills them), so that no test leaves resources behind for the next one or for the leak
// checker. Declare it after the test's GL context: GL objects must go while the context lives.
#include <cstddef>
#include <vector>

#include "graphics/material.h"
#include "graphics/mesh.h"
#include "graphics/rendermanager.h"
#include "graphics/shader.h"
#include "graphics/texture.h"
#include "objects/prefab.h"

class CacheGuard {
 public:
  CacheGuard()
      : shaders_(ShaderCache.size()),
        textures_(TextureCache.size()),
        materials_(MaterialCache.size()),
        meshes_(MeshCache.size()),
        prefabs_(prefabStorage.size()) {}
  ~CacheGuard() {
    Release(MaterialCache, materials_);
    Release(MeshCache, meshes_);
    Release(TextureCache, textures_);
    Release(ShaderCache, shaders_);
    Release(prefabStorage, prefabs_);
  }
  CacheGuard(const CacheGuard&) = delete;
  CacheGuard& operator=(const CacheGuard&) = delete;

 private:
  template <typename T>
  static void Release(std::vector<T*>& cache, size_t kept) {
    while (cache.size() > kept) {
      delete cache.back();
      cache.pop_back();
    }
  }
  size_t shaders_, textures_, materials_, meshes_, prefabs_;
};
