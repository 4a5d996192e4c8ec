#pragma once
#include <cstdint>

// Owns one GL array buffer of static vertex data; created bound.
class VertexBuffer {
 public:
  VertexBuffer(const void* data, uint32_t sizeInBytes);
  ~VertexBuffer();
  VertexBuffer(const VertexBuffer&) = delete;
  VertexBuffer& operator=(const VertexBuffer&) = delete;

  void Unbind() const;
  uint32_t GetID() const { return m_vbufferID; }

 private:
  uint32_t m_vbufferID = 0;
};
