#pragma once
#include <cstdint>
#include <string>

// A GL texture loaded from a DDS file. A refused file leaves m_RendererID 0 (IsLoaded false);
// RenderManager then keeps no such texture.
class Texture {
 public:
  explicit Texture(const std::string& path);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  void Bind(unsigned int slot = 0) const;
  void Unbind() const;
  bool IsLoaded() const { return m_RendererID != 0; }
  void DrawInspector();

  const std::string& GetFilePath() const { return m_FilePath; }
  const std::string& GetName() const { return m_Name; }
  int GetWidth() const { return m_Width; }
  int GetHeight() const { return m_Height; }
  uint32_t GetID() const { return m_RendererID; }

  uint32_t m_RendererID = 0;
  std::string m_FilePath;
  std::string m_Name;
  int m_Width = 0;
  int m_Height = 0;
};
