#pragma once
#include <cstdint>

class VertexLayout;

// Owns one GL vertex array; created bound.
class VertexArray {
 public:
  VertexArray();
  ~VertexArray();
  VertexArray(const VertexArray&) = delete;
  VertexArray& operator=(const VertexArray&) = delete;

  void Bind() const;
  void Unbind() const;
  // Describes the bound array buffer to the bound vertex array; binds neither.
  void ApplyLayout(const VertexLayout& layout) const;
  uint32_t GetID() const { return m_rendererID; }

 private:
  uint32_t m_rendererID = 0;
};
