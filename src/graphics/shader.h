#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "system/mathutils.h"

struct ShaderSources {
  std::string vertex;
  std::string fragment;
  std::string geometry;
  // A "#batch sprite" line: its vertex part is the plain sprite stage, so the sprite batch may
  // draw its sprites with the batch's own form of that stage.
  bool spriteBatch = false;
};

// One linked GL program built from a .sha file. A shader whose file could not be read, or whose
// stages failed to compile or link, is kept (callers hold pointers to it) but marked unusable:
// draws that need it are skipped.
class Shader {
 public:
  explicit Shader(const std::string& path);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  // Splits .sha text at its "#shader" marker lines; "#batch" lines go to no stage.
  static ShaderSources ParseSource(const std::string& text);
  // Reads a .sha file; readOk (when given) tells whether the file could be read.
  static ShaderSources ReadSource(const std::string& path, bool* readOk = nullptr);

  void Bind() const;
  void Unbind() const;
  bool IsUsable() const { return m_usable; }

  int GetUniformLocation(const std::string& name);
  void SetUniform1i(const std::string& name, int value);
  void SetUniform1f(const std::string& name, float value);
  void SetUniform2f(const std::string& name, float v0, float v1);
  void SetUniform3f(const std::string& name, float v0, float v1, float v2);
  void SetUniform4f(const std::string& name, float v0, float v1, float v2, float v3);
  void SetUniformMat4f(const std::string& name, const mat4& matrix);

  const std::string& GetFilePath() const { return m_filePath; }
  const std::string& GetName() const { return m_name; }
  uint32_t GetID() const { return m_rendererID; }

  std::string m_filePath;
  std::string m_name;

 private:
  uint32_t CompileStage(uint32_t type, const std::string& source);
  uint32_t LinkProgram(const std::string& vertex, const std::string& fragment,
                       const std::string& geometry);

  uint32_t m_rendererID = 0;
  bool m_usable = true;
  std::unordered_map<std::string, int> m_uniformLocationCache;
};
